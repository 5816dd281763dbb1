// The effects a dungeon object attacks with (the wall trap's shot, the mana orb's discharge, a
// trapped chest's or door's surprise): the level values each may appear at and the fixed trap
// damage.
#pragma once
#include <array>
#include <cstdint>

namespace objecttrap {

// The inclusive range of level values at which an effect may be drawn.
struct EffectRange {
    std::int8_t lowest;
    std::int8_t highest;
};

constexpr std::int32_t kEffectCount = 12;
// Effects 0..3 arrows (physical, fire, lightning, fire and lightning), 4 a lightning trail,
// 5 a fire bolt, 6 a fire bolt with the fireball's roll, 7 a magic bolt, 8 a short fire trail,
// 9 a flash around the object, 10 a burning patch, 11 a ring of 48 waves.
extern const std::array<EffectRange, kEffectCount> kEffectRanges;

// L * (L/3) + 5 + r(max(1, L * (L/2) - L * (L/3) + 11)): one draw.
std::int32_t trapDamage(std::int32_t levelValue);

}  // namespace objecttrap
