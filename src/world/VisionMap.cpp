// The four sight passes, iterative over one reused stack.
#include "world/VisionMap.h"

#include <algorithm>
#include <cstdlib>

#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "world/TileGrid.h"

namespace {

// Computes one byte of sight flags per grid cell around a centre. The flood marks the cells that
// light reaches, and the line-of-sight and interior passes then walk only over those marks, so the
// flood has to run before them. The view pass depends on the screen offsets and the centre alone.
// The walking passes share one stack and clear it before use, and these four directions serve both
// the flood and the interior pass.
const std::int32_t kDirections[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

VisionMap::VisionMap(const TileGrid& grid)
    : grid_(grid), width_(grid.widthCells()), height_(grid.heightCells()) {
    // The size is set here and not in the initialiser list because flags_ is declared before
    // width_ and height_, so it is initialised before them.
    flags_.assign(static_cast<std::size_t>(width_) * height_, 0);
    stack_.reserve(32);
    Camera::instance();
}

// The larger of the two axis distances counts, so the reach is a square of 37 by 37 cells: from
// centre x = 20 it runs from 2 to 38.
bool VisionMap::withinReach(std::int32_t x, std::int32_t y) const {
    return std::max(std::abs(x - centre_.x), std::abs(y - centre_.y)) <= kReach;
}

bool VisionMap::letsLightPass(std::int32_t x, std::int32_t y) const {
    return grid_.isCellFree(x, y, kSightReached);
}

// The flags are cleared first because the passes only add bits and treat bits already set as cells
// already handled.
void VisionMap::update(TilePoint centre) {
    std::fill(flags_.begin(), flags_.end(), 0);
    centre_ = centre;
    floodFill();
    lineOfSight();
    viewArea();
    interior();
}

void VisionMap::floodFill() {
    stack_.clear();
    pushes_ = 0;
    push(centre_.x, centre_.y);
    // The centre counts as visited even when it blocks light itself; in that case nothing is
    // marked as reached.
    if (inside(centre_.x, centre_.y)) at(centre_.x, centre_.y) |= kSightVisited;
    static const std::int32_t kAutomapMarks[6][2] = {{0, 0},  {1, 0},  {0, 1},
                                                     {-2, 0}, {0, -2}, {-2, -2}};
    while (!stack_.empty()) {
        const Entry e = stack_.back();
        stack_.pop_back();
        if (!inside(e.x, e.y) || (at(e.x, e.y) & kSightReached) || !withinReach(e.x, e.y)) continue;
        // The automap marks come before the light test, so a wall that stops the flood is still
        // revealed. Cell (10, 10) marks itself, (11, 10), (10, 11), (8, 10), (10, 8) and (8, 8).
        for (const auto& m : kAutomapMarks) {
            if (inside(e.x + m[0], e.y + m[1])) at(e.x + m[0], e.y + m[1]) |= kSightAutomap;
        }
        if (!letsLightPass(e.x, e.y)) continue;
        at(e.x, e.y) |= kSightVisited | kSightReached;
        // Each cell is expanded at most once, so the 1369 cells in reach make at most 5476 pushes,
        // below the limit.
        if (pushes_ + 4 > kPushLimit) break;
        for (const auto& d : kDirections) push(e.x + d[0], e.y + d[1]);
        pushes_ += 4;
    }
    stack_.clear();
}

void VisionMap::lineOfSight() {
    struct Sweep {
        std::int32_t step[2];
        std::int32_t triple[3][2];
    };
    static const Sweep kSweeps[4] = {
        {{1, 0}, {{1, -1}, {1, 0}, {1, 1}}},
        {{0, -1}, {{1, -1}, {0, -1}, {-1, -1}}},
        {{-1, 0}, {{-1, -1}, {-1, 0}, {-1, 1}}},
        {{0, 1}, {{1, 1}, {0, 1}, {-1, 1}}},
    };
    pushes_ = 0;
    bool stopped = false;
    for (const Sweep& sweep : kSweeps) {
        stack_.clear();
        push(centre_.x, centre_.y);
        // The in-line flag doubles as the visited mark for all four sweeps. It is taken off the
        // centre so that each sweep can start there; other cells keep it and are not expanded
        // again.
        if (inside(centre_.x, centre_.y)) at(centre_.x, centre_.y) &= ~kSightInLine;
        while (!stack_.empty()) {
            const Entry e = stack_.back();
            stack_.pop_back();
            if (!inside(e.x, e.y)) continue;
            std::uint8_t& f = at(e.x, e.y);
            if (!(f & kSightReached) || (f & kSightInLine)) continue;
            f |= kSightInLine;
            if (stopped || pushes_ + 3 > kPushLimit) {
                stopped = true;
                break;
            }
            const std::int32_t nx = e.x + sweep.step[0];
            const std::int32_t ny = e.y + sweep.step[1];
            // The sweep widens only if the cell straight ahead is reached. From (10, 10) in the
            // first sweep, a reached (11, 10) pushes (11, 9), (11, 10) and (11, 11); a blocked one
            // pushes none of them.
            if (inside(nx, ny) && (at(nx, ny) & kSightReached)) {
                for (const auto& t : sweep.triple) push(e.x + t[0], e.y + t[1]);
                pushes_ += 3;
            }
        }
        stack_.clear();
    }
}

void VisionMap::viewArea() {
    std::int8_t** dx = ScreenOffsets::viewCellOffsetX;
    std::int8_t** dy = ScreenOffsets::viewCellOffsetY;
    // Without the offset tables no cell gets the in-view flag.
    if (!dx || !dy) return;
    for (int i = 0; i < ScreenOffsets::viewRows; ++i) {
        for (int j = 0; j < ScreenOffsets::viewColumns; ++j) {
            const std::int32_t x = centre_.x + dx[i][j];
            const std::int32_t y = centre_.y + dy[i][j];
            if (inside(x, y)) at(x, y) |= kSightInView;
        }
    }
}

void VisionMap::interior() {
    stack_.clear();
    if (!inside(centre_.x, centre_.y)) return;
    at(centre_.x, centre_.y) |= kSightEnclosed;
    auto collect = [&](std::int32_t x, std::int32_t y, Entry(&out)[4]) {
        int n = 0;
        for (const auto& d : kDirections) {
            const std::int32_t nx = x + d[0];
            const std::int32_t ny = y + d[1];
            if (inside(nx, ny) && (at(nx, ny) & kSightReached)) out[n++] = {0, nx, ny};
        }
        return n;
    };
    Entry found[4];
    int n = collect(centre_.x, centre_.y, found);
    // Pushed in reverse, so the neighbours are popped in the order of kDirections.
    for (int k = n - 1; k >= 0; --k) stack_.push_back(found[k]);
    while (!stack_.empty()) {
        const Entry e = stack_.back();
        stack_.pop_back();
        std::uint8_t& f = at(e.x, e.y);
        if ((f & kSightEnclosed) || !(f & kSightReached) || !withinReach(e.x, e.y)) continue;
        n = collect(e.x, e.y, found);
        // A cell with fewer than three reached neighbours ends the spread, so a passage one cell
        // wide, with two, is neither marked nor crossed. The centre is marked without this test.
        if (n < 3) continue;
        f |= kSightEnclosed;
        for (int k = n - 1; k >= 0; --k) stack_.push_back(found[k]);
    }
}
