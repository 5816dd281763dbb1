#include "gfx/SheetQueue.h"

#include <GL/glew.h>

#include "gfx/BoundTexture.h"
#include "gfx/CutOutDraw.h"
#include "gfx/ImageSheet.h"
#include "gfx/NamedColors.h"

void SheetQueue::beginFrame(int canvasWidth, int canvasHeight) {
    pending_.clear();
    planned_.clear();
    hidden_.setCanvas(canvasWidth, canvasHeight);
    keeping_ = true;
}

void SheetQueue::endFrame() {
    flush();
    keeping_ = false;
}

void SheetQueue::release(const ImageSheet& sheet) {
    for (const Pending& p : pending_) {
        if (p.sheet == &sheet) {
            flush();
            return;
        }
    }
}

void SheetQueue::flush() {
    if (pending_.empty()) return;
    hidden_.plan(planned_);
    // A part in plain opaque white shows its texels as they are: the texture replaces the
    // colour instead of being multiplied by 1, which costs the software renderer less per
    // pixel for the same pixels.
    bool replacing = false;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Pending& p = pending_[i];
        const PlannedPart& part = planned_[i];
        const RowRun* begin = hidden_.runsBegin(i);
        const RowRun* end = hidden_.runsEnd(i);
        if (begin == end) continue;
        const bool white = !p.lit && p.light.uniform() && p.light.topLeft == colorDefault;
        if (white != replacing) {
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, white ? GL_REPLACE : GL_MODULATE);
            replacing = white;
        }
        if (drawsAsDiamond(p, part, begin, end)) {
            p.sheet->setCornerColours(p.light.topLeft, p.light.topRight, p.light.bottomLeft,
                                      p.light.bottomRight);
            p.sheet->setCutOut(cutsOut(p));
            p.sheet->drawFrameDiamond(p.frame, part.x, part.y, p.lit);
            p.sheet->clearColours();
            continue;
        }
        for (const RowRun* run = begin; run != end; ++run)
            draw(p, part.x + run->left - part.sx, part.y + run->first - part.sy, run->left,
                 run->first, run->right - run->left, run->count);
    }
    if (replacing) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    cutout::use(false);
    pending_.clear();
    planned_.clear();
}

void SheetQueue::drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                          const CornerLight& light, bool lit, bool tinted) {
    // Lighting that adds nothing past 1 is no lighting: the colour sum would add black.
    const Pending pending{&sheet, frame, light, lit && light.brightens(), tinted};
    if (!keeping_ || (tinted && !boundtexture::pixelExactPass())) {
        flush();
        draw(pending, x, y, sx, sy, w, h);
        cutout::use(false);
        return;
    }
    PlannedPart part;
    part.bands = sheet.frameBands(frame);
    part.bandCount = bandsPerFrame(sheet.height());
    part.x = x;
    part.y = y;
    part.sx = sx;
    part.sy = sy;
    part.w = w;
    part.h = h;
    // Rows may be left out where the colours do not change down the part, and columns where
    // they do not change across it either: what is kept gets the colours it had in the whole
    // part.
    const bool evenDown = light.topLeft == light.bottomLeft && light.topRight == light.bottomRight;
    const bool evenAcross = light.topLeft == light.topRight;
    part.crop = !evenDown    ? PlannedPart::Whole
                : evenAcross ? PlannedPart::Blocks
                             : PlannedPart::Rows;
    part.opaque = light.opaque();
    planned_.push_back(part);
    pending_.push_back(pending);
}

void SheetQueue::draw(const Pending& p, int x, int y, int sx, int sy, int w, int h) {
    if (p.tinted)
        p.sheet->setTint(p.light.topLeft);
    else
        p.sheet->setCornerColours(p.light.topLeft, p.light.topRight, p.light.bottomLeft,
                                  p.light.bottomRight);
    p.sheet->setCutOut(cutsOut(p));
    p.sheet->drawFramePart(p.frame, x, y, sx, sy, w, h, p.lit);
    p.sheet->clearColours();
}

// Opaque colours on a frame of wholly opaque or wholly transparent texels: blending would write
// each texel or keep the pixel under it, as a cut-out does.
bool SheetQueue::cutsOut(const Pending& p) {
    return p.light.opaque() && p.sheet->frameCutsOut(p.frame);
}

// A floor drawn whole, in one colour, as its diamond: half the pixels for the same picture.
// A lit floor keeps its quad: its colours are spread over the quad's two triangles, and other
// triangles would round some of them the other way. A floor partly covered keeps its runs: the
// whole diamond would be more pixels, and cutting it more corners to set up.
bool SheetQueue::drawsAsDiamond(const Pending& p, const PlannedPart& part, const RowRun* begin,
                                const RowRun* end) {
    if (p.tinted) return false;
    int rows = 0;
    for (const RowRun* run = begin; run != end; ++run) rows += run->count;
    return rows == p.sheet->height() && part.sx == 0 && part.sy == 0 &&
           part.w == p.sheet->width() && part.h == p.sheet->height() && p.light.uniform() &&
           p.sheet->fitsDiamond(p.frame);
}

SheetQueue& worldSheets() {
    // Never destroyed: sheets that outlive it at exit still ask it about their frames.
    static SheetQueue* const queue = new SheetQueue;
    return *queue;
}
