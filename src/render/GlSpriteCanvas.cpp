// The sprite canvas of the game: sheet frames through the world's sheet queue, pictures through
// their own textures, point sprites baked by the rendering context into one-frame sheets that
// join the queue, outlines as points through the context's colour-mix tables. Whatever is not
// a sheet frame puts the queue's frames on the canvas first.
#include <GL/glew.h>

#include <algorithm>

#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/PointFrameSheets.h"
#include "gfx/RenderContext.h"
#include "gfx/SheetQueue.h"
#include "render/SpriteCanvas.h"

namespace {

Color colourOf(const Rgba& c) {
    return Color{c[0], c[1], c[2], c[3]};
}

// The point path takes one cut per axis: a positive offset cuts the leading part, a negative
// one the trailing part. A clip cut on both sides keeps its leading cut (a sprite wider than
// the canvas on both sides does not occur in play).
int pointClip(int start, int size, int full) {
    if (start > 0) return start;
    if (size < full) return size - full;
    return 0;
}

// What the factors leave to the quad once the baked texels carry the colours up to 1: white,
// and the excess over 1 as the lit tint's colour sum.
Color bakedTint(const Rgba& factors, bool& brighten) {
    brighten = factors[0] > 1.0f || factors[1] > 1.0f || factors[2] > 1.0f;
    return Color{std::max(factors[0], 1.0f), std::max(factors[1], 1.0f), std::max(factors[2], 1.0f),
                 1.0f};
}

bool wholeFrame(const FrameInfo& frame, const PixelRect& clip) {
    return clip.x == 0 && clip.y == 0 && clip.w == frame.width && clip.h == frame.height;
}

}  // namespace

bool GlSpriteCanvas::drawBaked(const PointFrameSheets::Baked& baked, const FrameInfo& frame, int x,
                               int y, const PixelRect& clip, const Rgba& factors) {
    if (!baked.sheet || (baked.capped && !wholeFrame(frame, clip))) return false;
    bool brighten = false;
    const Color tint = bakedTint(factors, brighten);
    worldSheets().drawPart(*baked.sheet, 0, x + clip.x, y + clip.y, clip.x, clip.y, clip.w, clip.h,
                           CornerLight::all(tint), brighten, true);
    ++bakedDrawn_;
    return true;
}

void GlSpriteCanvas::drawSheetPart(ImageSheet& sheet, int frame, int x, int y,
                                   const PixelRect& part, const Rgba& tint, bool brighten) {
    worldSheets().drawPart(sheet, frame, x, y, part.x, part.y, part.w, part.h,
                           CornerLight::all(colourOf(tint)), brighten, true);
}

void GlSpriteCanvas::drawCl2Points(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                   const Rgba& factors, int mixA, int mixB) {
    if (!context_) return;
    context_->selectMixA(mixA);
    context_->selectMixB(mixB);
    if (bakeFrames_) {
        const PointFrameSheets::Baked baked =
            context_->cl2FrameSheet(frame, factors[0], factors[1], factors[2], factors[3]);
        if (drawBaked(baked, frame, x, y, clip, factors)) {
            context_->useDefaultColorMix();
            return;
        }
    }
    worldSheets().flush();
    context_->drawCl2Points(frame, x, y, pointClip(clip.x, clip.w, frame.width),
                            pointClip(clip.y, clip.h, frame.height), factors[0], factors[1],
                            factors[2], factors[3]);
    context_->useDefaultColorMix();
    resetColor();
}

void GlSpriteCanvas::drawCl2Outline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                    int mixA) {
    worldSheets().flush();
    if (!context_) return;
    context_->selectMixA(mixA);
    context_->drawCl2Outline(frame, x, y, pointClip(clip.x, clip.w, frame.width),
                             pointClip(clip.y, clip.h, frame.height));
    context_->useDefaultColorMix();
    resetColor();
}

void GlSpriteCanvas::drawCelPoints(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                   const Rgba& factors, int mix, bool levelPalette) {
    if (!context_) return;
    context_->selectMixA(mix);
    if (bakeFrames_) {
        const PointFrameSheets::Baked baked = context_->celFrameSheet(
            frame, factors[0], factors[1], factors[2], factors[3], levelPalette);
        if (drawBaked(baked, frame, x, y, clip, factors)) {
            context_->useDefaultColorMix();
            return;
        }
    }
    worldSheets().flush();
    context_->drawCelPoints(frame, x, y, clip, factors[0], factors[1], factors[2], factors[3],
                            levelPalette);
    context_->useDefaultColorMix();
    resetColor();
}

void GlSpriteCanvas::drawCelOutline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                    const Rgba& colour, int mix, bool skipFirst, bool skipLast) {
    worldSheets().flush();
    if (!context_) return;
    context_->selectMixA(mix);
    context_->drawCelOutline(frame, x, y, clip, colourOf(colour), skipFirst, skipLast);
    context_->useDefaultColorMix();
    resetColor();
}

void GlSpriteCanvas::drawImagePart(Image& image, int x, int y, const PixelRect& part,
                                   const Rgba& tint) {
    worldSheets().flush();
    image.setTint(colourOf(tint));
    image.drawRegion(0, x, y, part.x, part.y, part.w, part.h, false);
    image.clearColours();
    resetColor();
}

void GlSpriteCanvas::fillBox(int x, int y, int w, int h, const Rgba& colour) {
    worldSheets().flush();
    stopTexturing();
    applyColor(colourOf(colour));
    drawFilledRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                   static_cast<float>(h));
    resetColor();
}

void GlSpriteCanvas::fillBoxPaletteColour(int x, int y, int w, int h, int paletteColour) {
    worldSheets().flush();
    stopTexturing();
    if (context_) context_->setPaletteColor(paletteColour);
    drawFilledRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                   static_cast<float>(h));
    resetColor();
}

void GlSpriteCanvas::drawLine(float x0, float y0, float x1, float y1, float width,
                              const Rgba& colour) {
    worldSheets().flush();
    stopTexturing();
    applyColor(colourOf(colour));
    glLineWidth(width);
    ::drawLine(x0, y0, x1, y1);
    glLineWidth(1.0f);
    resetColor();
}

void GlSpriteCanvas::drawText(const std::string& text, int x, int y, int colour, bool centred) {
    worldSheets().flush();
    if (context_) context_->drawText(colour, x, y, text, centred);
}

void GlSpriteCanvas::drawMarkupText(const std::string& text, int x, int y, int colour,
                                    bool centred) {
    worldSheets().flush();
    if (context_) context_->drawMarkupText(text, x, y, colour, centred);
    resetColor();
}
