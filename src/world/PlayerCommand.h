// One queued command of the hero: a walk of one cell (as the path finder writes its steps), a
// speech line, an attack...
#pragma once
#include <cstdint>

struct PlayerCommand {
    static constexpr std::int32_t kWalk = 1;
    static constexpr std::int32_t kSpeak = 2;
    static constexpr std::int32_t kMelee = 4;
    static constexpr std::int32_t kRanged = 8;
    static constexpr std::int32_t kCast = 16;

    std::int32_t targetKind = 0;
    std::int32_t targetId = -1;
    std::int32_t flag = 0;
    std::int16_t cellX = 0;
    std::int16_t cellY = 0;
    std::int32_t kind = 0;
    std::int32_t value = 0;      // the speech line of a speech command
    std::int32_t abilityId = 0;  // the skill or spell of an attack or cast
};
