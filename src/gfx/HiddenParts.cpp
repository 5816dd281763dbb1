// Planning back to front: a part is checked against what the parts after it cover, then adds
// what it covers itself.
#include "gfx/HiddenParts.h"

#include <algorithm>
#include <cstring>

void HiddenParts::setCanvas(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    marks_.assign(static_cast<std::size_t>(width_) * height_, 0);
    mark_ = 0;
    markRow_.assign(static_cast<std::size_t>(width_), 0);
}

bool HiddenParts::covered(int x0, int x1, int y0, int y1) const {
    // Nothing lies above or left of the canvas in any target: there is nothing to draw.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    if (x0 >= x1 || y0 >= y1) return true;
    // What lies past its right or bottom edge is never covered.
    if (x1 > width_ || y1 > height_) return false;
    const std::size_t length = static_cast<std::size_t>(x1 - x0);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = marks_.data() + static_cast<std::size_t>(y) * width_ + x0;
        if (std::memcmp(row, markRow_.data(), length) != 0) return false;
    }
    return true;
}

bool HiddenParts::eightMarked(const std::uint8_t* pixels) const {
    std::uint64_t eight;
    std::memcpy(&eight, pixels, sizeof eight);
    return eight == mark8_;
}

void HiddenParts::narrowToUncovered(int& x0, int& x1, int y0, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    if (x0 >= x1 || y0 >= y1) {
        x1 = x0;
        return;
    }
    // Rows past the bottom edge keep every column; columns past the right edge are kept.
    if (y1 > height_) return;
    const bool pastRight = x1 > width_;
    const int inside = std::min(x1, width_);
    int left = x1, right = pastRight ? x1 : x0;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = marks_.data() + static_cast<std::size_t>(y) * width_;
        int a = x0;
        const int stop = std::min(left, inside);
        while (a + 8 <= stop && eightMarked(row + a)) a += 8;
        while (a < stop && row[a] == mark_) ++a;
        left = a;
        if (pastRight) continue;
        int b = x1;
        while (b - 8 >= right && eightMarked(row + b - 8)) b -= 8;
        while (b > right && row[b - 1] == mark_) --b;
        right = b;
    }
    x0 = left;
    x1 = std::max(left, right);
}

void HiddenParts::cover(int x0, int x1, int y0, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y)
        std::fill_n(marks_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0, mark_);
}

namespace {

// What one more quad costs the software renderer, in pixels of a quad: measured on the level
// frame, where half of it and twice it did worse.
constexpr long kQuadCost = 256;

// Joins a band to the run above it when they are next to each other.
void addRows(std::vector<RowRun>& out, const RowRun& band) {
    if (!out.empty() && out.back().first + out.back().count == band.first)
        out.back().count += band.count;
    else
        out.push_back(band);
}

}  // namespace

void HiddenParts::joinBands(std::vector<RowRun>& out) {
    // The cheapest cut of the bands into runs, each one quad over its bands' rows and the
    // columns of them all: cost_[k] for the first k bands, from_[k] the first band of the run
    // that ends them (-1: band k - 1 left out).
    const std::size_t n = bands_.size();
    cost_.assign(n + 1, 0);
    from_.assign(n + 1, -1);
    for (std::size_t k = 1; k <= n; ++k) {
        const RowRun& last = bands_[k - 1];
        if (last.right <= last.left) {
            cost_[k] = cost_[k - 1];
            continue;
        }
        long best = -1;
        int left = last.left, right = last.right;
        for (std::size_t i = k; i-- > 0;) {
            const RowRun& band = bands_[i];
            if (band.right <= band.left) continue;
            left = std::min(left, band.left);
            right = std::max(right, band.right);
            const long rows = last.first + last.count - band.first;
            const long cost = cost_[i] + kQuadCost + rows * (right - left);
            if (best < 0 || cost <= best) {
                best = cost;
                from_[k] = static_cast<int>(i);
            }
        }
        cost_[k] = best;
    }
    const std::size_t start = out.size();
    for (std::size_t k = n; k > 0;) {
        if (from_[k] < 0) {
            --k;
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(from_[k]);
        RowRun run{bands_[i].first, bands_[k - 1].first + bands_[k - 1].count - bands_[i].first,
                   bands_[k - 1].left, bands_[k - 1].right};
        for (std::size_t j = i; j < k; ++j) {
            if (bands_[j].right <= bands_[j].left) continue;
            run.left = std::min(run.left, bands_[j].left);
            run.right = std::max(run.right, bands_[j].right);
        }
        out.push_back(run);
        k = i;
    }
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

void HiddenParts::planOne(const PlannedPart& p, std::vector<RowRun>& out) {
    out.clear();
    if (p.w <= 0 || p.h <= 0) return;
    const int firstBand = p.sy / FrameBand::kRows;
    const int lastBand = (p.sy + p.h - 1) / FrameBand::kRows;
    if (!p.bands || p.sy < 0 || p.sx < 0 || lastBand >= p.bandCount) {
        out.push_back({p.sy, p.h, p.sx, p.sx + p.w});
        return;
    }
    // Screen rows of frame row r: y + r - sy; screen columns of frame column c: x + c - sx.
    const int dx = p.x - p.sx, dy = p.y - p.sy;
    bool any = false;
    bands_.clear();
    for (int k = firstBand; k <= lastBand; ++k) {
        const FrameBand& band = p.bands[k];
        const int r0 = std::max(k * FrameBand::kRows, p.sy);
        const int r1 = std::min((k + 1) * FrameBand::kRows, p.sy + p.h);
        const int c0 = std::max<int>(band.visibleFrom, p.sx);
        const int c1 = std::min<int>(band.visibleTo, p.sx + p.w);
        if (p.crop == PlannedPart::Blocks) bands_.push_back(RowRun{r0, r1 - r0, 0, 0});
        if (covered(c0 + dx, c1 + dx, r0 + dy, r1 + dy)) continue;
        any = true;
        if (p.crop == PlannedPart::Whole) break;
        if (p.crop == PlannedPart::Rows) {
            addRows(out, RowRun{r0, r1 - r0, p.sx, p.sx + p.w});
            continue;
        }
        int left = c0 + dx, right = c1 + dx;
        narrowToUncovered(left, right, r0 + dy, r1 + dy);
        bands_.back() = RowRun{r0, r1 - r0, left - dx, right - dx};
    }
    if (p.crop == PlannedPart::Blocks) joinBands(out);
    if (p.crop == PlannedPart::Whole) {
        if (any) out.push_back({p.sy, p.h, p.sx, p.sx + p.w});
    }
    if (!p.opaque) return;
    for (int k = firstBand; k <= lastBand; ++k) {
        const FrameBand& band = p.bands[k];
        const int r0 = std::max(k * FrameBand::kRows, p.sy);
        const int r1 = std::min((k + 1) * FrameBand::kRows, p.sy + p.h);
        const int c0 = std::max<int>(band.opaqueFrom, p.sx);
        const int c1 = std::min<int>(band.opaqueTo, p.sx + p.w);
        if (c0 < c1) cover(c0 + dx, c1 + dx, r0 + dy, r1 + dy);
    }
}

void HiddenParts::plan(const std::vector<PlannedPart>& parts) {
    // A fresh mark leaves every pixel uncovered; when the marks run out they start again.
    if (++mark_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0);
        mark_ = 1;
    }
    std::fill(markRow_.begin(), markRow_.end(), mark_);
    mark8_ = 0x0101010101010101ull * mark_;
    scratch_.resize(std::max(scratch_.size(), parts.size()));
    for (std::size_t i = parts.size(); i-- > 0;) planOne(parts[i], scratch_[i]);
    runs_.clear();
    first_.assign(1, 0);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        runs_.insert(runs_.end(), scratch_[i].begin(), scratch_[i].end());
        first_.push_back(runs_.size());
    }
}
