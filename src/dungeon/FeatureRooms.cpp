// Quest entrances are fixed blocks stamped into a room and recorded as rooms of their own; the
// guardian, lore book and waypoint take over an existing room. What each holds is written
// later, when the rooms are furnished.
#include "dungeon/FeatureRooms.h"

#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "dungeon/RoomFillContext.h"
#include "dungeon/ShuffledPush.h"

namespace features {
namespace {

// Tiles of the fixed blocks, by column, each for rows y + 0 onward.
const std::uint16_t kButcherTiles[5][5] = {{168, 169, 170, 169, 6},
                                           {167, 172, 171, 173, 100},
                                           {166, 173, 172, 171, 103},
                                           {167, 171, 173, 172, 1},
                                           {7, 98, 2, 116, 3}};
// The first index steps along x and the second along y, so the 6 ending the first row lands at (x,
// y + 5). The table's side length also sets the block size in stampBlock.
const std::uint16_t kTombTiles[6][6] = {
    {202, 200, 200, 200, 200, 6},   {199, 203, 203, 203, 203, 111}, {199, 203, 203, 203, 203, 193},
    {199, 203, 203, 203, 203, 111}, {199, 203, 203, 203, 203, 1},   {7, 110, 112, 110, 2, 3}};
constexpr std::uint16_t kWaterPassageTile = 206;

// The marks are replaced, not merged, so whatever wall drawing left in the cell is gone. The
// protected flag then keeps addBits and findFeatureSpot away from it.
void fixCell(LevelMap& map, int x, int y, std::uint16_t tile) {
    map.setTile(x, y, tile);
    map.setCellFlags(x, y, cellflag::kProtected);
    map.setWallMarks(x, y, wallmark::kFixedQuest);
}

// A carved room of xext x yext with its four walls, then its fixed block one wider and taller.
template <std::size_t N>
void stampBlock(GeneratorArea& area, int x, int y, const std::uint16_t (&tiles)[N][N]) {
    // The far walls stand one cell beyond the carved floor. For the 5 x 5 table e is 4: floor is
    // carved from x to x + 3 and the far wall stands at x + 4, so the table covers both.
    const int e = static_cast<int>(N) - 1;
    area.carve(x, y, e, e);
    area.drawWallAlongY(x, y, y + e);
    area.drawWallAlongX(y, x, x + e);
    area.drawWallAlongY(x + e, y, y + e);
    area.drawWallAlongX(y + e, x, x + e);
    // Stamping comes last because it overrides the tiles and marks of the walls just drawn.
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < N; ++j)
            fixCell(area.map(), x + static_cast<int>(i), y + static_cast<int>(j), tiles[i][j]);
}

// Adds to the marks already present, and leaves protected cells untouched.
void addBits(GeneratorArea& area, int x, int y, std::uint16_t bits) {
    if (area.isProtected(x, y)) return;
    LevelMap& map = area.map();
    map.setWallMarks(x, y, map.wallMarks(x, y) | bits);
}

// Both end coordinates are inclusive, so callers pass the last half-cell, not one past it.
void clearHalfCells(LevelMap& map, int hx0, int hy0, int hx1, int hy1) {
    for (int hx = hx0; hx <= hx1; ++hx)
        for (int hy = hy0; hy <= hy1; ++hy) map.setHalfCell(hx, hy, halfcell::kNothing);
}

// The half-cells of a block become unwalkable and its cells protected.
void reserveBlock(LevelMap& map, int hx, int hy, int hw, int hh) {
    clearHalfCells(map, hx, hy, hx + hw - 1, hy + hh - 1);
    // Converts the half-cell range to the cells it touches: hx 20 with hw 4 covers half-cells 20
    // to 23, which are cells 10 and 11.
    for (int x = hx / 2; x <= (hx + hw - 1) / 2; ++x)
        for (int y = hy / 2; y <= (hy + hh - 1) / 2; ++y)
            map.setCellFlags(x, y, cellflag::kProtected);
}

void object(LevelMap& map, int hx, int hy, int type, int a = 0, int b = 0) {
    map.addSpawnShort(4, hx, hy, type, a, b);
}

}  // namespace

void stampQuestEntrance(Pattern pattern, GeneratorArea& area, int x, int y) {
    switch (pattern) {
        case Pattern::Butcher:
            stampBlock(area, x, y, kButcherTiles);
            break;
        case Pattern::Tomb:
            stampBlock(area, x, y, kTombTiles);
            break;
        case Pattern::WaterPassage:
            // Unlike the other two patterns this is a solid 2 x 3 block, with special marks only
            // on its high x and high y faces. Just one cell, in the high x face, becomes a fixed
            // tile.
            area.fillSolid(x, y, 2, 3);
            area.drawWallAlongY(x, y, y + 3);
            area.drawWallAlongY(x + 2, y, y + 3);
            area.drawWallAlongX(y, x, x + 2);
            area.drawWallAlongX(y + 3, x, x + 2);
            for (int j = y; j <= y + 2; ++j) addBits(area, x + 2, j, wallmark::kSpecialY);
            for (int i = x; i <= x + 1; ++i) addBits(area, i, y + 3, wallmark::kSpecialX);
            fixCell(area.map(), x + 2, y + 1, kWaterPassageTile);
            break;
    }
}

// Gathers every position where the whole w x h block fits and then draws one, so all fits are
// equally likely. On failure nothing is drawn and x and y keep their values.
bool findFeatureSpot(const GeneratorArea& area, const GeneratorRoom& room, int w, int h, int& x,
                     int& y) {
    // The extra 2 keeps one cell free on each side of the block. In a room with xext 5 a block of
    // width 2 can start at x + 1 or x + 2, and so ends at x + 3 at the latest.
    if (w + 2 > room.xext || h + 2 > room.yext || w * h >= 128) return false;
    const LevelMap& map = area.map();
    auto usable = [&](int cx, int cy) {
        // The cell must be open, not marked solid and not protected, which keeps a spot off the
        // fixed tiles stamped by an earlier phase.
        return map.cellCode(cx, cy) == cellcode::kOpen &&
               !(map.wallMarks(cx, cy) & wallmark::kSolid) &&
               !(map.cellFlags(cx, cy) & cellflag::kProtected);
    };
    std::vector<std::pair<int, int>> candidates;
    for (int cx = room.x + 1; cx < room.x + room.xext - w; ++cx) {
        for (int cy = room.y + 1; cy < room.y + room.yext - h; ++cy) {
            bool ok = true;
            for (int i = cx; ok && i < cx + w; ++i)
                for (int j = cy; ok && j < cy + h; ++j) ok = usable(i, j);
            if (ok) candidates.emplace_back(cx, cy);
        }
    }
    if (candidates.empty()) return false;
    int pick = crt::rand() % static_cast<int>(candidates.size());
    x = candidates[static_cast<std::size_t>(pick)].first;
    y = candidates[static_cast<std::size_t>(pick)].second;
    return true;
}

void fillButcherEntrance(RoomFillContext& context, const GeneratorRoom& room) {
    LevelMap& map = context.map;
    const int hx = 2 * room.x;
    const int hy = 2 * room.y;
    // Wipes the full footprint, 10 x 10 half-cells for the 5 x 5 room, before the pieces go in at
    // fixed offsets from its corner. The offsets match the stamped block, so table and pieces have
    // to change together.
    clearHalfCells(map, hx, hy, hx + 2 * room.xext - 1, hy + 2 * room.yext - 1);
    struct Piece {
        int dx, dy, type, a;
    };
    static const Piece kPieces[] = {{2, 0, 61, 0}, {4, 0, 61, 1}, {6, 0, 61, 4}, {4, 2, 58, 0},
                                    {0, 2, 61, 2}, {1, 3, 58, 2}, {2, 3, 59, 1}, {5, 3, 59, 0},
                                    {3, 4, 58, 3}, {6, 5, 58, 3}, {3, 5, 59, 2}, {0, 4, 61, 3}};
    for (const Piece& p : kPieces) object(map, hx + p.dx, hy + p.dy, p.type, p.a);
}

void fillWaterPassageEntrance(RoomFillContext& context, const GeneratorRoom& room) {
    LevelMap& map = context.map;
    const int hx = 2 * room.x;
    const int hy = 2 * room.y;
    // The recorded room is 3 cells wide, but the clearing runs to hx + 7, one cell further along
    // x. Along y it stops at the room's edge.
    clearHalfCells(map, hx, hy, hx + 2 * room.xext + 1, hy + 2 * room.yext - 1);
    // The two objects stand at hy + 2 and hy + 4, on either side of the transition that
    // buildWaterPassageEntrance put at hy + 3.
    object(map, hx + 5, hy + 2, 16);
    object(map, hx + 5, hy + 4, 16);
}

bool fillGuardianRoom(RoomFillContext& context, const GeneratorRoom& room) {
    // The spans keep the guardian off the room's first cell and last half-cell on each axis. With
    // x 10 and xext 4 the span is 5, so hx runs from 22 to 26 within half-cells 20 to 27. An
    // extent of 1 gives a negative span, which must be refused before the modulo.
    const int xSpan = 2 * room.xext - 3;
    const int ySpan = 2 * room.yext - 3;
    if (xSpan <= 0 || ySpan <= 0) return false;
    // Draw as often as the room has half-cells; a room without free floor cannot hold it.
    for (int tries = 4 * room.xext * room.yext; tries > 0; --tries) {
        int hx = crt::rand() % xSpan + 2 + 2 * room.x;
        int hy = crt::rand() % ySpan + 2 + 2 * room.y;
        // A miss costs two draws and one try; a 4 x 4 room allows 64 tries before the function
        // gives up.
        if (context.map.halfCell(hx, hy) != halfcell::kFloor) continue;
        context.map.addSpawnShort(7, hx, hy, kGuardianType, kGuardianUnique, kGuardianLight);
        return true;
    }
    return false;
}

void fillLoreBookRoom(RoomFillContext& context, const GeneratorRoom& room) {
    LevelMap& map = context.map;
    const int hx = 2 * room.spotX;
    const int hy = 2 * room.spotY;
    // 4 x 6 half-cells are the 2 x 3 cells that placeLoreBookRoom asked for. The two sizes must
    // agree, or the objects could land on cells that were never checked.
    reserveBlock(map, hx, hy, 4, 6);
    for (const auto& p : {std::pair<int, int>{1, 0}, {2, 0}, {0, 1}, {1, 4}, {2, 4}, {0, 3}})
        object(map, hx + p.first, hy + p.second, 16);
    object(map, hx + 1, hy + 2, 7, 0, 1);
}

void fillWaypointRoom(RoomFillContext& context, const GeneratorRoom& room) {
    LevelMap& map = context.map;
    const int hx = 2 * room.spotX;
    const int hy = 2 * room.spotY;
    // Matches the 2 x 2 cells requested by placeWaypointRoom. Four objects take the corners, while
    // the waypoint object and its transition share one half-cell inside.
    reserveBlock(map, hx, hy, 4, 4);
    for (const auto& p : {std::pair<int, int>{0, 0}, {3, 0}, {0, 3}, {3, 3}})
        object(map, hx + p.first, hy + p.second, 16);
    map.addSpawn(4, hx + 1, hy + 1, 40, 0, 0, 0, 0);
    map.addTransition(kWaypointRow, hx + 1, hy + 1, false);
}

}  // namespace features

// ---- The phases ----

namespace {

// A room taken over by a phase gets another kind and fails this test afterwards, so no second
// phase claims it.
bool isPlainKind(const GeneratorRoom& room) {
    return room.kind == static_cast<std::int32_t>(RoomKind::Side) ||
           room.kind == static_cast<std::int32_t>(RoomKind::Hub);
}

// One draw picks among all qualifying rooms; when none qualifies the result is null and no random
// number is used up.
template <typename Pred>
GeneratorRoom* pickRoom(const std::vector<GeneratorRoom*>& list, Pred qualifies) {
    std::vector<GeneratorRoom*> candidates;
    for (GeneratorRoom* room : list)
        if (qualifies(*room)) candidates.push_back(room);
    if (candidates.empty()) return nullptr;
    int pick = crt::rand() % static_cast<int>(candidates.size());
    return candidates[static_cast<std::size_t>(pick)];
}

}  // namespace

// Records an already stamped block as a room of its own, owned by rooms_ and linked to its host.
// The host keeps its kind but gets the feature state, which stops it from being picked for another
// fixed block or for the guardian.
GeneratorRoom* DungeonGenerator::addFeatureRoom(GeneratorRoom& host, int x, int y, int xext,
                                                int yext, int kind) {
    auto room = std::make_unique<SideRoom>(area(), x, y, xext, yext, &host, 0);
    room->links[side::linkIndex(0)] = &host;
    room->kind = kind;
    room->state = roomstate::kCarved | roomstate::kLeaf;
    host.state |= roomstate::kFeature;
    // Taken before the move empties the unique_ptr. The room itself stays at its address when
    // rooms_ grows, so the lists can keep this pointer.
    GeneratorRoom* made = room.get();
    rooms_.push_back(std::move(room));
    pushShuffledRoom(featureRooms_, made);
    return made;
}

// The minimum extents leave two cells around the block: it covers offsets 2 to 4 of at least 7
// along x and 2 to 5 of at least 8 along y.
bool DungeonGenerator::buildWaterPassageEntrance(LevelMap& map) {
    GeneratorRoom* room = pickRoom(largeRooms_, [](const GeneratorRoom& r) {
        return r.kind == static_cast<std::int32_t>(RoomKind::Side) &&
               !(r.state & roomstate::kFeature) && r.yext >= 8 && r.xext >= 7;
    });
    if (!room) return false;
    const int x = room->x + 2;
    const int y = room->y + 2;
    features::stampQuestEntrance(features::Pattern::WaterPassage, area(), x, y);
    addFeatureRoom(*room, x, y, 3, 4, features::kWaterPassageKind);
    // Half-cell (2x + 4, 2y + 3) lies in cell (x + 2, y + 1), the one that received the passage
    // tile. Moving either means moving both.
    map.addTransition(features::kWaterPassageRow, 2 * x + 4, 2 * y + 3, true);
    return true;
}

// A hub holds at most one fixed block. If the butcher and tomb phases both run and only one hub is
// free, the second gets null and fails.
GeneratorRoom* DungeonGenerator::pickFreeHub() {
    return pickRoom(hubRooms_, [](const GeneratorRoom& r) {
        return r.kind == static_cast<std::int32_t>(RoomKind::Hub) &&
               !(r.state & roomstate::kFeature);
    });
}

bool DungeonGenerator::buildButcherEntrance(LevelMap& map) {
    GeneratorRoom* hub = pickFreeHub();
    if (!hub) return false;
    // The block covers offsets 3 to 7 on both axes. The hub's size is not tested here, so this
    // relies on hubs being large enough; the tomb reaches offset 8.
    const int x = hub->x + 3;
    const int y = hub->y + 3;
    features::stampQuestEntrance(features::Pattern::Butcher, area(), x, y);
    addFeatureRoom(*hub, x, y, 5, 5, features::kButcherKind);
    map.addTransition(features::kButcherRow, 2 * x + 1, 2 * y + 1, false);
    map.addTransition(features::kButcherLevelRow, 2 * x + 1, 2 * y + 1, false);
    return true;
}

bool DungeonGenerator::buildTombEntrance(LevelMap& map) {
    GeneratorRoom* hub = pickFreeHub();
    if (!hub) return false;
    const int x = hub->x + 3;
    const int y = hub->y + 3;
    features::stampQuestEntrance(features::Pattern::Tomb, area(), x, y);
    addFeatureRoom(*hub, x, y, 6, 6, features::kTombKind);
    // This is cell (x + 2, y + 5), in the block's high y wall, where the table has tile 193.
    map.addTransition(features::kTombRow, 2 * x + 5, 2 * y + 10, true);
    return true;
}

bool DungeonGenerator::markGuardianRoom(LevelMap&) {
    GeneratorRoom* room = pickRoom(mediumRooms_, [](const GeneratorRoom& r) {
        // Rooms with openWalls equal to 4 are left for the closed-room minimums checked before the
        // phases. The changed kind alone marks the room as taken; the feature state is not set.
        return !(r.state & roomstate::kFeature) && isPlainKind(r) && r.openWalls != 4;
    });
    if (!room) return false;
    room->kind = features::kGuardianKind;
    pushShuffledRoom(featureRooms_, room);
    return true;
}

// Tries rooms from the back of the caller's shuffled bag until one has space, and drops each one
// it rejects. The bag is a copy of pointers, so the generator's own lists keep all their rooms.
// The chosen room stores its spot in cells, which the fill functions later double into half-cells.
GeneratorRoom* DungeonGenerator::takeSpotRoom(std::vector<GeneratorRoom*>& bag, int w, int h,
                                              int kind) {
    while (!bag.empty()) {
        GeneratorRoom* room = bag.back();
        bag.pop_back();
        if (room->openWalls == 4 && kind == features::kLoreBookKind) continue;
        // The feature state is not tested, so the host of a fixed block may still be chosen if
        // enough usable floor remains beside the block.
        if (!isPlainKind(*room)) continue;
        int sx = 0;
        int sy = 0;
        if (!features::findFeatureSpot(area(), *room, w, h, sx, sy)) continue;
        pushShuffledRoom(featureRooms_, room);
        room->kind = kind;
        room->state |= roomstate::kSpot;
        room->spotX = sx;
        room->spotY = sy;
        return room;
    }
    return nullptr;
}

bool DungeonGenerator::placeLoreBookRoom(LevelMap&) {
    // Small rooms are left out of the bag; the order of the three lists matters only through the
    // shuffling draws.
    std::vector<GeneratorRoom*> bag;
    for (const auto* list : {&hubRooms_, &largeRooms_, &mediumRooms_})
        for (GeneratorRoom* room : *list) pushShuffledItem(bag, room);
    return takeSpotRoom(bag, 2, 3, features::kLoreBookKind) != nullptr;
}

bool DungeonGenerator::placeWaypointRoom(LevelMap&) {
    std::vector<GeneratorRoom*> bag;
    for (const auto& room : rooms_)
        if (room->yext > 2 && room->xext > 2) pushShuffledItem(bag, room.get());
    GeneratorRoom* room = takeSpotRoom(bag, 2, 2, features::kWaypointKind);
    if (!room) return false;
    room->markQuietZone(room->spotX, room->spotY, 9, 0);
    return true;
}

bool DungeonGenerator::runFeaturePhase(std::uint32_t flag, LevelMap& map) {
    switch (flag) {
        case phase::kWaterPassage:
            return buildWaterPassageEntrance(map);
        case phase::kButcher:
            return buildButcherEntrance(map);
        case phase::kTomb:
            return buildTombEntrance(map);
        case phase::kGuardian:
            return markGuardianRoom(map);
        case phase::kLoreBook:
            return placeLoreBookRoom(map);
        case phase::kWaypoint:
            return placeWaypointRoom(map);
        default:
            // A flag without a builder here counts as success, so it cannot make the caller give
            // up.
            return true;
    }
}
