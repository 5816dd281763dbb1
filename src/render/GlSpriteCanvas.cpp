// The sprite canvas of the game: sheet frames through the world's sheet queue, pictures through
// their own textures, point sprites and outlines through the rendering context's colour-mix
// tables. Whatever is not a sheet frame puts the queue's frames on the canvas first.
#include <GL/glew.h>

#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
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

}  // namespace

void GlSpriteCanvas::drawSheetPart(ImageSheet& sheet, int frame, int x, int y,
                                   const PixelRect& part, const Rgba& tint, bool brighten) {
    worldSheets().drawPart(sheet, frame, x, y, part.x, part.y, part.w, part.h,
                           CornerLight::all(colourOf(tint)), brighten, true);
}

void GlSpriteCanvas::drawCl2Points(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                   const Rgba& factors, int mixA, int mixB) {
    worldSheets().flush();
    if (!context_) return;
    context_->selectMixA(mixA);
    context_->selectMixB(mixB);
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
    worldSheets().flush();
    if (!context_) return;
    context_->selectMixA(mix);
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
