// The game screen over OpenGL framebuffer objects: target A holds the world canvas, target B
// the interface, both drawn over the window each frame.
#include "gfx/GameScreen.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Errors.h"
#include "formats/Palette.h"
#include "gfx/BoundTexture.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GlErrors.h"
#include "gfx/NamedColors.h"
#include "gfx/PictureLoaders.h"
#include "gfx/RenderContext.h"
#include "gfx/TextureChanges.h"
#include "platform/WindowCopy.h"

namespace {

constexpr unsigned kBadFramebuffer = 1286;

// Orthographic pixels; top below bottom makes y grow downwards.
void project(float left, float right, float bottom, float top) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, 0.0, -1.0);
    glMatrixMode(GL_MODELVIEW);
}

void texturedQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v0);
    glVertex2f(x0, y0);
    glTexCoord2f(u0, v1);
    glVertex2f(x0, y1);
    glTexCoord2f(u1, v1);
    glVertex2f(x1, y1);
    glTexCoord2f(u1, v0);
    glVertex2f(x1, y0);
    glEnd();
}

}  // namespace

GameScreen::GameScreen(int windowWidth, int windowHeight, bool noFramebuffers,
                       ScreenContext context) {
    fade_.ownTint = colorDefault;
    fade_.fadeTint = colorDefault;
    glewInit();  // its answer says nothing useful under every loader; the GL state does
    noFramebuffers_ = noFramebuffers;
    checkGlError("Glew init");
    computeGeometry(windowWidth, windowHeight);
    createTargets(windowWidth, windowHeight);
    setZoom(0.0f);
    if (context == ScreenContext::FromArchives) {
        if (!loadTownPalette(townPalette_)) {
            throw gfxerror::gfxError("Failed to create palette file: levels\\towndata\\town.pal.");
        }
        context_ = std::make_unique<RenderContext>(townPalette_.get());
    }
    shake_.stop();
    checkGlError("Screen init");
}

GameScreen::~GameScreen() {
    boundtexture::setPixelExactPass(false);
    deleteTargets();
    context_.reset();
}

void GameScreen::computeGeometry(int windowWidth, int windowHeight) {
    geometry_ = ScreenGeometry::compute(windowWidth, windowHeight);
    presentX_ = 0.0f;
    viewShift_ = 0;
}

void GameScreen::makeTarget(std::uint32_t framebuffer, std::uint32_t texture) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The presents sample the canvas corner of the target: at its left and top edges the
    // linear filter must not wrap round to the far side of the texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    boundtexture::filtersReset(texture);
    // Named in BGRA order, the target is stored as a window is: the software renderer draws
    // into it and samples it at less cost than an RGBA one.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(geometry_.targetWidthA),
                 static_cast<GLsizei>(geometry_.targetHeightA), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // An incomplete target would leave the window black with no word of why.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        raiseGlError(kBadFramebuffer, "Screen init");
    }
}

void GameScreen::bindWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
}

void GameScreen::createTargets(int windowWidth, int windowHeight) {
    if (!noFramebuffers_ && !targetsMade_) {
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        windowFramebuffer_ = static_cast<std::uint32_t>(bound);
    }
    fade_.fadeTint = colorDefault;
    fade_.tintMode = kTintOff;
    glViewport(0, 0, static_cast<GLsizei>(geometry_.canvasWidth),
               static_cast<GLsizei>(geometry_.canvasHeight));
    project(0.0f, geometry_.windowWidth, geometry_.windowHeight, 0.0f);
    boundtexture::setPixelExactPass(geometry_.canvasWidth == geometry_.windowWidth &&
                                    geometry_.canvasHeight == geometry_.windowHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLoadIdentity();
    if (!noFramebuffers_) {
        if (targetsMade_) deleteTargets();
        if (!glGenFramebuffers || !glBindFramebuffer || !glFramebufferTexture2D ||
            !glCheckFramebufferStatus || !glBlitFramebuffer) {
            raiseGlError(kBadFramebuffer, "Screen init");
        }
        glGenFramebuffers(1, &framebufferA_);
        glGenFramebuffers(1, &framebufferB_);
        glGenTextures(1, &textureA_);
        glGenTextures(1, &textureB_);
        targetsMade_ = true;
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        makeTarget(framebufferA_, textureA_);
        makeTarget(framebufferB_, textureB_);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        boundtexture::forget();
    }
    // New targets hold nothing drawn yet, nor a clear.
    worldCleared_ = false;
    worldInWindow_ = false;
    worldPresentPending_ = false;
    stillKnown_ = false;
    keptKnown_ = false;
    drawnA_.reset(static_cast<int>(geometry_.targetWidthA),
                  static_cast<int>(geometry_.targetHeightA));
    drawnB_.reset(static_cast<int>(geometry_.targetWidthB),
                  static_cast<int>(geometry_.targetHeightB));
    fade_.tintTimer = 0;
}

void GameScreen::deleteTargets() {
    if (noFramebuffers_ || !targetsMade_) return;
    for (GLuint framebuffer : {framebufferA_, framebufferB_}) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }
    bindWindow();
    const GLuint textures[2] = {textureA_, textureB_};
    glDeleteTextures(2, textures);
    const GLuint framebuffers[2] = {framebufferA_, framebufferB_};
    glDeleteFramebuffers(2, framebuffers);
    boundtexture::forget();
    textureA_ = textureB_ = framebufferA_ = framebufferB_ = 0;
    targetsMade_ = false;
}

void GameScreen::windowView() const {
    glViewport(0, 0, static_cast<GLsizei>(geometry_.windowWidth),
               static_cast<GLsizei>(geometry_.windowHeight));
    project(0.0f, geometry_.windowWidth, geometry_.windowHeight, 0.0f);
    boundtexture::setPixelExactPass(true);
}

void GameScreen::canvasInWindow() const {
    // Straight into the window: the canvas is mapped onto it upright.
    windowView();
    project(0.0f, geometry_.canvasWidth, geometry_.canvasHeight, 0.0f);
    boundtexture::setPixelExactPass(geometry_.canvasWidth == geometry_.windowWidth &&
                                    geometry_.canvasHeight == geometry_.windowHeight);
}

bool GameScreen::worldMayGoToWindow() const {
    return worldInWindowAllowed_ && targetsMade_ && !presentsRepeat_ && !stillFramePass_ &&
           !shake_.active() && fade_.tintsNothing() && zoom_.zoom == 0.0f && presentX_ == 0.0f &&
           geometry_.canvasWidth == geometry_.windowWidth &&
           geometry_.canvasHeight == geometry_.windowHeight && worldTexelForPixel() &&
           !glIsEnabled(GL_SCISSOR_TEST);
}

void GameScreen::beginWorld() {
    drawnarea::record(nullptr);
    worldInWindow_ = !noFramebuffers_ && worldMayGoToWindow();
    worldPresentPending_ = true;
    if (worldInWindow_) {
        // Under a kept interface presented texel for pixel, what would land wholly on its
        // opaque texels is never seen.
        const bool underCover = worldUnderKeptInterface_ && interfaceTexelForPixel();
        if (underCover) refreshCover();
        // Target A keeps what it holds. The window is given the target's viewport and scale,
        // hung from its top edge and upright: every vertex lands on the pixel it lands on in
        // the target, with no rounding on the way (a scale of 2 / 600 would round).
        bindWindow();
        const GLsizei targetW = static_cast<GLsizei>(geometry_.targetWidthA);
        const GLsizei targetH = static_cast<GLsizei>(geometry_.targetHeightA);
        glViewport(0, static_cast<GLint>(geometry_.windowHeight) - targetH, targetW, targetH);
        project(0.0f, geometry_.targetWidthA, geometry_.targetHeightA, 0.0f);
        boundtexture::setPixelExactPass(true);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        // The world is handed to the renderer in parts of about a third of the canvas's pixels:
        // a renderer with threads of its own rasterises one while the next is sent.
        drawnarea::flushEvery(
            static_cast<long long>(geometry_.canvasWidth * geometry_.canvasHeight) / 3);
        if (underCover) {
            // Bands of the canvas wholly covered along its sides (the bottom panel) are not
            // drawn at all: the draws that only reach into them are cut at their edge.
            worldScissored_ = true;
            glEnable(GL_SCISSOR_TEST);
            drawnarea::cullTo(&cover_, cover_.uncoveredBounds(),
                              static_cast<int>(geometry_.windowHeight));
        }
        resetColor();
        return;
    }
    if (noFramebuffers_) {
        canvasInWindow();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebufferA_);
        glViewport(0, 0, static_cast<GLsizei>(geometry_.targetWidthA),
                   static_cast<GLsizei>(geometry_.targetHeightA));
        // y grows upwards: the canvas lies upside down in the texture and the present turns it.
        project(0.0f, geometry_.targetWidthA, 0.0f, geometry_.targetHeightA);
        boundtexture::setPixelExactPass(true);
        drawnA_.reset(static_cast<int>(geometry_.targetWidthA),
                      static_cast<int>(geometry_.targetHeightA));
    }
    // An opaque black clear leaves the texels a clear and a black canvas fill would (the alpha
    // fill of endWorld makes the rest of the target opaque anyway), at the speed of a clear.
    // A target still holding the last clear, with nothing drawn since, is cleared already.
    if (noFramebuffers_ || !worldCleared_) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    }
    worldCleared_ = false;
    resetColor();
    if (!noFramebuffers_) drawnarea::record(&drawnA_);
}

void GameScreen::endWorld() {
    drawnarea::record(nullptr);
    drawnarea::cullTo(nullptr);
    drawnarea::flushEvery(0);
    if (worldScissored_) {
        glDisable(GL_SCISSOR_TEST);
        worldScissored_ = false;
    }
    if (!noFramebuffers_ && !worldInWindow_) {
        worldCleared_ = drawnA_.empty();
        // The alpha fill waits for a present that blends target A: an opaque present in place
        // does not read A's alpha at all.
        worldAlphaFilled_ = false;
        bindWindow();
    }
    resetColor();
    windowView();
}

void GameScreen::fillWorldAlpha() {
    if (worldAlphaFilled_) return;
    worldAlphaFilled_ = true;
    if (drawnA_.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferA_);
    glViewport(0, 0, static_cast<GLsizei>(geometry_.targetWidthA),
               static_cast<GLsizei>(geometry_.targetHeightA));
    project(0.0f, geometry_.targetWidthA, 0.0f, geometry_.targetHeightA);
    // Opaque where the present samples: the canvas and the one texel row and column the
    // linear filter reaches past it. The rest of the target is never shown, and making it
    // opaque too would cost the renderer more than the canvas itself. The clear left alpha 1
    // wherever nothing was drawn.
    const int w = static_cast<int>(
        std::min(std::floor(geometry_.canvasWidth) + 2.0f, geometry_.targetWidthA));
    const int h =
        static_cast<int>(std::min(geometry_.canvasHeight + 1.0f, geometry_.targetHeightA));
    for (const TexelRect& drawn : drawnA_.rects()) {
        const TexelRect r = drawn.intersect(TexelRect{0, 0, w, h});
        if (r.empty()) continue;
        drawAlphaRect(static_cast<float>(r.x0), static_cast<float>(r.y0),
                      static_cast<float>(r.x1 - r.x0), static_cast<float>(r.y1 - r.y0));
    }
    bindWindow();
    windowView();
}

bool GameScreen::worldTexelForPixel() const {
    // Window pixel centres land on texel centres: the zoomed window of the canvas is as wide and
    // as high in texels as the window in pixels, and starts on a whole texel.
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    const float left = zoom_.uMin * geometry_.targetWidthA;
    const float top = zoom_.vMin * geometry_.targetHeightA;
    const float wide = (zoom_.uMax - zoom_.uMin) * geometry_.targetWidthA;
    const float high = (zoom_.vMax - zoom_.vMin) * geometry_.targetHeightA;
    return whole(left) && whole(top) && whole(presentX_) &&
           std::fabs(wide - geometry_.windowWidth) < 1e-3f &&
           std::fabs(high - geometry_.windowHeight) < 1e-3f;
}

bool GameScreen::interfaceTexelForPixel() const {
    return geometry_.canvasWidthB == geometry_.windowWidth &&
           geometry_.canvasHeightB == geometry_.windowHeight;
}

void GameScreen::applyTint() const {
    if (const Color* tint = fade_.tint()) applyColor(*tint);
}

void GameScreen::presentWorld() {
    if (noFramebuffers_) return;
    const bool afterPass = worldPresentPending_;
    worldPresentPending_ = false;
    if (!afterPass) presentsRepeat_ = true;
    if (worldInWindow_ && afterPass) {
        // The pass drew the window's pixels already.
        stopTexturing();
        resetColor();
        return;
    }
    float ox = presentX_, oy = 0.0f;
    if (shake_.active()) {
        const ShakeOffset offset = shake_.offset();
        ox += offset.x;
        oy += offset.y;
    }
    applyTint();
    GLfloat colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // Nothing drawn: the canvas is opaque black, and so is an opaque quad of it under any tint,
    // moved or not. A clear gives the same pixels without sampling the target.
    if (drawnA_.empty() && colour[3] >= 1.0f && !glIsEnabled(GL_SCISSOR_TEST)) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        if (redrawnWindow_.empty()) {
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            const int windowH = static_cast<int>(geometry_.windowHeight);
            glEnable(GL_SCISSOR_TEST);
            for (const TexelRect& w : redrawnWindow_) {
                glScissor(w.x0, windowH - w.y1, w.x1 - w.x0, w.y1 - w.y0);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        stopTexturing();
        resetColor();
        return;
    }
    const bool moved = ox != 0.0f || oy != 0.0f;
    const bool opaque = colour[3] >= 1.0f;
    if (!moved && opaque) {
        // The quad covers the whole window at full alpha: blending would give the texel
        // itself, so it is written unblended, with alpha 1 from the colour instead of A's
        // alpha. A's alpha is never read, and the alpha fill is left out.
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, textureA_);
        boundtexture::forget();
        boundtexture::sampleNearest(textureA_, worldTexelForPixel());
        glDisable(GL_BLEND);
        // Under a white colour the texel's own colour is written, without a multiply.
        const bool white = colour[0] >= 1.0f && colour[1] >= 1.0f && colour[2] >= 1.0f;
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, white ? GL_REPLACE : GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_ALPHA, GL_PRIMARY_COLOR);
        texturedQuad(ox, oy, geometry_.windowWidth + ox, geometry_.windowHeight + oy, zoom_.uMin,
                     zoom_.vMin, zoom_.uMax, zoom_.vMax);
        glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_ALPHA, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_BLEND);
        stopTexturing();
        resetColor();
        return;
    }
    if (!worldAlphaFilled_) {
        fillWorldAlpha();
        glColor4fv(colour);  // the fill ends in the default colour
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textureA_);
    boundtexture::forget();
    boundtexture::sampleNearest(textureA_, false);
    // A moved quad leaves strips of the window uncovered: they show black, not an old frame.
    if (moved) glClear(GL_COLOR_BUFFER_BIT);
    texturedQuad(ox, oy, geometry_.windowWidth + ox, geometry_.windowHeight + oy, zoom_.uMin,
                 zoom_.vMin, zoom_.uMax, zoom_.vMax);
    // A moved or translucent quad needs the alpha pass.
    drawAlphaRect(0.0f, 0.0f, geometry_.windowWidth, geometry_.windowHeight);
    stopTexturing();
    resetColor();
}

void GameScreen::bindInterfaceTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferB_);
    glViewport(0, 0, static_cast<GLsizei>(geometry_.targetWidthB),
               static_cast<GLsizei>(geometry_.targetHeightB));
    project(0.0f, geometry_.targetWidthB, 0.0f, geometry_.targetHeightB);
    boundtexture::setPixelExactPass(true);
}

void GameScreen::beginInterface() {
    if (noFramebuffers_) return;
    // Whatever B held is drawn over: a kept interface must be drawn whole again.
    keptKnown_ = false;
    bindInterfaceTarget();
    // Cleared to transparent black; filling it with transparent black on top changes nothing.
    // Only the canvas and the texel row and column past it that a filtering present reaches
    // are ever shown: the rest of the target, more than half of it, is left as it is, which
    // spares the software renderer a clear of more than twice the pixels.
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(
            0, 0,
            static_cast<GLsizei>(std::min(geometry_.canvasWidthB + 2.0f, geometry_.targetWidthB)),
            static_cast<GLsizei>(
                std::min(geometry_.canvasHeightB + 2.0f, geometry_.targetHeightB)));
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    // The pass starts in the default colour: the first picture of a pass (a menu's background)
    // is drawn in the current colour, and in white of alpha 0 it would not show at all.
    resetColor();
    drawnB_.reset(static_cast<int>(geometry_.targetWidthB),
                  static_cast<int>(geometry_.targetHeightB));
    drawnarea::record(&drawnB_);
}

void GameScreen::endInterface() {
    drawnarea::record(nullptr);
    if (noFramebuffers_) return;
    bindWindow();
    windowView();
}

void GameScreen::presentInterface() {
    if (noFramebuffers_) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textureB_);
    boundtexture::forget();
    boundtexture::sampleNearest(textureB_, interfaceTexelForPixel());
    applyTint();
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        texturedQuad(0.0f, 0.0f, geometry_.windowWidth, geometry_.windowHeight, 0.0f, 0.0f,
                     geometry_.extentUB, geometry_.extentVB);
    } else {
        presentDrawnInterface();
    }
    stopTexturing();
}

std::vector<TexelRect> GameScreen::windowRectsOf(const std::vector<TexelRect>& texels) const {
    // Widened by the texels the linear filter reaches.
    const int windowW = static_cast<int>(geometry_.windowWidth);
    const int windowH = static_cast<int>(geometry_.windowHeight);
    const float toWindowX = geometry_.windowWidth / geometry_.canvasWidthB;
    const float toWindowY = geometry_.windowHeight / geometry_.canvasHeightB;
    std::vector<TexelRect> shown;
    for (const TexelRect& r : texels) {
        TexelRect w{static_cast<int>(std::floor((r.x0 - 2) * toWindowX)) - 1,
                    static_cast<int>(std::floor((r.y0 - 2) * toWindowY)) - 1,
                    static_cast<int>(std::ceil((r.x1 + 2) * toWindowX)) + 1,
                    static_cast<int>(std::ceil((r.y1 + 2) * toWindowY)) + 1};
        shown.push_back(w.intersect(TexelRect{0, 0, windowW, windowH}));
    }
    mergeOverlapping(shown);
    return shown;
}

void GameScreen::presentDrawnInterface() const {
    // Away from what was drawn the target is transparent black, which blends to nothing: the
    // quad is drawn through a scissor around each drawn rectangle only, joined where they
    // meet so that no window pixel is blended twice. A still frame redrawing part of the
    // window draws it over all of that part: what its old pixels showed of B must go too.
    const std::vector<TexelRect> shown =
        redrawnWindow_.empty() ? windowRectsOf(drawnB_.rects()) : redrawnWindow_;
    if (shown.empty()) return;
    // An opaque texel blends to itself; under a tint that keeps alpha whole it still does.
    const Color* tint = fade_.tint();
    const bool opaqueKnown = interfaceTexelForPixel() && (!tint || tint->alpha >= 1.0f) &&
                             coverStale_.empty() &&
                             cover_.width() == static_cast<int>(geometry_.canvasWidthB) &&
                             cover_.height() == static_cast<int>(geometry_.canvasHeightB) &&
                             glIsEnabled(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const TexelRect& w : shown) presentInterfaceIn(w, opaqueKnown);
    glDisable(GL_SCISSOR_TEST);
}

namespace {

// Rows of B looked at together for opaque columns, and the narrowest opaque run worth a quad
// of its own.
constexpr int kOpaqueStripRows = 32;
constexpr int kLeastOpaqueRun = 32;

struct PresentPiece {
    int x0, x1;
    bool opaque;
    bool operator==(const PresentPiece& o) const {
        return x0 == o.x0 && x1 == o.x1 && opaque == o.opaque;
    }
};

// The columns [x0, x1) of rows [y0, y1) cut into runs drawn opaque and runs blended.
void cutStrip(const OpaqueCover& cover, int x0, int x1, int y0, int y1,
              std::vector<PresentPiece>& out) {
    out.clear();
    auto opaqueAt = [&](int x) { return cover.covers(TexelRect{x, y0, x + 1, y1}); };
    for (int x = x0; x < x1;) {
        const bool opaque = opaqueAt(x);
        int end = x + 1;
        while (end < x1 && opaqueAt(end) == opaque) ++end;
        // A narrow opaque run costs a quad more than blending it does.
        const bool own = opaque && end - x >= kLeastOpaqueRun;
        if (!out.empty() && out.back().opaque == own)
            out.back().x1 = end;
        else
            out.push_back({x, end, own});
        x = end;
    }
}

}  // namespace

void GameScreen::presentInterfaceIn(const TexelRect& w, bool opaqueKnown) const {
    const int windowH = static_cast<int>(geometry_.windowHeight);
    // The scissor counts rows from the window's bottom.
    auto quadIn = [&](int x0, int y0, int x1, int y1) {
        glScissor(x0, windowH - y1, x1 - x0, y1 - y0);
        texturedQuad(0.0f, 0.0f, geometry_.windowWidth, geometry_.windowHeight, 0.0f, 0.0f,
                     geometry_.extentUB, geometry_.extentVB);
    };
    if (!opaqueKnown) {
        quadIn(w.x0, w.y0, w.x1, w.y1);
        return;
    }
    // Strips whose runs match are drawn as one.
    std::vector<PresentPiece> pending, strip;
    int pendingFrom = w.y0;
    auto drawPending = [&](int y1) {
        for (const PresentPiece& p : pending) {
            if (p.opaque) glDisable(GL_BLEND);
            quadIn(p.x0, pendingFrom, p.x1, y1);
            if (p.opaque) glEnable(GL_BLEND);
        }
    };
    for (int y = w.y0; y < w.y1; y += kOpaqueStripRows) {
        const int y1 = std::min(y + kOpaqueStripRows, w.y1);
        cutStrip(cover_, w.x0, w.x1, y, y1, strip);
        if (strip == pending) continue;
        drawPending(y);
        pending.swap(strip);
        pendingFrom = y;
    }
    drawPending(w.y1);
}

void GameScreen::setZoom(float zoom) {
    zoom_.set(zoom, geometry_);
}

void GameScreen::update(int ms) {
    if (shake_.active()) shake_.step(std::min(ms, 50));
    fade_.update(ms);
}

void GameScreen::setTintMode(std::int32_t mode) {
    fade_.tintMode = mode;
    fade_.tintTimer = 0;
}

std::unique_ptr<ScreenCapture> GameScreen::capture() {
    if (!noFramebuffers_) bindWindow();
    auto shot = std::make_unique<ScreenCapture>();
    shot->width = static_cast<std::int32_t>(geometry_.windowWidth);
    shot->height = static_cast<std::int32_t>(geometry_.windowHeight);
    if (shot->width < 1 || shot->height < 1) return shot;
    shot->pixels.resize(static_cast<std::size_t>(shot->width) * shot->height * 4);
    shot->byteCount = static_cast<std::uint32_t>(shot->pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, shot->width, shot->height, GL_RGBA, GL_UNSIGNED_BYTE, shot->pixels.data());
    return shot;
}

void GameScreen::stretchToCanvas(int x0, int y0, int x1, int y1) {
    if (noFramebuffers_ || x1 == x0) return;
    if (drawnarea::rehearsing()) {
        drawnarea::addAll();  // a copy within the target: its content has no key
        return;
    }
    const int e = static_cast<int>((geometry_.canvasWidthB / (x1 - x0)) * (y1 - y0));
    const int f = static_cast<int>((geometry_.canvasHeightB - e) * 0.5f);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebufferB_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebufferB_);
    glBlitFramebuffer(x0, y0, x1, y1, 0, f, static_cast<GLint>(geometry_.canvasWidthB), e + f,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    drawnB_.add(TexelRect{0, std::min(f, e + f), static_cast<int>(geometry_.canvasWidthB),
                          std::max(f, e + f)});
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferB_);
    bindWindow();
}

std::uint64_t GameScreen::targetLook() const {
    DrawKey key;
    for (float v : {geometry_.windowWidth, geometry_.windowHeight, geometry_.canvasWidthB,
                    geometry_.canvasHeightB, geometry_.targetWidthB, geometry_.targetHeightB,
                    geometry_.extentUB, geometry_.extentVB}) {
        key.add(v);
    }
    key.add(static_cast<std::int64_t>(windowFramebuffer_));
    return key.value();
}

std::uint64_t GameScreen::stillLook() const {
    DrawKey key;
    key.add(static_cast<std::int64_t>(targetLook()));
    const Color* tint = fade_.tint();
    key.add(static_cast<std::int64_t>(tint != nullptr));
    if (tint) {
        for (float v : {tint->red, tint->green, tint->blue, tint->alpha}) key.add(v);
    }
    return key.value();
}

void GameScreen::drawStillFrameWhole(const std::function<void()>& drawInterface) {
    beginWorld();
    endWorld();
    presentWorld();
    beginInterface();
    drawInterface();
    endInterface();
    presentInterface();
}

TexelRect GameScreen::canvasRectInWindow(const TexelRect& r) const {
    const float sx = geometry_.windowWidth / geometry_.canvasWidth;
    const float sy = geometry_.windowHeight / geometry_.canvasHeight;
    const TexelRect window{0, 0, static_cast<int>(geometry_.windowWidth),
                           static_cast<int>(geometry_.windowHeight)};
    const TexelRect scaled{static_cast<int>(std::floor(static_cast<float>(r.x0) * sx)) - 1,
                           static_cast<int>(std::floor(static_cast<float>(r.y0) * sy)) - 1,
                           static_cast<int>(std::ceil(static_cast<float>(r.x1) * sx)) + 1,
                           static_cast<int>(std::ceil(static_cast<float>(r.y1) * sy)) + 1};
    return scaled.intersect(window);
}

bool GameScreen::drawStillFrameInWindow(const std::function<void()>& drawInterface) {
    // The rehearsal in the state the pass starts in, through a scissor of no pixels. Nothing
    // is bound: the window may be a framebuffer of the SDL layer's own.
    canvasInWindow();
    stopTexturing();
    resetColor();
    std::vector<DrawRecord> records;
    records.reserve(stillRecords_.size());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    drawnarea::rehearseInto(&records);
    drawInterface();
    drawnarea::rehearseInto(nullptr);
    glDisable(GL_SCISSOR_TEST);

    const std::uint64_t look = stillLook();
    const bool copies = windowFramebuffer_ == 0 && platform::canCopyBackBuffer();
    const int windowW = static_cast<int>(geometry_.windowWidth);
    const int windowH = static_cast<int>(geometry_.windowHeight);
    if (stillKnown_ && look == stillLook_ && texturechanges::count() == stillTextures_) {
        DrawnArea changed;
        changed.reset(windowW, windowH);
        addChangedArea(stillRecords_, records, changed);
        if (changed.empty()) {
            endWorld();
            return false;
        }
        if (copies) {
            // The back buffer still holds the last still frame: only what changed is drawn
            // again and shown, with no swap.
            stillRecords_ = std::move(records);
            std::vector<TexelRect> shown;
            glEnable(GL_SCISSOR_TEST);
            for (const TexelRect& r : changed.rects()) {
                // The canvas is stretched over the window; the rectangle takes in the pixels
                // that filtering reaches from it.
                const TexelRect w = canvasRectInWindow(r);
                shown.push_back(w);
                glScissor(w.x0, windowH - w.y1, w.x1 - w.x0, w.y1 - w.y0);
                drawnarea::clipTo(&r);
                beginWorld();
                drawInterface();
                endWorld();
                drawnarea::clipTo(nullptr);
            }
            glDisable(GL_SCISSOR_TEST);
            for (const TexelRect& w : shown) {
                platform::copyBackBuffer(w.x0, windowH - w.y1, w.x1 - w.x0, w.y1 - w.y0);
            }
            return false;
        }
    }
    stillRecords_ = std::move(records);
    stillLook_ = look;
    stillKnown_ = true;
    // The back buffer holds nothing to build on after a swap: the pass is drawn whole. Shown by
    // a copy in place of the swap, it stays for the next still frame to build on.
    beginWorld();
    drawInterface();
    endWorld();
    stillTextures_ = texturechanges::count();
    if (!copies) return true;
    platform::copyBackBuffer(0, 0, windowW, windowH);
    return false;
}

bool GameScreen::drawStillFrame(const std::function<void()>& drawInterface) {
    if (noFramebuffers_) return drawStillFrameInWindow(drawInterface);
    stillFramePass_ = true;
    const bool shown = drawStillFrameWithTargets(drawInterface);
    stillFramePass_ = false;
    return shown;
}

bool GameScreen::drawStillFrameWithTargets(const std::function<void()>& drawInterface) {
    // Target B is drawn here as a still frame keeps it.
    keptKnown_ = false;
    // Only an opaque present of the empty world covers the window with the same black each
    // frame; a translucent tint lets the window's older pixels through.
    const Color* tint = fade_.tint();
    if (tint && tint->alpha < 1.0f) {
        stillKnown_ = false;
        drawStillFrameWhole(drawInterface);
        return true;
    }
    const int widthB = static_cast<int>(geometry_.targetWidthB);
    const int heightB = static_cast<int>(geometry_.targetHeightB);

    // The rehearsal, in the state the world's present leaves.
    std::vector<DrawRecord> records;
    records.reserve(stillRecords_.size());
    DrawnArea rehearsed;
    rehearseInterface(drawInterface, records, rehearsed);

    const std::uint64_t look = stillLook();
    DrawnArea changed;
    changed.reset(widthB, heightB);
    if (!stillKnown_ || look != stillLook_ || texturechanges::count() != stillTextures_) {
        changed.addAll();
    } else {
        addChangedArea(stillRecords_, records, changed);
    }
    if (changed.empty()) return false;
    stillRecords_ = std::move(records);
    stillLook_ = look;
    stillKnown_ = true;

    const bool whole = changed.rects().size() == 1 && changed.rects()[0].x0 == 0 &&
                       changed.rects()[0].y0 == 0 && changed.rects()[0].x1 == widthB &&
                       changed.rects()[0].y1 == heightB;
    // The window's own back buffer, where it can be shown by a copy in place of a swap, keeps
    // each still frame for the next to build on.
    const bool copies = windowFramebuffer_ == 0 && platform::canCopyBackBuffer();
    if (whole) {
        drawStillFrameWhole(drawInterface);
        stillTextures_ = texturechanges::count();
        if (!copies) return true;
        platform::copyBackBuffer(0, 0, static_cast<int>(geometry_.windowWidth),
                                 static_cast<int>(geometry_.windowHeight));
        return false;
    }

    // Target B again inside the changed rectangles only; it keeps the rest from the last frame.
    beginWorld();
    endWorld();
    redrawInterfaceIn(changed, drawInterface);
    drawnB_ = rehearsed;

    // A window that keeps its pixels across the swap, or a back buffer that kept the last still
    // frame, needs only the changed part presented; after a swap of a real back buffer the
    // window holds nothing to build on.
    if (windowFramebuffer_ != 0 || copies) redrawnWindow_ = windowRectsOf(changed.rects());
    resetColor();
    presentWorld();
    presentInterface();
    const int windowH = static_cast<int>(geometry_.windowHeight);
    for (const TexelRect& w : copies ? redrawnWindow_ : std::vector<TexelRect>{}) {
        platform::copyBackBuffer(w.x0, windowH - w.y1, w.x1 - w.x0, w.y1 - w.y0);
    }
    redrawnWindow_.clear();
    stillTextures_ = texturechanges::count();
    return !copies;
}
