// What the room fillers of one attempt share: the map, the two lists of monster slots, and the
// counters of the doors, chests, levers and traps placed so far.
#pragma once
#include <cstdint>
#include <vector>

#include "dungeon/MonsterPlan.h"

class LevelMap;

struct RoomFillContext {
    RoomFillContext(LevelMap& map, std::vector<MonsterSlot>& dense,
                    std::vector<MonsterSlot>& ordinary, int leverDoorPercent, int trapChestPercent)
        : map(map),
          dense(dense),
          ordinary(ordinary),
          leverDoorPercent(leverDoorPercent),
          trapChestPercent(trapChestPercent) {}

    LevelMap& map;
    std::vector<MonsterSlot>& dense;
    std::vector<MonsterSlot>& ordinary;
    std::int32_t nextLinkId = 2;  // 0 is unlinked, 1 a trap whose lever found no wall
    std::int32_t trappedChests = 0;
    std::int32_t leveredDoors = 0;
    std::int32_t chests = 0;
    std::int32_t doors = 0;
    std::int32_t leverDoorPercent;
    std::int32_t trapChestPercent;
};
