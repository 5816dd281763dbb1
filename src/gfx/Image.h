// One picture as OpenGL texture pages, drawn as a textured quad in pixels, plain, tinted or lit.
#pragma once
#include <cstdint>
#include <memory>

#include "gfx/Color.h"
#include "gfx/TextureBuild.h"

enum ImageColourMode : std::int32_t {
    kImageColourNone = 0,     // the current GL colour applies
    kImageColourTint = 1,     // one colour for the whole quad
    kImageColourCorners = 2,  // one colour per corner
};

class Image {
  public:
    // Takes the build (its texture names, rectangles and page sizes) over.
    explicit Image(std::unique_ptr<TextureBuild> build);
    // Deletes the textures.
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // The quad of texture n with the working or the default texcoords and rectangle.
    void drawQuad(int n, bool useWorkTexcoords, bool useWorkRect);
    // The same with the colour sum on: tint components above 1 brighten past the texel.
    void drawQuadLit(int n, bool useWorkTexcoords, bool useWorkRect);

    // Texture 0 at its size with its top-left at (x, y).
    void draw(int x, int y, bool lit);
    void drawCentered(int n, int x, int y, bool lit);
    // The source rectangle (sx, sy, w, h) at (x, y), unscaled.
    void drawRegion(int n, int x, int y, int sx, int sy, int w, int h, bool lit);
    // The whole picture stretched into (x0, y0)-(x1, y1).
    void drawStretched(int x0, int y0, int x1, int y1, int n, bool lit);

    // Mode 1 with one tint colour.
    void setTint(const Color& tint);
    // Mode 2: top-left, top-right, bottom-left, bottom-right.
    void setCornerColours(const Color& topLeft, const Color& topRight, const Color& bottomLeft,
                          const Color& bottomRight);
    // Back to mode 0, and no cut-out.
    void clearColours();
    // For the next draws: the texels drawn are each wholly opaque or wholly transparent and the
    // colours opaque, so where a shape lays one texel on each pixel it is drawn as a cut-out
    // (CutOutDraw.h), with the same pixels as blended.
    void setCutOut(bool cutOut) { cutOut_ = cutOut; }

    std::int32_t colourMode() const { return colourMode_; }
    int width() const { return build_->pixels.w; }
    int height() const { return build_->pixels.h; }
    int textureCount() const { return build_->pageCount; }
    std::uint32_t textureId(int n) const { return build_->textureIds[n]; }
    float textureWidth() const { return textureWidth_; }
    float textureHeight() const { return textureHeight_; }
    const TexRect& defaultTexcoords() const { return build_->texcoords; }
    const PixelRect& defaultRect() const { return build_->pixels; }
    const TexRect& workTexcoords() const { return workTexcoords_; }
    const PixelRect& workRect() const { return workRect_; }

  protected:
    // A corner of a shape drawn from a page: its canvas point and texcoords.
    struct ShapeCorner {
        float x, y, u, v;
    };
    // A convex four-cornered shape from page n, its corners in the order of the quad's top-left,
    // bottom-left, bottom-right and top-right, which take those corner colours. bounds is a
    // rectangle holding every pixel it covers.
    void drawShape(int n, const ShapeCorner (&corners)[4], const PixelRect& bounds, bool lit);

    void drawWith(int n, bool lit) {
        if (lit)
            drawQuadLit(n, true, true);
        else
            drawQuad(n, true, true);
    }

    std::unique_ptr<TextureBuild> build_;
    TexRect workTexcoords_;
    PixelRect workRect_;
    std::int32_t colourMode_ = kImageColourNone;
    float textureWidth_ = 0.0f;
    float textureHeight_ = 0.0f;
    Color cornerColours_[4];  // top-left (the tint of mode 1), top-right, bottom-left, bottom-right
    bool cutOut_ = false;

  private:
    void emitQuad(int n, bool useWorkTexcoords, bool useWorkRect, bool lit);
    void emitShape(int n, const ShapeCorner (&shape)[4], const PixelRect& bounds, bool lit);
    // After a lit draw: the colour sum off, the secondary colour black.
    static void endLitDraw();
    // Whether the shape on page n lays each texel on one pixel of the pass.
    bool showsTexelForPixel(int n, const ShapeCorner (&shape)[4]) const;
};
