// Every number of a skill, computed on demand from the hero: its level (from his character level
// and for some an attribute), cost, cooldown and up to five effect values.
#pragma once
#include <cstdint>

class Caster;

// 1..15; 1 for skills whose level does not grow.
double skillLevel(const Caster& hero, std::int32_t skillId);
// Ids not listed cost 0.
double skillBaseCost(const Caster& hero, std::int32_t skillId);
// The base cost plus a share of maximum mana (of life for rows that cost life).
double skillCost(const Caster& hero, std::int32_t skillId);
// That share in percent: 10, 5 or 0.
double skillCostPercent(std::int32_t skillId);
// Ms; 0 for skills without a cooldown.
std::int32_t skillCooldown(std::int32_t skillId, const Caster& hero);
// The effect values 1 to 5 of a skill; 0 where the skill has none.
double skillEffectValue(const Caster& hero, std::int32_t skillId);
double skillEffectValue2(const Caster& hero, std::int32_t skillId);
double skillEffectValue3(const Caster& hero, std::int32_t skillId);
double skillEffectValue4(const Caster& hero, std::int32_t skillId);
double skillEffectValue5(const Caster& hero, std::int32_t skillId);
