// Room operations shared by every kind, and the openings of side rooms toward their parent.
#include "dungeon/GeneratorRoom.h"

#include <algorithm>
#include <cstdlib>

#include "common/Random.h"
#include "dungeon/GeneratorArea.h"
#include "world/LevelMap.h"

namespace side {

// Keeps rooms as rectangles joined by links per side, and turns them into map cells through the
// shared area object. A side room is made with a link to its parent, may grow while uncarved, is
// carved, and then opened; only the opening step writes the parent's link back. Wall counters
// start at 4 for side rooms and drop as openings are made, which decides whether the quiet zone
// may spread into them. Wall lines run from x to x + xext and from y to y + yext, both ends
// included.
int opposite(int s) {
    switch (s) {
        case 1:
            return 4;
        case 4:
            return 1;
        case 2:
            return 8;
        case 8:
            return 2;
        case 16:
            return 32;
        case 32:
            return 16;
        case 256:
            return 128;
        case 512:
            return 64;
        default:
            return 256;
    }
}

// Slots follow side::kOrder, not the bit values. Side 0 also lands in slot 3, so parentIndex alone
// does not tell whether a room has a parent; test parentSide.
int linkIndex(int s) {
    switch (s) {
        case 1:
            return 0;
        case 4:
            return 1;
        case 8:
            return 2;
        default:
            return 3;
    }
}

}  // namespace side

GeneratorRoom::GeneratorRoom(GeneratorArea& area, int x, int y, int xext, int yext,
                             GeneratorRoom* link, int linkSide, std::int32_t kind)
    : x(x),
      y(y),
      xext(xext),
      yext(yext),
      parentSide(linkSide),
      parentIndex(side::linkIndex(linkSide)),
      kind(kind),
      area_(area) {
    if (linkSide != 0) links[parentIndex] = link;
    linkedSides |= static_cast<std::uint32_t>(linkSide);
}

bool GeneratorRoom::grow(int s) {
    // The parent's side is barred because that wall has to stay on the shared line, and a carved
    // room's cells are already on the map.
    if (s == parentSide || (state & roomstate::kCarved)) return false;
    if (!area_.isGrowthStripFree(*this, s)) return false;
    switch (s) {
        case side::kLowX:
            // The origin moves with the extent so that the far wall stays put: x 10, xext 5
            // becomes x 9, xext 6, and the high wall remains at 15.
            --x;
            ++xext;
            break;
        case side::kHighX:
            ++xext;
            break;
        case side::kLowY:
            --y;
            ++yext;
            break;
        case side::kHighY:
            ++yext;
            break;
        default:
            return false;
    }
    return true;
}

bool GeneratorRoom::placeNeighbour(int& outX, int& outY, int s, int w, int h, int offset) const {
    // A draw modulo 0 has no value: a neighbour one cell wide takes the first position.
    auto drawn = [](int from, int span) {
        // This path consumes no random number.
        if (span <= 0) return from;
        int r = crt::rand() % span;
        return from + r;
    };
    if (s == side::kLowX || s == side::kHighX) {
        // The span depends on the neighbour's size, not on this room's. With y 20 and h 6 the draw
        // is 15 plus 0 to 9, so 15 to 24.
        outY = offset == 1000 ? drawn(y - h + 1, 2 * h - 2) : y + offset;
        outX = s == side::kLowX ? x - w : x + xext;
    } else if (s == side::kHighY || s == side::kLowY) {
        outX = offset == 1000 ? drawn(x - w + 1, 2 * w - 2) : x + offset;
        outY = s == side::kLowY ? y - h : y + yext;
    } else {
        // Any other side value means a spot inside this room, two cells in from its low corner.
        // One axis with four cells to spare is enough.
        if (!(xext - w >= 4 || yext - h >= 4)) return false;
        outX = x + 2;
        outY = y + 2;
    }
    // The position is written even when the answer is false, so callers must check the result
    // before using it.
    return area_.isFree(outX, outY, w, h);
}

bool GeneratorRoom::sharedWallRun(int& offset, int& count) const {
    const GeneratorRoom* parent = parentSide != 0 ? links[parentIndex] : nullptr;
    if (!parent) return false;
    LevelMap& map = area_.map();
    bool alongY = parentSide == side::kLowX || parentSide == side::kHighX;
    // The coordinate that stays constant along the wall facing the parent; the loop below moves
    // along the other axis.
    int fixed = parentSide == side::kLowX    ? x
                : parentSide == side::kHighX ? x + xext
                : parentSide == side::kLowY  ? y
                                             : y + yext;
    int from = alongY ? y : x;
    int extent = alongY ? yext : xext;
    int parentFrom = alongY ? parent->y : parent->x;
    int parentTo = parentFrom + (alongY ? parent->yext : parent->xext);
    count = 0;
    offset = 0;
    for (int k = 0; k < extent; ++k) {
        int along = from + k;
        // The parent's far wall line counts as within its range. A room at y 8 with yext 6 beside
        // a parent at y 10 with yext 11 overlaps on 10 to 13, giving offset 2 and count 4 if none
        // of those cells is solid.
        if (along < parentFrom || along > parentTo) continue;
        int cx = alongY ? fixed : along;
        int cy = alongY ? along : fixed;
        if (map.wallMarks(cx, cy) & wallmark::kSolid) continue;
        if (count == 0) offset = k;
        ++count;
    }
    return count > 0;
}

void GeneratorRoom::markQuietZone(int cx, int cy, int radius, int fromSide) {
    // A side room still closed on all counts stops the spread, but the room where the zone starts,
    // with fromSide 0, is marked even if closed.
    if (radius < 1 || (openWalls == 4 && fromSide != 0)) return;
    LevelMap& map = area_.map();
    bool marked = false;
    for (int i = x; i <= x + xext; ++i) {
        for (int j = y; j <= y + yext; ++j) {
            // The distance is the larger of the two axis offsets, so the zone is a square: radius
            // 3 reaches two cells each way, 5 by 5, cut off at the room's walls.
            if (std::max(std::abs(i - cx), std::abs(j - cy)) < radius) {
                map.setCellFlags(i, j, map.cellFlags(i, j) | cellflag::kQuiet);
                marked = true;
            }
        }
    }
    // A room with no cell in reach does not pass the zone on.
    if (!marked) return;
    for (int s : side::kOrder) {
        if (s == fromSide) continue;
        GeneratorRoom* next = links[side::linkIndex(s)];
        // The radius shrinks at each step, which ends the recursion even where links form a loop.
        if (next) next->markQuietZone(cx, cy, radius - 1, side::opposite(s));
    }
}

int GeneratorRoom::freeSides(int out[4]) const {
    int count = 0;
    if ((linkedSides & 0xF) == 0xF) return 0;
    for (int s : side::kOrder) {
        if (linkedSides & static_cast<std::uint32_t>(s)) continue;
        bool alongX = s == side::kLowX || s == side::kHighX;
        // A room may extend along an axis only while it is shorter than twice the other one. At 11
        // by 5 the x sides are refused (11 is not below 10) and the y sides allowed.
        if (alongX ? xext < 2 * yext : yext < 2 * xext) out[count++] = s;
    }
    return count;
}

HubRoom::HubRoom(GeneratorArea& area, int x, int y)
    : GeneratorRoom(area, x, y, 11, 11, nullptr, 0, static_cast<std::int32_t>(RoomKind::Hub)) {}

bool HubRoom::carve() {
    if (!area_.carveRoom(x, y, xext, yext)) return false;
    state |= roomstate::kCarved;
    LevelMap& map = area_.map();
    // Each pillar stands four cells from its two nearest wall lines; with extent 11 that is
    // offsets 4 and 7. They are set after the carve, which resets cell codes to open.
    const int pillars[4][2] = {
        {x + 4, y + 4}, {x + 4, y + yext - 4}, {x + xext - 4, y + yext - 4}, {x + xext - 4, y + 4}};
    for (const auto& p : pillars) {
        map.setCellCode(p[0], p[1], cellcode::kPillar);
        map.setCellFlags(p[0], p[1], map.cellFlags(p[0], p[1]) | cellflag::kInRoom);
    }
    return true;
}

HubCorridor::HubCorridor(GeneratorArea& area, int x, int y, int xext, int yext)
    : GeneratorRoom(area, x, y, xext, yext, nullptr, 0,
                    static_cast<std::int32_t>(RoomKind::HubCorridor)) {}

SideRoom::SideRoom(GeneratorArea& area, int x, int y, int xext, int yext, GeneratorRoom* parent,
                   int parentSide)
    : GeneratorRoom(area, x, y, xext, yext, parent, parentSide,
                    static_cast<std::int32_t>(RoomKind::Side)) {
    // markQuietZone compares openWalls with exactly 4 to recognise a closed room.
    openWalls = 4;
    unmergedWalls = 4;
}

bool SideRoom::carve() {
    if (!area_.carveRoom(x, y, xext, yext)) return false;
    state |= roomstate::kCarved;
    return true;
}

bool SideRoom::openToParent(int kind) {
    int o = 0;
    int n = 0;
    // Leaving here makes no draw and changes neither links nor counters.
    if (!sharedWallRun(o, n)) return false;
    // Any kind below 2 asks for a random one; the draw covers 2 to 8, each of the opening kinds.
    if (kind < 2) {
        int r = crt::rand() % 7;
        kind = r + 2;
    }
    GeneratorRoom* parent = links[parentIndex];
    parent->links[side::linkIndex(side::opposite(parentSide))] = this;

    bool alongY = parentSide == side::kLowX || parentSide == side::kHighX;
    // The wall's start on the shared line, on the high side only when the parent lies there. mark
    // then adds the run's offset along the wall.
    int wx = parentSide == side::kHighX ? x + xext : x;
    int wy = parentSide == side::kHighY ? y + yext : y;
    const std::uint16_t gap = alongY ? wallmark::kGapY : wallmark::kGapX;
    const std::uint16_t arch = alongY ? wallmark::kArchY : wallmark::kArchX;
    const std::uint16_t door = alongY ? wallmark::kDoorY : wallmark::kDoorX;
    auto mark = [&](int start, int end, std::uint16_t bits) {
        if (alongY)
            area_.markWallAlongY(wx, wy + o, start, end, bits, n);
        else
            area_.markWallAlongX(wx + o, wy, start, end, bits, n);
    };
    // Only gaps and removed walls lower the counters, on both rooms alike. Plain arches and doors
    // leave a side room counted as closed.
    auto open = [&](bool merged) {
        --openWalls;
        --parent->openWalls;
        if (merged) {
            --unmergedWalls;
            --parent->unmergedWalls;
        }
    };
    // For an even run this is the later of the two central cells: 4 gives 2, and 5 gives 2 as
    // well.
    const int middle = n / 2;
    switch (kind) {
        case opening::kMerged:
            // Bits 0 remove the wall instead of marking it.
            mark(0, n, 0);
            open(true);
            break;
        case opening::kGaps:
            mark(0, n, gap);
            open(false);
            break;
        case opening::kArches:
            mark(0, n, arch);
            break;
        case opening::kOneGap:
            mark(middle, middle + 1, gap);
            open(false);
            break;
        case opening::kOneDoor:
            mark(middle, middle + 1, door);
            break;
        case opening::kArchesGap:
            mark(0, n, arch);
            // Marks accumulate, so the middle cell carries both the arch and the gap.
            mark(middle, middle + 1, gap);
            open(false);
            break;
        case opening::kArchesDoor:
            mark(0, n, arch);
            mark(middle, middle + 1, door);
            break;
        default:
            break;
    }
    return true;
}
