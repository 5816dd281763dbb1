// Wall drawing never touches a protected cell; the first protected cell a carve meets ends it.
#include "dungeon/GeneratorArea.h"

#include "dungeon/GeneratorRoom.h"
#include "world/LevelMap.h"

// Turns room and wall requests into cell codes, wall marks and flags on the map, refusing blocks
// that do not fit the working rectangle. A carved room owns the cells from x to x + xext - 1,
// flagged as in a room; its low walls stand on its first column and row, its high walls one cell
// past the block. Those high wall cells get no flag, so a neighbour may later be placed over them
// and share the wall. The options byte is shared state that alters wall drawing while it is set.
GeneratorArea::GeneratorArea(LevelMap& map, int xMin, int xLimit, int yMin, int yLimit)
    : map_(map), xMin_(xMin), xLimit_(xLimit), yMin_(yMin), yLimit_(yLimit) {}

bool GeneratorArea::isProtected(int x, int y) const {
    return (map_.cellFlags(x, y) & cellflag::kProtected) != 0;
}

// Resets the whole map, not just the working rectangle. Protection flags go too, and with all
// flags 0 isFree afterwards depends on the bounds alone.
void GeneratorArea::clearCells() {
    for (int x = 0; x < map_.width(); ++x) {
        for (int y = 0; y < map_.height(); ++y) {
            map_.setCellCode(x, y, cellcode::kOpen);
            map_.setWallMarks(x, y, wallmark::kSolid);
            map_.setCellFlags(x, y, 0);
            map_.setTile(x, y, 0);
        }
    }
}

template <typename Fn>
bool GeneratorArea::walk(int x, int y, int xext, int yext, Fn fn) {
    // The bounds test is strict, which leaves a column and a row for the high walls. With xLimit
    // 52, a block at x 40 with xext 11 passes because its high wall falls on 51.
    if (!contains(x, y, xext, yext)) return false;
    for (int i = x; i < x + xext; ++i) {
        for (int j = y; j < y + yext; ++j) {
            // Nothing is rolled back: cells visited before the protected one, column by column,
            // stay written.
            if (isProtected(i, j)) return false;
            fn(i, j);
        }
    }
    return true;
}

bool GeneratorArea::carve(int x, int y, int xext, int yext) {
    return walk(x, y, xext, yext, [this](int i, int j) {
        map_.setCellCode(i, j, cellcode::kOpen);
        // Clearing the solid mark is what lets sharedWallRun count these cells later.
        map_.setWallMarks(i, j, 0);
        map_.setCellFlags(i, j, map_.cellFlags(i, j) | cellflag::kInRoom);
    });
}

bool GeneratorArea::fillSolid(int x, int y, int xext, int yext) {
    return walk(x, y, xext, yext, [this](int i, int j) {
        map_.setCellCode(i, j, cellcode::kOpen);
        map_.setWallMarks(i, j, wallmark::kSolid);
    });
}

void GeneratorArea::applyOptions(int x, int y) {
    if (options & 1)
        map_.setWallMarks(x, y,
                          map_.wallMarks(x, y) & static_cast<std::uint16_t>(~wallmark::kSolid));
}

bool GeneratorArea::drawWallAlongY(int x, int yFrom, int yTo) {
    if (yFrom < yMin_ || x >= xLimit_ || yTo >= yLimit_) return false;
    // The end is exclusive, so yTo itself gets no wall.
    for (int y = yFrom; y < yTo; ++y) {
        if (isProtected(x, y)) continue;
        applyOptions(x, y);
        std::uint8_t code = map_.cellCode(x, y);
        // A wall across an existing one becomes a crossing. A second wall in the same direction
        // keeps its code but loses the solid mark, which shows that the wall is now shared.
        // Pillars and other codes stay as they are.
        if (code == cellcode::kOpen) {
            map_.setCellCode(x, y, cellcode::kWallY);
        } else if (code == cellcode::kWallX) {
            map_.setCellCode(x, y, cellcode::kCrossing);
        } else if (code == cellcode::kWallY) {
            map_.setWallMarks(x, y,
                              map_.wallMarks(x, y) & static_cast<std::uint16_t>(~wallmark::kSolid));
        }
    }
    return true;
}

bool GeneratorArea::drawWallAlongX(int y, int xFrom, int xTo) {
    if (y < yMin_ || y >= yLimit_ || xTo >= xLimit_) return false;
    for (int x = xFrom; x < xTo; ++x) {
        if (isProtected(x, y)) continue;
        applyOptions(x, y);
        std::uint8_t code = map_.cellCode(x, y);
        if (code == cellcode::kOpen) {
            map_.setCellCode(x, y, cellcode::kWallX);
        } else if (code == cellcode::kWallY) {
            map_.setCellCode(x, y, cellcode::kCrossing);
        } else if (code == cellcode::kWallX) {
            map_.setWallMarks(x, y,
                              map_.wallMarks(x, y) & static_cast<std::uint16_t>(~wallmark::kSolid));
        }
    }
    return true;
}

bool GeneratorArea::markWallAlongY(int x, int y, int start, int end, std::uint16_t bits,
                                   int length) {
    if (x < xMin_ || y < yMin_ || x >= xLimit_ || y + length >= yLimit_ || start > length ||
        end > length)
        return false;
    // start and end count from y, while length serves only the bounds check. With y 10, start 2,
    // end 3 and length 5, only cell 12 is marked.
    for (int j = y + start; j < y + end; ++j) {
        if (isProtected(x, j)) continue;
        applyOptions(x, j);
        // Nonzero bits are added to the marks already there, so several openings can combine on
        // one cell. Zero bits take away only the wall along y: a crossing keeps its wall along x.
        if (bits != 0) {
            map_.setWallMarks(x, j, map_.wallMarks(x, j) | bits);
        } else if (map_.cellCode(x, j) == cellcode::kWallY) {
            map_.setCellCode(x, j, cellcode::kOpen);
        } else if (map_.cellCode(x, j) == cellcode::kCrossing) {
            map_.setCellCode(x, j, cellcode::kWallX);
        }
    }
    return true;
}

bool GeneratorArea::markWallAlongX(int x, int y, int start, int end, std::uint16_t bits,
                                   int length) {
    if (x < xMin_ || y < yMin_ || y >= yLimit_ || x + length >= xLimit_ || start > length ||
        end > length)
        return false;
    for (int i = x + start; i < x + end; ++i) {
        if (isProtected(i, y)) continue;
        applyOptions(i, y);
        if (bits != 0) {
            map_.setWallMarks(i, y, map_.wallMarks(i, y) | bits);
        } else if (map_.cellCode(i, y) == cellcode::kWallX) {
            map_.setCellCode(i, y, cellcode::kOpen);
        } else if (map_.cellCode(i, y) == cellcode::kCrossing) {
            map_.setCellCode(i, y, cellcode::kWallY);
        }
    }
    return true;
}

bool GeneratorArea::isFree(int x, int y, int xext, int yext) const {
    if (!contains(x, y, xext, yext)) return false;
    for (int i = x; i < x + xext; ++i)
        for (int j = y; j < y + yext; ++j)
            if (map_.cellFlags(i, j) != 0) return false;
    return true;
}

bool GeneratorArea::isGrowthStripFree(const GeneratorRoom& room, int side) const {
    if (!contains(room.x, room.y, room.xext, room.yext)) return false;
    // A strip is the line of cells the room would take in next. For x 10 and xext 5 the low strip
    // is column 9 and the high one column 16, since 15 is already the room's own high wall.
    auto clear = [this](int i, int j) { return map_.cellFlags(i, j) == 0; };
    switch (side) {
        case side::kLowX:
            for (int j = room.y; j <= room.y + room.yext; ++j)
                if (!clear(room.x - 1, j)) return false;
            return true;
        case side::kHighX:
            for (int j = room.y; j <= room.y + room.yext; ++j)
                if (!clear(room.x + room.xext + 1, j)) return false;
            return true;
        case side::kLowY:
            for (int i = room.x; i <= room.x + room.xext; ++i)
                if (!clear(i, room.y - 1)) return false;
            return true;
        case side::kHighY:
            // This strip stops one cell short of the other three.
            for (int i = room.x; i < room.x + room.xext; ++i)
                if (!clear(i, room.y + room.yext + 1)) return false;
            return true;
        default:
            return false;
    }
}

bool GeneratorArea::carveRoom(int x, int y, int xext, int yext) {
    if (!carve(x, y, xext, yext)) return false;
    options |= 1;
    bool ok = x >= xMin_ && drawWallAlongY(x, y, y + yext) && drawWallAlongX(y, x, x + xext);
    // The bit is cleared before the result is checked, so a failed wall cannot leave it set for
    // later drawing.
    options &= static_cast<std::uint8_t>(~1u);
    if (!ok) return false;
    return x + xext >= xMin_ && drawWallAlongY(x + xext, y, y + yext) && x >= xMin_ &&
           drawWallAlongX(y + yext, x, x + xext);
}
