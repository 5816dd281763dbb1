// The game's frame over the two targets: the interface kept in target B and drawn again only
// where it changed, the world under it, and the presents.
#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "gfx/DrawPrimitives.h"
#include "gfx/DrawRecord.h"
#include "gfx/GameScreen.h"
#include "gfx/TextureChanges.h"

void GameScreen::rehearseInterface(const std::function<void()>& drawInterface,
                                   std::vector<DrawRecord>& records, DrawnArea& rehearsed) {
    // Through a scissor of no pixels, should any drawing slip past the primitives.
    rehearsed.reset(static_cast<int>(geometry_.targetWidthB),
                    static_cast<int>(geometry_.targetHeightB));
    bindInterfaceTarget();
    stopTexturing();
    resetColor();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    drawnarea::record(&rehearsed);
    drawnarea::rehearseInto(&records);
    drawInterface();
    drawnarea::rehearseInto(nullptr);
    drawnarea::record(nullptr);
    glDisable(GL_SCISSOR_TEST);
    bindWindow();
    windowView();
}

void GameScreen::redrawInterfaceIn(const DrawnArea& changed,
                                   const std::function<void()>& drawInterface) {
    const int widthB = static_cast<int>(geometry_.targetWidthB);
    const int heightB = static_cast<int>(geometry_.targetHeightB);
    bindInterfaceTarget();
    glEnable(GL_SCISSOR_TEST);
    DrawnArea pass;
    for (const TexelRect& r : changed.rects()) {
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        glClear(GL_COLOR_BUFFER_BIT);
        stopTexturing();
        resetColor();
        // Each pass starts as a whole one does: nothing drawn yet.
        pass.reset(widthB, heightB);
        drawnarea::record(&pass);
        drawnarea::clipTo(&r);
        drawInterface();
        drawnarea::clipTo(nullptr);
        drawnarea::record(nullptr);
    }
    glDisable(GL_SCISSOR_TEST);
    bindWindow();
    windowView();
}

long long GameScreen::updateKeptInterface(const std::function<void()>& drawInterface) {
    const int widthB = static_cast<int>(geometry_.targetWidthB);
    const int heightB = static_cast<int>(geometry_.targetHeightB);
    std::vector<DrawRecord> records;
    records.reserve(keptRecords_.size());
    DrawnArea rehearsed;
    rehearseInterface(drawInterface, records, rehearsed);
    const std::uint64_t look = targetLook();
    // New sizes: all of it is drawn again.
    const bool known = keptKnown_ && look == keptLook_;
    DrawnArea changed;
    changed.reset(widthB, heightB);
    if (known) {
        addChangedArea(keptRecords_, records, changed);
        // Drawn as before from a texture whose texels changed since: drawn again there alone.
        // (The world bakes its sprites' frames into pages as they come into view: a change
        // to a texture the interface never drew costs it nothing.)
        for (const DrawRecord& r : records) {
            if (r.texture != 0 && texturechanges::changedSince(r.texture, keptTextures_)) {
                changed.add(r.rect);
            }
        }
    }
    keptRecords_ = std::move(records);
    long long redrawn = 0;
    if (!known) {
        beginInterface();
        drawInterface();
        endInterface();
        // Away from what was drawn B holds its transparent clear: only that is read back.
        cover_.reset(static_cast<int>(geometry_.canvasWidthB),
                     static_cast<int>(geometry_.canvasHeightB));
        coverStale_ = drawnB_;
        for (const TexelRect& r : drawnB_.rects()) redrawn += r.area();
    } else if (!changed.empty()) {
        redrawInterfaceIn(changed, drawInterface);
        drawnB_ = rehearsed;
        for (const TexelRect& r : changed.rects()) {
            coverStale_.add(r);
            redrawn += r.area();
        }
    }
    keptLook_ = look;
    keptKnown_ = true;
    // Taken after the drawing: pictures built on their first draw are part of this B.
    keptTextures_ = texturechanges::count();
    return redrawn;
}

void GameScreen::refreshCover() {
    const int w = static_cast<int>(geometry_.canvasWidthB);
    const int h = static_cast<int>(geometry_.canvasHeightB);
    if (cover_.width() != w || cover_.height() != h) {
        cover_.reset(w, h);
        coverStale_.reset(static_cast<int>(geometry_.targetWidthB),
                          static_cast<int>(geometry_.targetHeightB));
        coverStale_.addAll();
    }
    if (coverStale_.empty()) return;
    // B's rows count up from its bottom as its canvas rows count down from the top: GL's row y
    // is canvas row y.
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferB_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> alpha;
    for (const TexelRect& stale : coverStale_.rects()) {
        const TexelRect r = stale.intersect(TexelRect{0, 0, w, h});
        if (r.empty()) continue;
        alpha.resize(static_cast<std::size_t>(r.x1 - r.x0) * static_cast<std::size_t>(r.y1 - r.y0));
        glReadPixels(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0, GL_ALPHA, GL_UNSIGNED_BYTE,
                     alpha.data());
        cover_.setAlpha(r, alpha.data());
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    coverStale_.reset(static_cast<int>(geometry_.targetWidthB),
                      static_cast<int>(geometry_.targetHeightB));
    bindWindow();
}

void GameScreen::drawGameFrame(const std::function<void()>& drawWorld,
                               const std::function<void()>& drawInterface) {
    if (noFramebuffers_) {
        // One pass into the window: the interface over the world.
        if (drawWorld) {
            beginWorld();
            drawWorld();
            endWorld();
        }
        presentWorld();
        if (drawInterface) {
            beginInterface();
            drawInterface();
            endInterface();
            presentInterface();
        }
        return;
    }
    const long long redrawn = drawInterface ? updateKeptInterface(drawInterface) : 0;
    if (drawWorld) {
        // Reading B back waits for its drawing: after a large part of it was drawn (its first
        // frame, a panel opening) the world is drawn whole once, and B is read in a later frame.
        const long long readableNow =
            static_cast<long long>(geometry_.canvasWidthB * geometry_.canvasHeightB) / 8;
        worldUnderKeptInterface_ = drawInterface && redrawn <= readableNow;
        beginWorld();
        drawWorld();
        endWorld();
        worldUnderKeptInterface_ = false;
    }
    presentWorld();
    if (drawInterface) presentInterface();
}
