// One queued command of the hero: a walk of one cell (as the path finder writes its steps), an
// interaction, an attack, a cast, a trap disarm or a speech line.
#pragma once
#include <cstdint>

struct PlayerCommand {
    static constexpr std::int32_t kWalk = 1;
    static constexpr std::int32_t kInteract = 2;
    static constexpr std::int32_t kMelee = 4;
    static constexpr std::int32_t kRanged = 8;
    static constexpr std::int32_t kCast = 16;
    static constexpr std::int32_t kDisarm = 32;
    static constexpr std::int32_t kSay = 64;

    std::int32_t targetKind = 0;
    std::int32_t targetId = -1;
    std::int32_t targetFlags = 0;  // the picked entity's flag bits (EntityRef)
    std::int16_t cellX = 0;
    std::int16_t cellY = 0;
    std::int32_t kind = 0;
    std::int32_t abilityId = 0;    // the skill or spell of an attack or cast
    std::int32_t speechId = 0;     // the speech line of a Say command
    std::int32_t abilityType = 0;  // 0 skill, 1 spell, 2 scroll, 3 charged item
    double cost = 0;
};
