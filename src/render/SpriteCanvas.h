// How the sprite drawing puts things on the world canvas: sheet frames tinted, CEL and CL2
// frames as palette points through colour-mix tables, outlines, pictures, boxes, lines and
// text. The game draws through OpenGL and the rendering context; tests record the calls.
#pragma once
#include <string>

#include "gfx/Color.h"
#include "gfx/ImageData.h"
#include "gfx/PointFrameSheets.h"
#include "gfx/TextureBuild.h"
#include "render/SpriteTint.h"

class Image;
class ImageSheet;

class SpriteCanvas {
  public:
    virtual ~SpriteCanvas() = default;

    // Columns sx..sx + w - 1 and rows sy..sy + h - 1 of a sheet frame, that part's top-left at
    // (x, y), multiplied by the tint; with brighten the tint's excess past 1 is added.
    virtual void drawSheetPart(ImageSheet& sheet, int frame, int x, int y, const PixelRect& part,
                               const Rgba& tint, bool brighten) = 0;
    // A CL2 frame with its top-left at (x, y) as points of the general palette through the
    // tables mixA then mixB; only the frame pixels inside clip.
    virtual void drawCl2Points(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                               const Rgba& factors, int mixA, int mixB) = 0;
    virtual void drawCl2Outline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                int mixA) = 0;
    // A CEL frame as points through one table, in the level or the general palette.
    virtual void drawCelPoints(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                               const Rgba& factors, int mix, bool levelPalette) = 0;
    // skipFirst / skipLast leave out the clip's first / last column, so that two halves of a
    // split sprite draw no line along their seam.
    virtual void drawCelOutline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                const Rgba& colour, int mix, bool skipFirst, bool skipLast) = 0;
    // The part of a picture at (x, y), tinted.
    virtual void drawImagePart(Image& image, int x, int y, const PixelRect& part,
                               const Rgba& tint) = 0;
    virtual void fillBox(int x, int y, int w, int h, const Rgba& colour) = 0;
    // A box in colour n of the town palette, opaque.
    virtual void fillBoxPaletteColour(int x, int y, int w, int h, int paletteColour) = 0;
    virtual void drawLine(float x0, float y0, float x1, float y1, float width,
                          const Rgba& colour) = 0;
    // Small-font text in a base text colour; markup switches colours inside the text.
    virtual void drawText(const std::string& text, int x, int y, int colour, bool centred) = 0;
    virtual void drawMarkupText(const std::string& text, int x, int y, int colour,
                                bool centred) = 0;
};

class RenderContext;

// The canvas of the game: OpenGL through the sheets, the pictures and the context's point path.
// The context may change between frames.
class GlSpriteCanvas : public SpriteCanvas {
  public:
    explicit GlSpriteCanvas(RenderContext* context = nullptr) : context_(context) {}
    void setContext(RenderContext* context) { context_ = context; }
    RenderContext* context() const { return context_; }

    void drawSheetPart(ImageSheet& sheet, int frame, int x, int y, const PixelRect& part,
                       const Rgba& tint, bool brighten) override;
    void drawCl2Points(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                       const Rgba& factors, int mixA, int mixB) override;
    void drawCl2Outline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                        int mixA) override;
    void drawCelPoints(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                       const Rgba& factors, int mix, bool levelPalette) override;
    void drawCelOutline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                        const Rgba& colour, int mix, bool skipFirst, bool skipLast) override;
    void drawImagePart(Image& image, int x, int y, const PixelRect& part,
                       const Rgba& tint) override;
    void fillBox(int x, int y, int w, int h, const Rgba& colour) override;
    void fillBoxPaletteColour(int x, int y, int w, int h, int paletteColour) override;
    void drawLine(float x0, float y0, float x1, float y1, float width, const Rgba& colour) override;
    void drawText(const std::string& text, int x, int y, int colour, bool centred) override;
    void drawMarkupText(const std::string& text, int x, int y, int colour, bool centred) override;

    // Point sprites as their baked one-frame sheets (the default), or as GL points: the same
    // pixels, the points at many times the cost.
    void bakeFrames(bool on) { bakeFrames_ = on; }
    // Point sprites drawn as baked sheets so far.
    long bakedDrawn() const { return bakedDrawn_; }

  private:
    bool drawBaked(const PointFrameSheets::Baked& baked, const FrameInfo& frame, int x, int y,
                   const PixelRect& clip, const Rgba& factors);

    RenderContext* context_;
    bool bakeFrames_ = true;
    long bakedDrawn_ = 0;
};
