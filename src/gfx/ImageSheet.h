// Many equal frames packed into texture pages; a frame or a part of one is drawn as one quad.
#pragma once
#include <memory>

#include "gfx/Image.h"
#include "gfx/SheetLayout.h"

class ImageSheet : public Image {
  public:
    // Takes the build over; the default rectangles are one frame.
    explicit ImageSheet(std::unique_ptr<SheetBuild> build);
    // Frames still kept by the world's sheet queue are drawn first.
    ~ImageSheet() override;

    // Frame n at its size with its top-left at (x, y). Frames outside the sheet draw nothing.
    // Where the build knows the visible part of a frame, only that part is rasterised: the
    // transparent margins would change no pixel but cost the renderer their area.
    void drawFrame(int n, int x, int y, bool lit);
    // Sets the working texcoords to the part (sx, sy, w, h) of frame n.
    void frameTexCoords(int n, int sx, int sy, int w, int h);
    // The part (sx, sy, w, h) of frame n at (x, y).
    void drawFramePart(int n, int x, int y, int sx, int sy, int w, int h, bool lit);

    // Frame n with its top-left at (x, y) as its cell's diamond (CellDiamond): the same picture
    // as drawFrame for a frame that fitsDiamond, drawn in a colour the same at every corner.
    // Frames that do not fit are drawn whole.
    void drawFrameDiamond(int n, int x, int y, bool lit);
    // Whether every visible texel of frame n lies in its cell's diamond (the build looked).
    bool fitsDiamond(int n) const {
        return hasFrame(n) && n < static_cast<int>(diamonds_.size()) && diamonds_[n];
    }

    int frameCount() const { return static_cast<int>(layout_.frames.size()); }
    const SheetLayout& layout() const { return layout_; }
    const std::vector<float>& pageWidths() const { return build_->pageWidths; }
    const std::vector<float>& pageHeights() const { return build_->pageHeights; }
    // The visible part of frame n within its cell; the whole cell when not known.
    PixelRect visiblePart(int n) const;
    // The bands of frame n (bandsPerFrame(height()) of them); null when the build did not
    // record them or there is no such frame.
    const FrameBand* frameBands(int n) const;
    // Whether every texel of frame n is wholly opaque or wholly transparent (the build looked).
    bool frameCutsOut(int n) const {
        return hasFrame(n) && n < static_cast<int>(cutOut_.size()) && cutOut_[n];
    }

  private:
    bool hasFrame(int n) const { return n >= 0 && n < frameCount(); }

    SheetLayout layout_;
    std::vector<PixelRect> visible_;      // per frame, or empty
    std::vector<FrameBand> bands_;        // per frame, or empty
    std::vector<std::uint8_t> diamonds_;  // per frame, or empty
    std::vector<std::uint8_t> cutOut_;    // per frame, from the bands, or empty
};
