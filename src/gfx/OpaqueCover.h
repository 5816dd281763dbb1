// Where a render target is wholly opaque: texels of alpha 255, through which a present that
// blends by the target's alpha shows nothing of what lies under it. The world pass leaves out
// whatever it would draw only there, under the interface's panels.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/DrawnArea.h"

class OpaqueCover {
  public:
    // A target of width x height texels with nothing opaque.
    void reset(int width, int height);
    // The alpha bytes of the texels of rect, row rect.y0 first, each row rect's width long:
    // those of 255 are opaque from now on, the rest not. Texels outside the target are skipped.
    void setAlpha(const TexelRect& rect, const std::uint8_t* alpha);
    // Whether every texel of rect lies inside the target and is opaque.
    bool covers(const TexelRect& rect) const;
    // The smallest rectangle holding every texel that is not opaque; empty when all are.
    TexelRect uncoveredBounds() const;
    // The same within rect (texels outside the target count as not opaque).
    TexelRect uncoveredBoundsIn(const TexelRect& rect) const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    // Sums of the texels that are not opaque, over (0, 0)-(x, y), rebuilt from the first
    // changed row when asked after a change: a question is then four reads.
    void rebuildSums() const;
    // The texels of rect, which lies inside the target, that are not opaque.
    std::int64_t openTexels(const TexelRect& rect) const;

    // Whether some texel of rect, which lies inside the target, may be opaque: false when no
    // row of it reaches its row's opaque columns (a few reads of a small table, where the sums
    // of a large target are reads far apart).
    bool mayHoldOpaque(const TexelRect& rect) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> opaque_;
    // Per row the first opaque column and one past the last; first past last when none is.
    std::vector<std::int32_t> rowFrom_;
    std::vector<std::int32_t> rowTo_;
    mutable std::vector<std::int32_t> sums_;
    // The first row whose sums are out of date; the height when none is.
    mutable int staleFrom_ = 0;
};
