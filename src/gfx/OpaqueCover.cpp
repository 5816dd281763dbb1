// The opaque texels of a target, kept as a table of sums so that whether a rectangle lies wholly
// on them costs four reads.
#include "gfx/OpaqueCover.h"

#include <algorithm>

// Keeps one opaque flag per texel and tells from them whether a rectangle is covered, or how far
// it can be trimmed. Resetting sizes every table, so it comes before the other calls. New alpha
// updates the flags and the touched rows' opaque spans at once, but only marks the sums stale; the
// next count of open texels rebuilds them. Cover tests try the cheap spans before the sums, and
// the trimming search repeats that test along each side.
void OpaqueCover::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    opaque_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    sums_.assign((static_cast<std::size_t>(width_) + 1) * (static_cast<std::size_t>(height_) + 1),
                 0);
    rowFrom_.assign(static_cast<std::size_t>(height_), width_);
    rowTo_.assign(static_cast<std::size_t>(height_), 0);
    staleFrom_ = 0;
}

void OpaqueCover::setAlpha(const TexelRect& rect, const std::uint8_t* alpha) {
    const TexelRect inside = rect.intersect(TexelRect{0, 0, width_, height_});
    if (inside.empty() || !alpha) return;
    const int rowLength = rect.x1 - rect.x0;
    for (int y = inside.y0; y < inside.y1; ++y) {
        // Source rows keep rect's full width even when it is clipped: a rect starting at x = -2
        // skips two bytes in each row.
        const std::uint8_t* from =
            alpha + static_cast<std::size_t>(y - rect.y0) * static_cast<std::size_t>(rowLength) +
            static_cast<std::size_t>(inside.x0 - rect.x0);
        std::uint8_t* to = opaque_.data() + static_cast<std::size_t>(y) * width_ + inside.x0;
        for (int x = inside.x0; x < inside.x1; ++x) *to++ = *from++ == 255 ? 1 : 0;
        const std::uint8_t* row = opaque_.data() + static_cast<std::size_t>(y) * width_;
        // The whole row is scanned again, since clearing texels can shrink its span. A row with
        // nothing opaque ends with both at width_.
        int first = 0, last = width_;
        while (first < width_ && !row[first]) ++first;
        while (last > first && !row[last - 1]) --last;
        rowFrom_[static_cast<std::size_t>(y)] = first;
        rowTo_[static_cast<std::size_t>(y)] = last;
    }
    // Each sum includes the rows above it, so a change at row y also spoils all sums below. The
    // minimum keeps the earliest of several changes.
    staleFrom_ = std::min(staleFrom_, inside.y0);
}

// Const questions can end up here and write the mutable sums, so threads sharing an object need a
// lock even for asking.
void OpaqueCover::rebuildSums() const {
    const std::size_t stride = static_cast<std::size_t>(width_) + 1;
    for (int y = staleFrom_; y < height_; ++y) {
        const std::uint8_t* row = opaque_.data() + static_cast<std::size_t>(y) * width_;
        // Row 0 and column 0 of sums_ stay zero from reset, so the first texel row needs no
        // special case.
        const std::int32_t* above = sums_.data() + static_cast<std::size_t>(y) * stride;
        std::int32_t* sum = sums_.data() + (static_cast<std::size_t>(y) + 1) * stride;
        std::int32_t inRow = 0;
        for (int x = 0; x < width_; ++x) {
            inRow += row[x] ? 0 : 1;
            sum[x + 1] = above[x + 1] + inRow;
        }
    }
    staleFrom_ = height_;
}

std::int64_t OpaqueCover::openTexels(const TexelRect& rect) const {
    if (staleFrom_ < height_) rebuildSums();
    const std::size_t stride = static_cast<std::size_t>(width_) + 1;
    auto at = [&](int x, int y) { return sums_[static_cast<std::size_t>(y) * stride + x]; };
    // The strips left of and above rect are taken off, and their shared corner, removed twice, is
    // added back.
    return at(rect.x1, rect.y1) - at(rect.x0, rect.y1) - at(rect.x1, rect.y0) + at(rect.x0, rect.y0);
}

bool OpaqueCover::mayHoldOpaque(const TexelRect& rect) const {
    for (int y = rect.y0; y < rect.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y);
        if (rowFrom_[row] < rect.x1 && rowTo_[row] > rect.x0) return true;
    }
    return false;
}

bool OpaqueCover::covers(const TexelRect& rect) const {
    if (rect.empty() || rect.x0 < 0 || rect.y0 < 0 || rect.x1 > width_ || rect.y1 > height_) {
        return false;
    }
    // Each row of a covered rectangle lies within its opaque columns: its first row tells most.
    const std::size_t top = static_cast<std::size_t>(rect.y0);
    if (rowFrom_[top] > rect.x0 || rowTo_[top] < rect.x1) return false;
    return openTexels(rect) == 0;
}

TexelRect OpaqueCover::uncoveredBounds() const {
    return uncoveredBoundsIn(TexelRect{0, 0, width_, height_});
}

TexelRect OpaqueCover::uncoveredBoundsIn(const TexelRect& rect) const {
    if (rect.empty()) return TexelRect{};
    // Most of the world lies wholly beside the interface: four reads tell it, and no band of
    // it is covered.
    const TexelRect inside = rect.intersect(TexelRect{0, 0, width_, height_});
    // The order matters: the row and sum tables are indexed unchecked, so an empty intersection
    // must be ruled out first.
    if (inside.empty() || !mayHoldOpaque(inside) || openTexels(inside) == inside.area())
        return rect;
    // The widest band of covered rows or columns along each side, found by halving: a covered
    // band stays covered as it narrows.
    auto widestBand = [](int most, const auto& bandCovered) {
        int lo = 0, hi = most;
        while (lo < hi) {
            // Rounds up so that the search always moves: with lo 2 and hi 3, rounding down would
            // try 2 forever. It also keeps mid at 1 or more, so no empty band is tested.
            const int mid = lo + (hi - lo + 1) / 2;
            if (bandCovered(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    };
    const int x0 = rect.x0, x1 = rect.x1;
    const int top = rect.y0 + widestBand(rect.y1 - rect.y0, [&](int rows) {
                        return covers(TexelRect{x0, rect.y0, x1, rect.y0 + rows});
                    });
    // Everything is covered, and the later searches would have no rows left to test.
    if (top == rect.y1) return TexelRect{};
    const int bottom = rect.y1 - widestBand(rect.y1 - top, [&](int rows) {
                           return covers(TexelRect{x0, rect.y1 - rows, x1, rect.y1});
                       });
    // Columns are tested over the remaining rows only, so a column need not be opaque in the bands
    // already cut off.
    const int left = x0 + widestBand(x1 - x0, [&](int columns) {
                         return covers(TexelRect{x0, top, x0 + columns, bottom});
                     });
    const int right = x1 - widestBand(x1 - left, [&](int columns) {
                          return covers(TexelRect{x1 - columns, top, x1, bottom});
                      });
    return TexelRect{left, top, right, bottom};
}
