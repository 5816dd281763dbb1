// Tiles from cell codes: a first sweep finds the ends of walls and the floor beside them, a
// second one picks each unfixed cell's tile, with small fixes to its north and west
// neighbours at doors, gaps and arches.
#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"

namespace celltiles {

// Turns cell codes and wall marks into tile numbers. decorateCells runs two sweeps: markWallEnds
// rewrites codes inside the area's limits, then chooseTiles picks a tile across the whole map for
// cells with marks below kFixed. At doors, gaps and arches the second sweep calls fix methods,
// which overwrite free neighbours it has already visited. Random picks share the crt::rand
// sequence, so the scan order, x outside and y inside, decides which cell gets which draw.
std::uint16_t randomFloorTile() {
    static const std::uint16_t kRare[8] = {104, 105, 106, 133, 134, 135, 136, 137};
    int r = crt::rand() % 65;
    // Values 0 to 7 pick one rare tile each, 8 to 10 pick 138, and the other 54 of 65 go on to a
    // second draw, which gives 13 for half its values. A cell therefore uses one or two random
    // numbers.
    if (r < 8) return kRare[r];
    if (r <= 10) return 138;
    int s = crt::rand() % 4;
    return s == 0 ? 162 : s == 1 ? 163 : 13;
}

// Ten of the 58 values give one listed tile each, the other 48 give 2. The bound in r < 10 must
// match the array's length.
std::uint16_t randomWallTileY() {
    static const std::uint16_t kRare[10] = {97, 98, 99, 108, 110, 112, 114, 115, 116, 117};
    int r = crt::rand() % 58;
    return r < 10 ? kRare[r] : 2;
}

std::uint16_t randomWallTileX() {
    static const std::uint16_t kRare[8] = {100, 101, 107, 109, 111, 113, 122, 124};
    int r = crt::rand() % 45;
    return r < 8 ? kRare[r] : 1;
}

}  // namespace celltiles

namespace {

using namespace wallmark;

// Works in place on the area's map through references, so the area must outlive it. The first
// sweep uses the area's limits, the second the map's full size.
class Decorator {
  public:
    explicit Decorator(GeneratorArea& area) : area_(area), map_(area.map()) {}

    void markWallEnds();
    void chooseTiles();

  private:
    std::uint8_t code(int x, int y) const { return map_.cellCode(x, y); }
    std::uint16_t marks(int x, int y) const { return map_.wallMarks(x, y); }
    bool solid(int x, int y) const { return (marks(x, y) & kSolid) != 0; }
    // Protection shields a cell from its neighbours' fixes; chooseTiles does not consult it for
    // the cell's own tile.
    bool isFree(int x, int y) const { return !(map_.cellFlags(x, y) & cellflag::kProtected); }
    void protect(int x, int y) {
        map_.setCellFlags(x, y, map_.cellFlags(x, y) | cellflag::kProtected);
    }
    void becomeFloorByEnd(int x, int y) {
        map_.setCellCode(x, y, cellcode::kFloorByEnd);
        protect(x, y);
    }
    // The cell's own tile, written even when the first sweep protected it.
    void own(int x, int y, std::uint16_t tile) { map_.setTile(x, y, tile); }
    // Fixes write only free cells.
    void put(int x, int y, std::uint16_t tile) {
        if (isFree(x, y)) map_.setTile(x, y, tile);
    }

    void fixX(int x, int y);
    void fixY(int x, int y);
    void fixArchAtNorth(int x, int y);
    void fixArchY(int x, int y);
    void crossing(int x, int y);
    void floorByEnd(int x, int y);

    GeneratorArea& area_;
    LevelMap& map_;
};

// Walks x and y upward, so west and north neighbours are settled when a cell looks at them. In a
// non-solid x run from 5 to 8 with open cells around it, cell 5 becomes kEndX, 6 to 8 stay kWallX,
// and open cell 9 becomes kFloorByEnd.
void Decorator::markWallEnds() {
    for (int x = area_.xMin(); x < area_.xLimit(); ++x) {
        for (int y = area_.yMin(); y < area_.yLimit(); ++y) {
            switch (code(x, y)) {
                case cellcode::kOpen:
                    // Both neighbours have had their own visit, so a wall that has become an end
                    // or a crossing no longer matches. This floor is not protected, unlike that of
                    // becomeFloorByEnd.
                    if (solid(x, y) && code(x - 1, y) == cellcode::kWallX &&
                        code(x, y - 1) == cellcode::kWallY)
                        map_.setCellCode(x, y, cellcode::kFloorByEnd);
                    break;
                case cellcode::kWallX: {
                    std::uint8_t w = code(x - 1, y);
                    if (w != cellcode::kWallX && w != cellcode::kEndX && w != cellcode::kCrossing) {
                        // The first cell of a run becomes a crossing instead of an end only when
                        // it is solid and neither its west nor its north neighbour is.
                        if (!solid(x, y) || solid(x - 1, y) || solid(x, y - 1)) {
                            map_.setCellCode(x, y, cellcode::kEndX);
                        } else {
                            map_.setCellCode(x, y, cellcode::kCrossing);
                            protect(x, y);
                            break;
                        }
                    }
                    // Also reached by a cell just turned into kEndX, so a wall one cell long gets
                    // both an end and the floor beside it.
                    if (code(x + 1, y) == cellcode::kOpen) becomeFloorByEnd(x + 1, y);
                    break;
                }
                case cellcode::kWallY: {
                    std::uint8_t n = code(x, y - 1);
                    if (n != cellcode::kWallY && n != cellcode::kEndY && n != cellcode::kCrossing) {
                        if (!solid(x, y) || solid(x - 1, y) || solid(x, y - 1)) {
                            map_.setCellCode(x, y, cellcode::kEndY);
                        } else {
                            map_.setCellCode(x, y, cellcode::kCrossing);
                            protect(x, y);
                            break;
                        }
                    }
                    if (code(x, y + 1) == cellcode::kOpen) becomeFloorByEnd(x, y + 1);
                    break;
                }
                // Takes crossings that were there before the sweep reached them. Unlike the wall
                // cases, it leaves solid open neighbours alone.
                case cellcode::kCrossing:
                    if (code(x, y + 1) == cellcode::kOpen && !solid(x, y + 1))
                        becomeFloorByEnd(x, y + 1);
                    if (code(x + 1, y) == cellcode::kOpen && !solid(x + 1, y))
                        becomeFloorByEnd(x + 1, y);
                    break;
                default:
                    break;
            }
        }
    }
}

// Must follow the write of the cell's own tile, since 147 replaces that tile when the cell is free
// and a y gap lies to the east.
void Decorator::fixX(int x, int y) {
    if (marks(x + 1, y) & kGapY) put(x, y, 147);
    if (isFree(x, y - 1)) {
        // An open north cell takes 139. A y wall there takes 148 only when it has no marks at all,
        // so one with its own door or gap keeps its tile.
        if (code(x, y - 1) == cellcode::kOpen)
            put(x, y - 1, 139);
        else if (code(x, y - 1) == cellcode::kWallY && marks(x, y - 1) == 0)
            put(x, y - 1, 148);
    }
}

// Patches the west cell, plus the north-west one at a crossing or the cell itself in a y wall.
void Decorator::fixY(int x, int y) {
    if (isFree(x - 1, y)) {
        if (code(x - 1, y) == cellcode::kWallX && marks(x - 1, y) == 0)
            put(x - 1, y, 146);
        else if (code(x - 1, y) == cellcode::kOpen)
            put(x - 1, y, 140);
    }
    if (code(x, y) == cellcode::kCrossing && isFree(x - 1, y - 1) &&
        code(x - 1, y - 1) == cellcode::kOpen && !solid(x - 1, y - 1))
        put(x - 1, y - 1, 152);
    // Replaces the tile chooseTiles has just written, so that write must come first. If the south
    // cell has both kinds of mark, 153 is written last and stays.
    if (code(x, y) == cellcode::kWallY && isFree(x, y)) {
        if (marks(x, y + 1) & (kDoorX | kGapX)) put(x, y, 149);
        if (marks(x, y + 1) & kArchX) put(x, y, 153);
    }
    // Looks at the south-west cell but writes the west one, over any 146 or 140 set above.
    if (isFree(x - 1, y + 1) && code(x - 1, y + 1) == cellcode::kWallX &&
        (marks(x - 1, y + 1) & (kDoorX | kGapX | kArchX)))
        put(x - 1, y, 150);
}

void Decorator::fixArchAtNorth(int x, int y) {
    if (!isFree(x, y - 1)) return;
    if (code(x, y - 1) == cellcode::kOpen)
        put(x, y - 1, 141);
    else if (code(x, y - 1) == cellcode::kWallY && marks(x, y - 1) == 0)
        put(x, y - 1, 154);
}

void Decorator::fixArchY(int x, int y) {
    if (!isFree(x - 1, y)) return;
    if (code(x - 1, y) == cellcode::kOpen)
        put(x - 1, y, 140);
    else if (code(x - 1, y) == cellcode::kWallX && marks(x - 1, y) == 0)
        put(x - 1, y, 146);
}

// Selects by the y mark first, in the order gap, door, arch, special, none, then by the x mark in
// the same order. A cell with kDoorY and kGapX gets fixY, tile 42, then fixX; one with no marks
// gets 4. Under kArchY, kSpecialX makes no difference.
void Decorator::crossing(int x, int y) {
    const std::uint16_t m = marks(x, y);
    const bool g = m & kGapX;
    const bool d = m & kDoorX;
    const bool a = m & kArchX;
    if (m & kGapY) {
        fixY(x, y);
        if (g) {
            // Uses own because crossings made by markWallEnds are protected and put would skip
            // them. fixX comes after it, as it may give a free crossing 147.
            own(x, y, 5);
            fixX(x, y);
        } else if (d) {
            own(x, y, 40);
            fixX(x, y);
        } else if (!a) {
            own(x, y, (m & kSpecialX) ? 161 : 10);
        } else {
            fixArchAtNorth(x, y);
            own(x, y, 38);
        }
    } else if (m & kDoorY) {
        fixY(x, y);
        if (g) {
            own(x, y, 42);
            fixX(x, y);
        } else if (!d) {
            if (!a) {
                own(x, y, (m & kSpecialX) ? 165 : 43);
            } else {
                fixArchAtNorth(x, y);
                own(x, y, 39);
            }
        } else {
            own(x, y, 28);
            fixX(x, y);
        }
    } else if (!(m & kArchY)) {
        if (m & kSpecialY) {
            if (g) {
                own(x, y, 159);
                fixX(x, y);
            } else if (d) {
                own(x, y, 164);
                fixX(x, y);
            } else if (!a) {
                own(x, y, (m & kSpecialX) ? 82 : 158);
            } else {
                own(x, y, 158);
                fixArchAtNorth(x, y);
            }
        } else if (!g && !d) {
            if (!a) {
                own(x, y, (m & kSpecialX) ? 160 : 4);
            } else {
                own(x, y, 37);
                fixArchAtNorth(x, y);
            }
        } else {
            own(x, y, g ? 14 : 41);
            fixX(x, y);
        }
    } else {
        fixArchY(x, y);
        if (!g && !d) {
            if (!a) {
                own(x, y, 27);
            } else {
                fixArchAtNorth(x, y);
                own(x, y, 29);
            }
        } else {
            own(x, y, g ? 44 : 34);
            fixX(x, y);
        }
    }
}

void Decorator::floorByEnd(int x, int y) {
    const std::uint16_t n = marks(x, y - 1);
    const std::uint16_t w = marks(x - 1, y);
    // Codes are compared as numbers, so the order of the cellcode values matters. With both
    // neighbours at 2 or more, kSpecialY to the north and kSpecialX to the west together give 81,
    // the first alone 17, the second alone 16, neither 3.
    if (code(x, y - 1) > 1) {
        if (code(x - 1, y) < 2)
            map_.setTile(x, y, (n & kSpecialY) ? 87 : 17);
        else if ((n & kSpecialY) && !(w & kSpecialX))
            map_.setTile(x, y, 17);
        else if (n & kSpecialY)
            map_.setTile(x, y, 81);
        else
            map_.setTile(x, y, (w & kSpecialX) ? 16 : 3);
    } else if (code(x - 1, y) >= 2) {
        map_.setTile(x, y, (n & kSpecialX) ? 86 : 16);
    } else if (map_.tile(x, y) == 0) {
        // Open on both sides: plain floor rather than no tile.
        map_.setTile(x, y, 13);
    }
}

void Decorator::chooseTiles() {
    for (int x = 0; x < map_.width(); ++x) {
        for (int y = 0; y < map_.height(); ++y) {
            const std::uint16_t m = marks(x, y);
            // A numeric threshold, not a bit test: marks of kFixed or more leave the tile as it
            // is. A neighbour's put can still change it unless the cell is also protected.
            if (m >= kFixed) continue;
            const bool s = (m & kSolid) != 0;
            switch (code(x, y)) {
                case cellcode::kOpen:
                    map_.setTile(x, y, s ? 203 : celltiles::randomFloorTile());
                    break;
                case cellcode::kPillar:
                    map_.setTile(x, y, 15);
                    if (isFree(x, y - 1) && code(x, y - 1) == cellcode::kOpen) put(x, y - 1, 142);
                    if (isFree(x - 1, y - 1) && code(x - 1, y - 1) == cellcode::kOpen)
                        put(x - 1, y - 1, 145);
                    break;
                case cellcode::kWallX:
                    if (s) {
                        map_.setTile(x, y, 199);
                    } else if (m & kGapX) {
                        // Three of the 20 values give a variant, the other 17 give 11; fixX may
                        // then put 147 over it.
                        int r = crt::rand() % 20;
                        map_.setTile(x, y, r == 0 ? 102 : r == 1 ? 121 : r == 2 ? 123 : 11);
                        fixX(x, y);
                    } else if (m & kDoorX) {
                        map_.setTile(x, y, 25);
                        fixX(x, y);
                    } else if (m & kArchX) {
                        map_.setTile(x, y, 35);
                        fixArchAtNorth(x, y);
                    } else if (m & kSpecialX) {
                        map_.setTile(x, y, 79);
                    } else {
                        map_.setTile(x, y, celltiles::randomWallTileX());
                    }
                    break;
                case cellcode::kWallY:
                    if (s) {
                        map_.setTile(x, y, 200);
                    } else if (m & kGapY) {
                        int r = crt::rand() % 10;
                        map_.setTile(x, y, r == 0 ? 118 : 12);
                        fixY(x, y);
                    } else if (m & kDoorY) {
                        map_.setTile(x, y, 26);
                        fixY(x, y);
                    } else if (m & kArchY) {
                        map_.setTile(x, y, 36);
                        fixArchY(x, y);
                    } else if (m & kSpecialY) {
                        map_.setTile(x, y, 80);
                    } else {
                        map_.setTile(x, y, celltiles::randomWallTileY());
                    }
                    break;
                case cellcode::kEndX:
                    if (s) {
                        map_.setTile(x, y, 204);
                        break;
                    }
                    // When a cell carries several marks, gap outranks door, door outranks arch,
                    // and arch outranks special.
                    map_.setTile(x, y,
                                 (m & kGapX)       ? 8
                                 : (m & kDoorX)    ? 30
                                 : (m & kArchX)    ? 32
                                 : (m & kSpecialX) ? 84
                                                   : 6);
                    if (isFree(x, y - 1) && code(x, y - 1) == cellcode::kOpen) {
                        std::uint16_t n = marks(x, y - 1);
                        if (n & (kDoorX | kGapX)) put(x, y - 1, 151);
                        if (n & kArchX) put(x, y - 1, 141);
                    }
                    break;
                case cellcode::kEndY:
                    if (s) {
                        map_.setTile(x, y, 205);
                        break;
                    }
                    map_.setTile(x, y,
                                 (m & kGapY)       ? 9
                                 : (m & kDoorY)    ? 31
                                 : (m & kArchY)    ? 33
                                 : (m & kSpecialY) ? 85
                                                   : 7);
                    if (isFree(x, y - 1) && code(x, y - 1) == cellcode::kOpen) put(x, y - 1, 142);
                    if (isFree(x - 1, y - 1) && code(x - 1, y - 1) == cellcode::kOpen)
                        put(x - 1, y - 1, 145);
                    break;
                case cellcode::kCrossing:
                    if (s)
                        map_.setTile(x, y, 202);
                    else
                        crossing(x, y);
                    break;
                case cellcode::kFloorByEnd:
                    if (s)
                        map_.setTile(x, y, 201);
                    else
                        floorByEnd(x, y);
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace

// The sweeps cannot be swapped: chooseTiles depends on the codes and the protection that
// markWallEnds writes.
void DungeonGenerator::decorateCells() {
    Decorator decorator(area());
    decorator.markWallEnds();
    decorator.chooseTiles();
}
