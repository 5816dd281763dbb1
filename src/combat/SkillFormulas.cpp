// The skill formulas. v is the hero's character level, s, m and d his strength, magic and
// dexterity, S the skill's level; every division is real.
#include "combat/SkillFormulas.h"

#include <algorithm>
#include <initializer_list>

#include "combat/Caster.h"
#include "combat/SkillTable.h"
#include "combat/SpellInfo.h"
#include "hero/AbilityIds.h"

using namespace skillid;

namespace {

// Turns a hero's character level and attributes into a skill's level, cost, cooldown and up to
// five effect values. Nothing is stored: each call works from the Caster as he is now. skillLevel
// is the base of the rest; its result stays between these two bounds and may be fractional. Costs
// and effect values use the fraction, while skillCooldown cuts it off. An id without a case gets
// level 1, and 0 from the other formulas.
constexpr double kLowestLevel = 1;
constexpr double kHighestLevel = 15;

// Entry n (from 1) of a row of values; 0 past the row's end.
double pick(int n, std::initializer_list<double> row) {
    // Returning 0 past the end lets skills with fewer than five values share the same five
    // getters. n counts from 1, hence the n - 1.
    return n >= 1 && n <= static_cast<int>(row.size()) ? row.begin()[n - 1] : 0;
}

// Value n (1..5) of a skill's effect values.
double effectValue(const Caster& hero, std::int32_t skillId, int n) {
    const double S = skillLevel(hero, skillId);
    const double v = hero.level();
    const double s = hero.strength();
    const double m = hero.magic();
    const double d = hero.dexterity();
    // Each row lists the values in getter order, so moving an entry changes which skillEffectValue
    // function returns it.
    switch (skillId) {
        case kCleave:
        case kSecondCleave:
            // At character level 20 S is 6; with strength 100 the first value is 10000 / 1200 + 5
            // + 10, about 23.3, and the second is 22.
            return pick(n, {s * s / (2 * s + 1000) + (S - 1) + 10, 2 * S + 10});
        case kValiantStrike:
            return pick(n, {s * s / (3 * s + 1000) + 2.5 * (S - 1) + 25, 2 * S + 20, 5 * S + v});
        case kShieldWall: {
            // Capped before the fourth value is taken from it, so that one can be at most 50 / 2 +
            // 1 = 26.
            const double third = std::min(50.0, s * s / (2 * s + 2000) + S / 3 + 4);
            return pick(n, {24000, 15, third, third / 2 + 1, S + 29});
        }
        case kCharge:
        case kChargeHit:
            return pick(n, {S + 25, 3 * S + 25});
        case kMultipleShot:
            // Dexterity 120 gives 5, and the cap of 15 is reached at 420.
            return pick(n, {std::min(15.0, d / 30 + 1), -50});
        case kPiercingShots:
            return pick(n, {15000, std::min(100.0, d / 15 + S + 32)});
        case kGuidedArrow:
            return pick(n, {5 * (S - 1), d / 2 + 50});
        case kSightlessEye:
            return pick(n, {d * d / 1000 + 10 * (S - 1), d * d / 2000 + 2.5 * (S - 1) - 80});
        case kElementalDrain:
            // Magic 100 gives 9500 and -30. The second value falls as magic rises, so its limit is
            // a floor, set with max.
            return pick(n, {std::min(15000.0, 15 * m + 8000), std::max(-100.0, -25 - m / 20)});
        case kManaShield:
            return pick(n, {std::min(20.0, m / 75 + 5), 1800000});
        case kEtheralize:
            return pick(n, {std::min(15000.0, 15 * m + 8000), std::min(75.0, S + 25), 2 * v + 3 * S,
                            v / 2 + 1 + S / 2, 15});
        case kTemporalSlowdown:
            return pick(n, {std::min(8000.0, 250 * S + 4000), std::min(75.0, 2 * S + 50)});
        case kRage:
            return pick(n, {12000, 3 * v, 2 * v, 1.5 * v});
        case kFrenzy:
            // Strength 425 reaches the cap of 20. The fourth value grows more negative with
            // character level: -12 at level 30.
            return pick(n, {5000, 5, std::min(20.0, s / 25 + 3), -2 - v / 3, -1});
        case kInnerFire: {
            const double third = s * s / 1000 + 4 * (S - 1) + 16;
            return pick(n, {24000, v / 2 + 6, third, third / 2, S + v / 2 + 5});
        }
        case kMortalStrike:
            return pick(n, {20 * S + 80, 5 * S + 25});
        default:
            return 0;
    }
}

}  // namespace

// Skills are not raised by hand here: the level follows from the character level and, for some,
// from magic or strength. The divisor sets the pace, so at character level 30 the middle group has
// 14 / 1.75 = 8.
double skillLevel(const Caster& hero, std::int32_t skillId) {
    const double v = hero.level();
    double level = kLowestLevel;
    switch (skillId) {
        case kCleave:
        case kMultipleShot:
        case kSecondCleave:
            level = (v - 8) / 2;
            break;
        case kValiantStrike:
        case kPiercingShots:
        case kFrenzy:
            level = (v - 16) / 1.75;
            break;
        case kShieldWall:
        case kGuidedArrow:
            level = (v - 24) / 1.5;
            break;
        case kCharge:
        case kSightlessEye:
        case kMortalStrike:
            level = v - 32;
            break;
        case kElementalDrain:
            // Half from level, half from attribute: at character level 40 with magic 100 this is 8
            // + 2 = 10. Dividing by 50.0 keeps the fraction.
            level = (v - 8) / 4 + hero.magic() / 50.0;
            break;
        case kEtheralize:
            level = (v - 24) / 4 + hero.magic() / 50.0;
            break;
        case kTemporalSlowdown:
            level = (v - 32) / 4 + hero.magic() / 75.0;
            break;
        case kInnerFire:
            level = (v - 24) / 4 + hero.strength() / 50.0;
            break;
        default:
            break;
    }
    // Below a skill's starting level the formulas give zero or less, which is raised to 1 here, so
    // this result does not tell whether the hero may use the skill yet.
    return std::max(kLowestLevel, std::min(kHighestLevel, level));
}

// Only the fixed part of the cost; skillCost adds the share of the maximum.
double skillBaseCost(const Caster& hero, std::int32_t skillId) {
    const double S = skillLevel(hero, skillId);
    switch (skillId) {
        case kCleave:
        case kGuidedArrow:
            return S / 4 + 4;
        case kValiantStrike:
            return S / 2 + 4;
        case kShieldWall:
            return S / 2 + 15;
        case kCharge:
            return S + 10;
        case kMultipleShot:
            return S / 2 + 6;
        case kPiercingShots:
        case kElementalDrain:
            return 15;
        case kSightlessEye:
            return S + 8;
        case kEtheralize:
            return 25;
        case kTemporalSlowdown:
            return 100;
        default:
            return 0;
    }
}

// In percent of the hero's maximum, not of what he has left.
double skillCostPercent(std::int32_t skillId) {
    if (skillId == kPiercingShots || skillId == kElementalDrain || skillId == kManaShield ||
        skillId == kTemporalSlowdown) {
        return 10;
    }
    return skillId == kEtheralize ? 5 : 0;
}

// The kCostsLife flag decides whether the share is taken from maximum life or mana. A base of 100
// and 10 percent of a maximum of 500 make 150.
double skillCost(const Caster& hero, std::int32_t skillId) {
    const double percent = skillCostPercent(skillId);
    const bool fromLife = (skillFlags(skillId) & spellflag::kCostsLife) != 0;
    const double maximum = fromLife ? hero.maxLifeInt() : hero.maxManaInt();
    return skillBaseCost(hero, skillId) + maximum * percent / 100;
}

std::int32_t skillCooldown(std::int32_t skillId, const Caster& hero) {
    // Cut to a whole number, so the cooldown drops in steps of 5000: level 10.9 counts as 10.
    const std::int32_t S = static_cast<std::int32_t>(skillLevel(hero, skillId));
    switch (skillId) {
        case kShieldWall:
        case kInnerFire:
            return 120000;
        case kPiercingShots:
        case kTemporalSlowdown:
            // Level 10 gives 15 * 5000 = 75000; from level 13 on the floor of 60000 holds.
            return std::max(60000, (25 - S) * 5000);
        case kElementalDrain:
        case kEtheralize:
            // Runs from 180000 at level 1 down to 110000 at level 15.
            return std::max(60000, (37 - S) * 5000);
        case kRage:
            return 36000;
        case kMortalStrike:
            return 6000;
        default:
            return 0;
    }
}

// This and the four getters below differ only in the entry they ask for; a skill without that
// entry gives 0.
double skillEffectValue(const Caster& hero, std::int32_t skillId) {
    return effectValue(hero, skillId, 1);
}
double skillEffectValue2(const Caster& hero, std::int32_t skillId) {
    return effectValue(hero, skillId, 2);
}
double skillEffectValue3(const Caster& hero, std::int32_t skillId) {
    return effectValue(hero, skillId, 3);
}
double skillEffectValue4(const Caster& hero, std::int32_t skillId) {
    return effectValue(hero, skillId, 4);
}
double skillEffectValue5(const Caster& hero, std::int32_t skillId) {
    return effectValue(hero, skillId, 5);
}
