// The stairs up sit in a room's low-x wall, the stairs down on its floor; both become fixed
// cells that the tile sweep leaves alone, and a quiet zone keeps monsters off them.
#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"

namespace stairs {
namespace {

// Cells that belong to the room itself; the cells behind the wall get kBeyondStairsFlags, which
// leaves out kInRoom.
constexpr std::uint16_t kStairsFlags = cellflag::kInRoom | cellflag::kProtected | cellflag::kStairs;
constexpr std::uint16_t kBeyondStairsFlags = cellflag::kProtected | cellflag::kStairs;

// Replaces code, marks and flags outright, so a wall cell under the stairs becomes open and loses
// its earlier marks. Callers check the area's limits first; nothing is checked here.
void fix(LevelMap& map, int x, int y, std::uint16_t tile) {
    map.setTile(x, y, tile);
    map.setCellCode(x, y, cellcode::kOpen);
    map.setWallMarks(x, y, wallmark::kFixed);
    map.setCellFlags(x, y, kStairsFlags);
}

}  // namespace

// Level 1 gives row 8 and level 4 gives row 14; a level outside 1 to 4 gives row 0.
int entranceRow(int level) {
    return level >= 1 && level <= 4 ? 6 + 2 * level : 0;
}

// Level 4 has stairs down, but no random level lies below it: they use the placeholder row.
int exitRow(int level) {
    // Level 1 gives row 9 and level 3 gives row 13. placeExitRoom takes row 0 as the sign to leave
    // the transition disabled.
    return level >= 1 && level <= 3 ? 7 + 2 * level : 0;
}

// Looks for five wall cells in a row on the low-x side: the first may be a wall or a crossing, the
// next four must be plain wall without openings. It draws one random number when at least one
// stretch fits and none otherwise, so the number of draws depends on the room.
bool findUpSpot(const GeneratorArea& area, const GeneratorRoom& room, int& sx, int& sy) {
    if (!(room.xext > 2 && room.yext > 4)) return false;
    const LevelMap& map = area.map();
    const int x = room.x;
    std::vector<int> good;
    auto qualifies = [&](int t) {
        for (int k = 1; k <= 4; ++k) {
            int y = room.y + t + k;
            if (map.cellCode(x, y) != cellcode::kWallY) return false;
            if (map.wallMarks(x, y) & (wallmark::kDoorY | wallmark::kGapY | wallmark::kSpecialY))
                return false;
        }
        // The cells behind the wall in row sy and the one after it must be free of openings too,
        // because the stairs reach through the wall.
        for (int k : {2, 3}) {
            std::uint16_t marks = map.wallMarks(x - 1, room.y + t + k);
            if (marks & (wallmark::kDoorX | wallmark::kGapX | wallmark::kSpecialX)) return false;
            if (marks > 0x1FF) return false;
        }
        std::uint8_t corner = map.cellCode(x, room.y + t);
        return corner == cellcode::kWallY || corner == cellcode::kCrossing;
    };
    // A hub offers a single stretch: with xext 12, t is 3 and the stairs land in row room.y + 5.
    if (room.kind == static_cast<std::int32_t>(RoomKind::Hub)) {
        int t = room.xext / 2 - 3;
        if (qualifies(t)) good.push_back(t);
    } else {
        // The last start still leaves five cells inside the room: yext 8 tries t from 0 to 3, and
        // 3 + 4 is row 7.
        for (int t = 0; t <= room.yext - 5; ++t)
            if (qualifies(t)) good.push_back(t);
    }
    if (good.empty()) return false;
    // Drawn even when there is one choice; skipping the draw would shift the random numbers that
    // follow.
    int pick = crt::rand() % static_cast<int>(good.size());
    sx = x;
    // The middle of the three rows stampUp covers: t = 0 gives row 2, so the stamp takes rows 1 to
    // 3 and spares the corner.
    sy = room.y + good[static_cast<std::size_t>(pick)] + 2;
    return true;
}

// An ordinary room has one possible spot and draws nothing; a hub draws one of four.
bool findDownSpot(const GeneratorRoom& room, const GeneratorArea& area, int& sx, int& sy) {
    if (room.xext < 5 || room.yext < 5) return false;
    if (room.kind == static_cast<std::int32_t>(RoomKind::Hub)) {
        static const int kCorners[4][2] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
        int r = crt::rand() % 4;
        sx = room.x + kCorners[r][0];
        sy = room.y + kCorners[r][1];
        return true;
    }
    const LevelMap& map = area.map();
    for (int x = room.x + 2; x <= room.x + 3; ++x) {
        for (int y = room.y + 2; y <= room.y + 4; ++y) {
            if (map.cellCode(x, y) != cellcode::kOpen) return false;
            if (map.cellFlags(x, y) & cellflag::kProtected) return false;
        }
    }
    sx = room.x + 2;
    sy = room.y + 2;
    return true;
}

// Takes the wall cell found by findUpSpot: a - 1 lies behind the wall, a + 1 in the room. A
// refusal comes before the first write, so the map is then unchanged.
bool stampUp(GeneratorArea& area, int a, int b) {
    if (!(a - 1 >= area.xMin() && b - 1 >= area.yMin() && a < area.xLimit() &&
          b + 1 < area.yLimit()))
        return false;
    LevelMap& map = area.map();
    fix(map, a - 1, b, 66);
    fix(map, a, b - 1, 63);
    fix(map, a, b, 64);
    fix(map, a, b + 1, 65);
    fix(map, a + 1, b, 67);
    fix(map, a + 1, b + 1, 68);
    for (int k = -1; k <= 1; ++k) map.setCellFlags(a - 2, b + k, kBeyondStairsFlags);
    // This corner gets no stair tile, so its code has to join the walls around it: an X wall
    // stays, a Y wall or crossing becomes a crossing, and other codes become an X wall's end.
    std::uint8_t code = map.cellCode(a - 1, b + 1);
    if (code != cellcode::kWallX) {
        bool crossing = code == cellcode::kWallY || code == cellcode::kCrossing;
        map.setCellCode(a - 1, b + 1, crossing ? cellcode::kCrossing : cellcode::kEndX);
    }
    // Drops only the protection and keeps the cell's other flags.
    map.setCellFlags(
        a - 1, b + 1,
        map.cellFlags(a - 1, b + 1) & static_cast<std::uint16_t>(~cellflag::kProtected));
    return true;
}

// The stamp is two cells wide and three high, with b its middle row; all six cells are checked
// before the first is written.
bool stampDown(GeneratorArea& area, int a, int b) {
    if (!(a >= area.xMin() && b - 1 >= area.yMin() && a + 1 < area.xLimit() &&
          b + 1 < area.yLimit()))
        return false;
    LevelMap& map = area.map();
    fix(map, a, b - 1, 62);
    fix(map, a, b, 57);
    fix(map, a, b + 1, 58);
    fix(map, a + 1, b - 1, 61);
    fix(map, a + 1, b, 59);
    fix(map, a + 1, b + 1, 60);
    return true;
}

}  // namespace stairs

namespace {

// Asks find about the rooms in list order, then draws one of those that fit. As find may draw
// random numbers itself, changing the room order or the filters changes the level a seed gives.
// The returned pointer stays owned by rooms.
template <typename Find>
GeneratorRoom* pickStairsRoom(const std::vector<std::unique_ptr<GeneratorRoom>>& rooms, Find find,
                              int& sx, int& sy) {
    struct Candidate {
        GeneratorRoom* room;
        int x, y;
    };
    std::vector<Candidate> candidates;
    for (const auto& room : rooms) {
        if (room->kind != static_cast<std::int32_t>(RoomKind::Side) &&
            room->kind != static_cast<std::int32_t>(RoomKind::Hub))
            continue;
        if (room->state & roomstate::kFeature) continue;
        int x = 0;
        int y = 0;
        if (find(*room, x, y)) candidates.push_back({room.get(), x, y});
    }
    // Returns before the draw, which also avoids a remainder by zero.
    if (candidates.empty()) return nullptr;
    int pick = crt::rand() % static_cast<int>(candidates.size());
    const Candidate& c = candidates[static_cast<std::size_t>(pick)];
    sx = c.x;
    sy = c.y;
    return c.room;
}

}  // namespace

bool CathedralGenerator::placeEntranceRoom(LevelMap& map) {
    int sx = 0;
    int sy = 0;
    GeneratorRoom* room = pickStairsRoom(
        rooms_,
        [this](GeneratorRoom& r, int& x, int& y) { return stairs::findUpSpot(area(), r, x, y); },
        sx, sy);
    if (!room) return false;
    room->state |= roomstate::kUpStairs;
    if (!stairs::stampUp(area(), sx, sy)) return false;
    // Transitions are placed in half-cells, two to a cell: stairs at cell (20, 15) give (40, 30).
    map.addTransition(stairs::entranceRow(levelNumber), 2 * sx, 2 * sy, true);
    room->markQuietZone(sx, sy, 10, 0);
    entrancePlaced = true;
    return true;
}

bool CathedralGenerator::placeExitRoom(LevelMap& map) {
    int sx = 0;
    int sy = 0;
    GeneratorRoom* room = pickStairsRoom(
        rooms_,
        [this](GeneratorRoom& r, int& x, int& y) { return stairs::findDownSpot(r, area(), x, y); },
        sx, sy);
    if (!room) return false;
    room->state |= roomstate::kDownStairs;
    if (!stairs::stampDown(area(), sx, sy)) return false;
    room->markQuietZone(sx, sy, 8, 0);
    int row = stairs::exitRow(levelNumber);
    // Cell (20, 15) gives half-cell (42, 31). On level 4 the row is 0, so the transition is added
    // but disabled.
    map.addTransition(row, 2 * sx + 2, 2 * sy + 1, row != 0);
    exitPlaced = true;
    return true;
}
