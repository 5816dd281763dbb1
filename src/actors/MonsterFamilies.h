// The family of each monster graphics set: what it counts as to hits, how often it blocks,
// how much light it needs to notice the hero, and which splash its wounds leave.
#pragma once
#include <cstdint>

struct MonsterFamily {
    std::uint8_t category;   // 1 other, 2 animal, 4 undead, 8 demon, 16 golem
    std::uint8_t block;      // percent, against blockable hits
    std::uint8_t minLight;   // percent of light at which it senses the hero
    std::uint8_t hitEffect;  // 1 and 2 pick their own wound splash, the rest the plain one
};

constexpr int kMonsterFamilyCount = 40;

// A graphics id outside the table reads as row 0.
const MonsterFamily& monsterFamily(std::int32_t graphicsId);
// The map effect kind of a wound splash of that hit-effect code.
std::int32_t woundEffectKind(std::int32_t hitEffect);
