// Doors and chests share one counter of link ids, so a lever names exactly one of them.
#include "dungeon/DoorsAndLevers.h"

#include <algorithm>
#include <iterator>

#include "common/Random.h"
#include "dungeon/GeneratorArea.h"
#include "dungeon/RoomFillContext.h"
#include "world/LevelMap.h"

namespace doors {
namespace {

template <std::size_t N>
bool contains(const int (&values)[N], int v) {
    return std::find(std::begin(values), std::end(values), v) != std::end(values);
}

// Tile 177 is in this table and in the Y table below, so one such cell yields a door of each
// orientation.
const int kDoorXTiles[] = {175, 177, 178, 180, 182, 183, 186, 187};
const int kDoorYTiles[] = {176, 177, 179, 181, 184, 185, 188};
const int kLeverWallXTiles[] = {1, 4, 6, 10, 27, 43, 101, 122, 146, 158, 185, 191};
const int kLeverWallYTiles[] = {2, 4, 7, 14, 37, 41, 63, 65, 99, 116, 117, 148, 154, 160, 183, 192};
constexpr int kSearchLength = 11;

// trunc(linked / placed x 100) < percent, once more than one was placed.
bool shareWanted(int linked, int placed, int percent) {
    // The first two objects are never linked, and the division below never sees zero. With percent
    // 30, the third door is tried at 0 of 2; once it has a lever, 1 of 3 gives 33 and the fourth
    // is skipped, then 1 of 4 gives 25 and the fifth is tried.
    if (placed <= 1) return false;
    double share = static_cast<double>(linked) / placed * 100.0;
    return static_cast<int>(share) < percent;
}

// The id written into the record is the one returned, and the counter moves on afterwards. Callers
// read 0 as no lever, so the counter must never hand out 0.
int addLever(RoomFillContext& context, int hx, int hy, int wallAlongY) {
    LayoutObjectRecord lever;
    lever.x = static_cast<std::uint16_t>(hx);
    lever.y = static_cast<std::uint16_t>(hy);
    lever.value = context.nextLinkId;
    lever.third = wallAlongY;
    lever.fourth = 0;
    context.map.addExtraRecord(lever);
    return context.nextLinkId++;
}

}  // namespace

// Positions are half-cells, two to a cell. The walk starts one cell away from the door or chest,
// and the first wall that really blocks it settles the result. From (21, 30) it checks cells (10,
// 14) down to (10, 4); a suitable wall at (10, 12) puts the lever at (21, 24).
int placeLeverTowardLowY(RoomFillContext& context, int hx, int hy) {
    const LevelMap& map = context.map;
    const int cx = hx / 2;
    for (int k = 1; k <= kSearchLength; ++k) {
        const int cy = hy / 2 - k;
        if (cy < 0) return 0;
        const int code = map.cellCode(cx, cy);
        const int marks = map.wallMarks(cx, cy);
        // Walls running along y are parallel to the walk, so they do not block it.
        if (code == cellcode::kOpen || code == cellcode::kPillar || code == cellcode::kWallY ||
            code == cellcode::kEndY)
            continue;
        // A gap or arch lets the search pass through into the space behind the wall.
        if ((code == cellcode::kWallX || code == cellcode::kCrossing) &&
            (marks & (wallmark::kGapX | wallmark::kArchX)))
            continue;
        bool wall =
            code == cellcode::kWallX || code == cellcode::kEndX || code == cellcode::kCrossing;
        // A blocking wall whose tile is not in the table ends the search; the walk does not look
        // for a better wall behind it.
        if (!wall || !contains(kLeverWallXTiles, map.tile(cx, cy))) return 0;
        return addLever(context, hx, 2 * cy, 0);
    }
    return 0;
}

// The same walk with the axes exchanged: walls along x are passed, walls along y can take the
// lever, and the record gets 1 instead of 0 in its third field.
int placeLeverTowardLowX(RoomFillContext& context, int hx, int hy) {
    const LevelMap& map = context.map;
    const int cy = hy / 2;
    for (int k = 1; k <= kSearchLength; ++k) {
        const int cx = hx / 2 - k;
        if (cx < 0) return 0;
        const int code = map.cellCode(cx, cy);
        const int marks = map.wallMarks(cx, cy);
        if (code == cellcode::kOpen || code == cellcode::kPillar || code == cellcode::kWallX ||
            code == cellcode::kEndX)
            continue;
        if ((code == cellcode::kWallY || code == cellcode::kCrossing) &&
            (marks & (wallmark::kGapY | wallmark::kArchY)))
            continue;
        bool wall =
            code == cellcode::kWallY || code == cellcode::kEndY || code == cellcode::kCrossing;
        if (!wall || !contains(kLeverWallYTiles, map.tile(cx, cy))) return 0;
        return addLever(context, 2 * cx, hy, 1);
    }
    return 0;
}

int chestLink(RoomFillContext& context, int hx, int hy) {
    int link = 0;
    if (shareWanted(context.trappedChests, context.chests, context.trapChestPercent)) {
        // The sideways step keeps the lever out of the chest's own row or column. The draw happens
        // only when a trap is wanted, so the share affects every later random number.
        int d = crt::rand() % 2 ? 1 : -1;
        link = placeLeverTowardLowY(context, hx + d, hy);
        if (link == 0) link = placeLeverTowardLowX(context, hx, hy + d);
        // The chest still counts as trapped without a lever, whereas a door whose search fails
        // stays out of the levered count.
        if (link == 0) link = 1;
        ++context.trappedChests;
    }
    ++context.chests;
    return link;
}

void placeDoors(RoomFillContext& context) {
    LevelMap& map = context.map;
    auto door = [&](int hx, int hy, int facing, bool alongX) {
        int link = 0;
        // The search runs across the door's wall, not along it. When it returns 0 the levered
        // count stays put, so the next door is likely to be tried again.
        if (shareWanted(context.leveredDoors, context.doors, context.leverDoorPercent))
            link = alongX ? placeLeverTowardLowY(context, hx, hy)
                          : placeLeverTowardLowX(context, hx, hy);
        map.addSpawn(4, hx, hy, kDoorType, facing, 0, link, 0);
        if (link != 0) ++context.leveredDoors;
        ++context.doors;
    };
    for (int cx = 0; cx < map.width(); ++cx) {
        for (int cy = 0; cy < map.height(); ++cy) {
            const int tile = map.tile(cx, cy);
            if (tile == kPillarTile) map.addSpawnShort(4, 2 * cx, 2 * cy, kPillarType, 0, 0);
            if (contains(kDoorXTiles, tile)) door(2 * cx + 1, 2 * cy, 2, true);
            if (contains(kDoorYTiles, tile)) door(2 * cx, 2 * cy + 1, 1, false);
        }
    }
}

}  // namespace doors
