// Objects, items and monster slots of one room. Every filler writes only on free floor unless
// it says otherwise, and every draw follows the walk order, so one seed furnishes alike.
#include "dungeon/RoomContents.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "common/Random.h"
#include "dungeon/DoorsAndLevers.h"
#include "dungeon/GeneratorArea.h"
#include "dungeon/GeneratorRoom.h"
#include "dungeon/MonsterPlan.h"
#include "dungeon/RoomFillContext.h"
#include "world/Entity.h"
#include "world/LevelMap.h"
#include "world/RandomBag.h"

namespace contents {
namespace {

// Furnishes one room with objects and items and offers its half-cells to the monster placement.
// The fillers share the helpers for testing and writing half-cells, and each one that seeds
// monsters does so after its furniture is written. Special rooms offer to the dense list, ordinary
// rooms to the other, and placeMonsters later spends the two under separate budgets.
// fillNarrowRoom and fillRandomSpecial choose among the fillers, and a library or shrine without a
// usable wall becomes a centrepiece room. The map in the context is the shared state: half-cells,
// cell flags and tiles written by one step steer the next.
constexpr int kDenseList = 1, kOrdinaryList = 2;

bool isFree(const RoomFillContext& c, int hx, int hy) {
    return c.map.halfCell(hx, hy) == halfcell::kFloor;
}

// Writes without looking at the half-cell, so the caller has to test it first where that matters.
void object(RoomFillContext& c, int hx, int hy, int type, int a = 0, int b = 0) {
    c.map.addSpawnShort(kObjectKind, hx, hy, type, a, b);
}

void objectIfFree(RoomFillContext& c, int hx, int hy, int type, int a = 0, int b = 0) {
    if (isFree(c, hx, hy)) object(c, hx, hy, type, a, b);
}

void item(RoomFillContext& c, int hx, int hy, int type) {
    c.map.addSpawnShort(kItemKind, hx, hy, type, 0, 0);
}

// Which of the room's low walls a library or shrine stands against.
enum class Wall { None, Column, Row };

// A wall qualifies when the room is more than 2 cells long along it and its middle cell has no
// door or gap mark. A draw is spent only when both walls qualify.
Wall chooseWall(const RoomFillContext& c, const GeneratorRoom& r) {
    const int midX = r.x + middleOf(r.xext);
    const int midY = r.y + middleOf(r.yext);
    bool column =
        r.yext > 2 && !(c.map.wallMarks(r.x, midY) & (wallmark::kDoorY | wallmark::kGapY));
    bool row = r.xext > 2 && !(c.map.wallMarks(midX, r.y) & (wallmark::kDoorX | wallmark::kGapX));
    if (column && row) return crt::rand() % 2 ? Wall::Row : Wall::Column;
    return column ? Wall::Column : row ? Wall::Row : Wall::None;
}

// The centre piece against a wall, flanked by two objects 16.
void placeAgainstWall(RoomFillContext& c, const GeneratorRoom& r, Wall wall, int rowType,
                      int columnType) {
    const int midX = r.x + middleOf(r.xext);
    const int midY = r.y + middleOf(r.yext);
    // Wall::None would be treated as a column, so callers turn it away beforehand. For a row with
    // midX 7 and r.y 4 the centre piece stands at (15, 9) and its flanks at (14, 9) and (16, 9).
    if (wall == Wall::Row) {
        objectIfFree(c, 2 * midX + 1, 2 * r.y + 1, rowType, 0, 0);
        objectIfFree(c, 2 * midX, 2 * r.y + 1, 16);
        objectIfFree(c, 2 * midX + 2, 2 * r.y + 1, 16);
    } else {
        // The first parameter is 1 against a column and 0 against a row.
        objectIfFree(c, 2 * r.x + 1, 2 * midY + 1, columnType, 1, 0);
        objectIfFree(c, 2 * r.x + 1, 2 * midY + 2, 16);
        objectIfFree(c, 2 * r.x + 1, 2 * midY, 16);
    }
}

void seed(RoomFillContext& c, const GeneratorRoom& r, int density, const std::int32_t* t, int n,
          int list) {
    monsterplan::seedMonsterSlots(c, r, density, t, n, list);
}

// The half-cells of the room past its first half column and row.
template <typename Fn>
void forInnerHalfCells(const GeneratorRoom& r, Fn fn) {
    // A room with x 5 and xext 3 gives hx from 11 to 15. The y loop is the inner one, and that
    // order fixes which half-cell gets which draw.
    for (int hx = 2 * r.x + 1; hx <= 2 * r.x + 2 * r.xext - 1; ++hx)
        for (int hy = 2 * r.y + 1; hy <= 2 * r.y + 2 * r.yext - 1; ++hy) fn(hx, hy);
}

// An empty list returns -1 without a draw; a list of one still spends a draw in the shuffle.
int lastOfShuffled(std::vector<std::int32_t>& indexes) {
    if (indexes.empty()) return -1;
    monsterplan::shuffleInts(indexes);
    return indexes.back();
}

// Returns a position in types, not the type itself. For types 50, 3, 12 and the range 0 to 14 the
// matches are positions 1 and 2, and one of them comes back; -1 means no match.
int findTypeIn(const std::int32_t* types, int count, int low, int high) {
    std::vector<std::int32_t> indexes;
    for (int i = 0; i < count; ++i)
        if (types[i] >= low && types[i] <= high) indexes.push_back(i);
    return lastOfShuffled(indexes);
}

}  // namespace

int findTypeInRange0to14(const std::int32_t* types, int count) {
    return findTypeIn(types, count, 0, 14);
}

int findTypeInRange42to49(const std::int32_t* types, int count) {
    return findTypeIn(types, count, 42, 49);
}

// Stairs block the room wherever they are, while a protected cell counts only past the first
// column and row.
bool hasBlockedInterior(const RoomFillContext& c, const GeneratorRoom& r) {
    for (int x = r.x; x < r.x + r.xext; ++x) {
        for (int y = r.y; y < r.y + r.yext; ++y) {
            std::uint16_t flags = c.map.cellFlags(x, y);
            if (flags & cellflag::kStairs) return true;
            if (x != r.x && y != r.y && (flags & cellflag::kProtected)) return true;
        }
    }
    return false;
}

bool isClearForBarrel(const RoomFillContext& c, int x, int y) {
    if (c.map.cellCode(x, y) != cellcode::kOpen || c.map.cellCode(x + 1, y) != cellcode::kOpen)
        return false;
    if (c.map.cellFlags(x, y) & cellflag::kProtected) return false;
    // The block is 5 by 4 half-cells: for cell (5, 7) hx runs from 9 to 13 and hy from 13 to 16.
    // It leaves a margin around (10, 14) and (11, 14), the two half-cells fillOrdinaryRoom uses.
    for (int hx = 2 * x - 1; hx <= 2 * x + 3; ++hx)
        for (int hy = 2 * y - 1; hy <= 2 * y + 2; ++hy)
            if (!isFree(c, hx, hy)) return false;
    return true;
}

// False means the room was furnished as a centrepiece room instead, not that it was left empty.
bool fillLibrary(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    Wall wall = chooseWall(c, r);
    if (wall == Wall::None) {
        fillCentrepieceRoom(c, r, t, n);
        return false;
    }
    placeAgainstWall(c, r, wall, 6, 6);
    // The objects stand on every second half-cell, shifted by one away from the chosen wall. With
    // r.x 4 and xext 5 a column wall, whose piece is at hx 9, gives 11, 13 and 15; a row wall
    // gives 10, 12, 14 and 16.
    const int dx = wall == Wall::Column ? 1 : 0;
    const int dy = wall == Wall::Row ? 1 : 0;
    for (int i = 0; i < r.xext - dx - 1; ++i) {
        const int hx = 2 * (r.x + 1) + dx + 2 * i;
        for (int j = 0; j < r.yext - dy - 1; ++j) {
            const int hy = 2 * (r.y + 1) + dy + 2 * j;
            if (!isFree(c, hx, hy)) continue;
            // The draws are separate statements because C++ does not fix the order in which
            // arguments are evaluated; a is drawn first although it is passed last.
            int a = crt::rand() % 4;
            int b = crt::rand() % 2;
            object(c, hx, hy, 11, b, a);
        }
    }
    seed(c, r, 1, t, n, kDenseList);
    return true;
}

bool fillShrineRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    Wall wall = chooseWall(c, r);
    if (wall == Wall::None) {
        fillCentrepieceRoom(c, r, t, n);
        return false;
    }
    // The type depends on the wall, 38 for a row and 49 for a column. As in fillLibrary, false
    // reports the fallback.
    placeAgainstWall(c, r, wall, 38, 49);
    seed(c, r, 3, t, n, kDenseList);
    return true;
}

bool fillCentrepieceRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    const int hx0 = 2 * (r.x + centreOf(r.xext)) - (r.xext < 3 ? 1 : 0);
    const int hy0 = 2 * (r.y + centreOf(r.yext)) - (r.yext < 3 ? 1 : 0);
    // Positions of the centre piece, the two books beside it and the candle behind it.
    int centre[2], book1[2], book2[2], candle[2];
    // The group lies along the longer axis, and a square room takes the y branch. With hx0 20, hy0
    // 10, xext 5 and yext 3 the books are at (20, 11) and (24, 11), the centre piece at (22, 11)
    // and the candle at (22, 10). At an extent of 3 or less the pieces stand side by side.
    if (r.yext < r.xext) {
        const bool wide = r.xext > 3;
        centre[0] = hx0 + (wide ? 2 : 1), centre[1] = hy0 + 1;
        book1[0] = hx0, book1[1] = hy0 + 1;
        book2[0] = hx0 + (wide ? 4 : 2), book2[1] = hy0 + 1;
        candle[0] = hx0 + (wide ? 2 : 1), candle[1] = hy0;
    } else {
        const bool tall = r.yext > 3;
        centre[0] = hx0 + 1, centre[1] = hy0 + (tall ? 2 : 1);
        book1[0] = hx0 + 1, book1[1] = hy0;
        book2[0] = hx0 + 1, book2[1] = hy0 + (tall ? 4 : 2);
        candle[0] = hx0, candle[1] = hy0 + (tall ? 2 : 1);
    }
    objectIfFree(c, centre[0], centre[1], 51);
    for (const int* book : {book1, book2}) {
        // A book whose place is taken spends no draws, so the state of the floor also affects
        // later results.
        if (!isFree(c, book[0], book[1])) continue;
        int a = crt::rand() % 2;
        int b = crt::rand() % 2;
        object(c, book[0], book[1], 11, b, a);
    }
    if (r.xext > 2 && r.yext > 2 && isFree(c, candle[0], candle[1])) {
        int a = crt::rand() % 3;
        object(c, candle[0], candle[1], 3, a, 0);
    }
    seed(c, r, 1, t, n, kDenseList);
    return true;
}

bool fillFountainRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n,
                      int fountainType) {
    // An extent below 3 uses the room's second cell instead of middleOf. If that spot is not open
    // and free the fountain is left out, yet monsters are seeded and the result is still true.
    const int cx = r.xext < 3 ? r.x + 1 : r.x + middleOf(r.xext);
    const int cy = r.yext < 3 ? r.y + 1 : r.y + middleOf(r.yext);
    if (c.map.cellCode(cx, cy) == cellcode::kOpen && isFree(c, 2 * cx + 1, 2 * cy + 1))
        object(c, 2 * cx + 1, 2 * cy + 1, fountainType);
    seed(c, r, 2, t, n, kDenseList);
    return true;
}

bool fillTreasureRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    forInnerHalfCells(r, [&](int hx, int hy) {
        if (!isFree(c, hx, hy)) return;
        // Both draws are made for each free half-cell, even when nothing comes of them. With a
        // below 3, b of 0 gives item 250, 1 to 6 item 249, 7 to 17 item 247, 18 to 69 item 25 and
        // 70 or more nothing. Otherwise b below 25 gives an object, 25 to 49 item 25 and the rest
        // nothing.
        int a = crt::rand() % 5;
        int b = crt::rand() % 128;
        if (a < 3) {
            if (b == 0)
                item(c, hx, hy, 250);
            else if (b <= 6)
                item(c, hx, hy, 249);
            else if (b <= 17)
                item(c, hx, hy, 247);
            else if (b <= 69)
                item(c, hx, hy, 25);
        } else if (b < 25) {
            int kind = crt::rand() % 8;
            object(c, hx, hy, 24, kind, 0);
        } else if (b < 50) {
            item(c, hx, hy, 25);
        }
    });
    seed(c, r, 2, t, n, kDenseList);
    return true;
}

bool fillBarrelRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    forInnerHalfCells(r, [&](int hx, int hy) {
        if (!isFree(c, hx, hy)) return;
        // A roll of 0 leaves a gap, 1 gives object 5, and 2 or 3 give object 4, which alone spends
        // the second draw for its explosive flag, set one time in five.
        int roll = crt::rand() % 4;
        if (roll == 1) {
            object(c, hx, hy, 5);
        } else if (roll >= 2) {
            int explosive = crt::rand() % 5 == 0 ? 1 : 0;
            object(c, hx, hy, 4, 0, explosive);
        }
    });
    seed(c, r, 4, t, n, kDenseList);
    return true;
}

bool fillChestRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    int hx = 2 * (r.x + centreOf(r.xext));
    int hy = 2 * (r.y + centreOf(r.yext));
    // Moves one half-cell along the longer axis; a square room moves in x.
    if (r.xext < r.yext)
        ++hy;
    else
        ++hx;
    if (isFree(c, hx, hy)) {
        int roll = crt::rand() % 5;
        // Rolls 0 to 2 become types 18 to 20, each with a further draw; 3 and 4 both give object
        // 58.
        if (roll <= 2) {
            int a = crt::rand() % 2;
            object(c, hx, hy, 18 + roll, a, 0);
        } else {
            object(c, hx, hy, 58, -1, 0);  // 0xFFFF as a 16-bit parameter
        }
    }
    seed(c, r, 4, t, n, kDenseList);
    return true;
}

// Uses no random draws and offers no monster slots. A room of 4 by 3 cells has 3 by 2 places for
// the object.
bool fillFlameRoom(RoomFillContext& c, const GeneratorRoom& r) {
    for (int cx = r.x + 1; cx < r.x + r.xext; ++cx)
        for (int cy = r.y + 1; cy < r.y + r.yext; ++cy) objectIfFree(c, 2 * cx, 2 * cy, 13);
    return true;
}

bool fillStoreRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    // This cannot loop back, since none of the fillers that fillRandomSpecial picks from calls
    // fillStoreRoom.
    if (r.xext <= 2 || r.yext <= 2) return fillRandomSpecial(c, r, t, n);
    for (int cx = r.x + 1; cx < r.x + r.xext; ++cx) {
        for (int cy = r.y + 1; cy < r.y + r.yext; ++cy) {
            // Only the outline of the cells past the first column and row is filled: a 5 by 5 room
            // has 16 such cells and 12 on the ring. At extent 3 by 3 all 4 are on it.
            bool ring =
                cx == r.x + 1 || cx == r.x + r.xext - 1 || cy == r.y + 1 || cy == r.y + r.yext - 1;
            if (!ring) continue;
            int roll = crt::rand() % 4;
            int a = crt::rand() % 2;
            // Written without a free-floor test, so whatever the half-cell already holds is not
            // considered.
            object(c, 2 * cx, 2 * cy, roll < 2 ? 2 : 65, a, 0);
        }
    }
    seed(c, r, 2, t, n, kDenseList);
    return true;
}

bool fillRandomSpecial(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    // The first four kinds have one chance in 8 each and the barrel room the other four. The
    // result is the chosen filler's own, so a library or shrine that fell back gives false.
    switch (crt::rand() % 8) {
        case 0:
            return fillLibrary(c, r, t, n);
        case 1:
            return fillShrineRoom(c, r, t, n);
        case 2:
            return fillChestRoom(c, r, t, n);
        case 3:
            return fillTreasureRoom(c, r, t, n);
        default:
            return fillBarrelRoom(c, r, t, n);
    }
}

void placePillarGroups(RoomFillContext& c, const GeneratorRoom& r) {
    LevelMap& map = c.map;
    auto clear = [&](int x, int y) {
        return map.cellCode(x, y) == cellcode::kOpen &&
               !(map.cellFlags(x, y) & cellflag::kProtected);
    };
    std::vector<std::pair<int, int>> placed;
    for (int cx = r.x + 2; cx <= r.x + r.xext - 1; ++cx) {
        for (int cy = r.y + 2; cy <= r.y + r.yext - 1; ++cy) {
            // Three of the six cells receive tiles; the other three, towards higher x and y, must
            // be clear too. Starting at offset 2 keeps cx - 1 and cy - 1 off the room's first
            // column and row.
            if (!(clear(cx, cy) && clear(cx, cy - 1) && clear(cx - 1, cy - 1) &&
                  clear(cx, cy + 1) && clear(cx + 1, cy) && clear(cx + 1, cy + 1)))
                continue;
            // This draw comes before the spacing test, so a place too near another group still
            // uses one up.
            if (crt::rand() % 4 != 0) continue;
            bool apart = true;
            for (const auto& p : placed)
                if (std::max(std::abs(p.first - cx), std::abs(p.second - cy)) < 3) apart = false;
            if (!apart) continue;
            map.setTile(cx, cy, 128);
            map.setTile(cx, cy - 1, 130);
            map.setTile(cx - 1, cy - 1, 129);
            // The protected flag makes later tests in this walk and the furnishing in
            // fillOrdinaryRoom pass over the three cells.
            for (const auto& p : {std::pair<int, int>{cx, cy}, {cx, cy - 1}, {cx - 1, cy - 1}})
                map.setCellFlags(p.first, p.second,
                                 map.cellFlags(p.first, p.second) | cellflag::kProtected);
            map.setHalfCell(2 * cx, 2 * cy, halfcell::kNothing);
            placed.emplace_back(cx, cy);
        }
    }
}

void placeClutter(RoomFillContext& c, int hx, int hy, int n) {
    auto pack = [](int x, int y) {
        return RandomBag::pack(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
    };
    auto nearDoor = [&](int x, int y) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (c.map.wallMarks(x / 2 + i, y / 2 + j) & (wallmark::kDoorX | wallmark::kDoorY))
                    return true;
        return false;
    };
    RandomBag bag;
    bag.push(pack(hx, hy));
    // The cluster grows from half-cells already furnished, since only those push their neighbours.
    // If the starting half-cell is taken or near a door, the bag runs empty at once and nothing is
    // placed.
    while (bag.count() > 0 && n > 0) {
        std::uint32_t h = bag.pop();
        // Coordinates wrapped below 0 read as outside the map.
        const int x = RandomBag::unpackX(h);
        const int y = RandomBag::unpackY(h);
        // Tested when popped, because several members may have pushed the same half-cell. A
        // refused one does not use up n.
        if (!isFree(c, x, y) || nearDoor(x, y)) continue;
        --n;
        // Drawn for every object, though only type 4 uses it, so each member costs the same two
        // draws besides the bag's.
        bool explosive = crt::rand() % 5 == 0;
        int type = crt::rand() % 8 == 0 ? 5 : 4;
        object(c, x, y, type, 0, type == 4 && explosive ? 1 : 0);
        static const int kNeighbours[8][2] = {{1, -1}, {-1, 1}, {1, 1},  {-1, -1},
                                              {0, 1},  {1, 0},  {0, -1}, {-1, 0}};
        for (const auto& d : kNeighbours) bag.push(pack(x + d[0], y + d[1]));
    }
}

bool fillOrdinaryRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n) {
    // Pillars must come first: the loop below skips the cells they protect, and furniture put down
    // earlier could end up under their tiles.
    placePillarGroups(c, r);
    LevelMap& map = c.map;
    for (int cx = r.x; cx < r.x + r.xext; ++cx) {
        for (int cy = r.y; cy < r.y + r.yext; ++cy) {
            const int hx = 2 * cx;
            const int hy = 2 * cy;
            if (!isFree(c, hx, hy) || map.cellCode(cx, cy) != cellcode::kOpen ||
                (map.cellFlags(cx, cy) & cellflag::kProtected))
                continue;
            // One roll in 1000 decides a cell: 0 to 39 a chest, 40 to 119 object 50, 120 to 123
            // item 247, 124 to 179 clutter, and from 180 nothing.
            const int roll = crt::rand() % 1000;
            if (roll < 40) {
                int link = doors::chestLink(c, hx, hy);
                int type = 18 + crt::rand() % 3;
                int a = crt::rand() % 2;
                map.addSpawn(kObjectKind, hx, hy, type, a, 0, link, 0);
            } else if (roll < 120) {
                // If the surroundings are not clear the roll is spent and the cell stays empty.
                if (isClearForBarrel(c, cx, cy)) {
                    int explosive = crt::rand() % 5 == 0 ? 1 : 0;
                    object(c, hx + 1, hy, 50, 0, explosive);
                    // The object was written at hx + 1, so this half-cell is marked by hand to
                    // keep later furniture and monster slots off it.
                    map.setHalfCell(hx, hy, halfcell::kObject);
                }
            } else if (roll < 124) {
                item(c, hx, hy, 247);
            } else if (roll < 180) {
                int count = crt::rand() % 6 + 1;
                placeClutter(c, hx, hy, count);
            }
        }
    }
    seed(c, r, 2, t, n, kOrdinaryList);
    return true;
}

// The tests run in order: closed, unmerged, leaf, then the rest. With r at 30 a closed room
// becomes a shrine room, an unmerged leaf a barrel room and an unmerged room that is no leaf an
// ordinary one. The members of t are positions in types and are used unchecked, so a -1 from the
// type search must be replaced beforehand. Passing the address of one entry with count 1 fills the
// room with a single type. The fillers' results are ignored.
void fillNarrowRoom(RoomFillContext& context, const GeneratorRoom& room, int r,
                    const std::int32_t* types, int count, const NarrowTypes& t) {
    const bool closed = room.openWalls == 4;
    const bool unmerged = room.unmergedWalls == 4;
    const bool leaf = (room.state & roomstate::kLeaf) != 0;
    if (closed) {
        if (r <= 20)
            fillLibrary(context, room, &types[t.library], 1);
        else if (r <= 40)
            fillShrineRoom(context, room, &types[t.shrine], 1);
        else if (r <= 90)
            fillCentrepieceRoom(context, room, &types[t.centrepiece], 1);
        else
            fillTreasureRoom(context, room, &types[t.treasure], 1);
    } else if (unmerged) {
        if (leaf) {
            if (r <= 33)
                fillBarrelRoom(context, room, &types[t.shrine], 1);
            else if (r <= 66)
                fillChestRoom(context, room, types, count);
            else
                fillOrdinaryRoom(context, room, types, count);
        } else if (r <= 25) {
            fillFlameRoom(context, room);
        } else {
            fillOrdinaryRoom(context, room, types, count);
        }
    } else if (leaf) {
        fillBarrelRoom(context, room, &types[t.shrine], 1);
    } else {
        fillOrdinaryRoom(context, room, types, count);
    }
}

}  // namespace contents
