// The parameter block of a random level and its values by level number and difficulty.
#pragma once
#include <cstdint>

struct GeneratorParams {
    std::int32_t totalArea = 1024;  // cells to spend on hub and side rooms
    std::uint16_t width = 52;
    std::uint16_t height = 52;
    std::uint32_t phaseFlags = 0;  // the quest and feature phases to run
    std::int32_t monsterCount = 256;
    std::int32_t leaderCount = 2;
    std::int32_t packCount = 1;
    std::int32_t hubCount = 3;
    std::uint8_t leverDoorPercent = 25;
    std::uint8_t trapChestPercent = 25;
    std::uint8_t libraryMin = 1, libraryMax = 3;
    std::uint8_t shrineMin = 1, shrineMax = 2;
    std::uint8_t storeMin = 1, storeMax = 2;
    std::uint8_t fountainMin = 1, fountainMax = 1;
    std::int32_t difficulty = 0;
    std::int32_t paletteVariant = -1;  // -1: drawn once per build
    std::int32_t monsterLevel = 0;
};

// Phases in the order a build runs them.
namespace phase {
constexpr std::uint32_t kWaterPassage = 0x04;
constexpr std::uint32_t kButcher = 0x02;
constexpr std::uint32_t kTomb = 0x08;
constexpr std::uint32_t kGuardian = 0x20;
constexpr std::uint32_t kLoreBook = 0x40;
constexpr std::uint32_t kWaypoint = 0x80;
constexpr std::uint32_t kOrder[] = {kWaterPassage, kButcher,  kTomb,
                                    kGuardian,     kLoreBook, kWaypoint};
}  // namespace phase

// The defaults changed by level (levels 2 to 4 draw the leader count, then the pack count)
// and then by difficulty.
GeneratorParams levelParameters(int level, int difficulty);
