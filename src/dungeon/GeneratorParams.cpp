// Level rows first, then the difficulty, as the draws of levels 2 to 4 must come in order.
#include "dungeon/GeneratorParams.h"

#include "common/Random.h"

// Starts from the struct's defaults, overwrites them with the level's row, then scales the result
// by difficulty. Level numbers outside 1 to 4 keep the defaults as the base for that scaling.
GeneratorParams levelParameters(int level, int difficulty) {
    GeneratorParams p;
    const int d = difficulty;
    if (level == 1) {
        p.totalArea = d == 0 ? 664 : 900;
        p.phaseFlags = 0;
        p.monsterCount = 160;
        p.hubCount = 2;
        p.leaderCount = d == 0 ? 0 : 2;
        p.packCount = 1;
        p.storeMin = 0;
        p.storeMax = 0;
        p.monsterLevel = 15 * d + 1;
    } else if (level >= 2 && level <= 4) {
        // Level 2 runs the waypoint, water passage and butcher phases (0x80 + 0x04 + 0x02), level
        // 3 the tomb, level 4 the waypoint, lore book and guardian.
        static const std::uint32_t kPhases[] = {0x86, 0x08, 0xE0};
        p.totalArea = 900;
        p.phaseFlags = kPhases[level - 2];
        p.monsterCount = 160;
        p.hubCount = 3;
        int leaders = crt::rand() % 2;
        p.leaderCount = 2 + leaders;
        int packs = crt::rand() % 2;
        p.packCount = 1 + packs;
        p.storeMin = 1;
        p.storeMax = 2;
        p.monsterLevel = 15 * d + level;
    }
    p.difficulty = d;
    switch (d) {
        case 0:
            p.width = p.height = 52;
            // The pack draw above has still been made, so dropping the packs here does not shift
            // later random numbers.
            p.packCount = 0;
            break;
        case 1:
            p.totalArea += 300;
            p.width = p.height = 56;
            p.leaderCount += 1;
            p.packCount += 1;
            p.monsterCount *= 2;
            break;
        case 2:
            p.totalArea += 500;
            p.width = p.height = 64;
            p.leaderCount += 2;
            p.packCount += 2;
            p.monsterCount *= 3;
            break;
        // Level 3 here gets area 900 + 1500 = 2400, 160 * 8 = 1280 monsters and 10 or 11 leaders.
        case 3:
            p.totalArea += 1500;
            p.width = p.height = 80;
            p.leaderCount += 8;
            p.packCount += 12;
            p.monsterCount *= 8;
            p.hubCount = 3;
            break;
        default:
            break;
    }
    return p;
}
