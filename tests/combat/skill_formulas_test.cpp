// The skill formulas against values worked out by hand: the level from the
// character level and attributes, costs, cooldowns and the five effect values.
#include <gtest/gtest.h>

#include "FakeCaster.h"
#include "combat/SkillFormulas.h"
#include "hero/AbilityIds.h"

namespace {

using namespace skillid;

struct SkillUser {
    std::int32_t v, s, m, d;
};

FakeCaster heroOf(const SkillUser& h) {
    FakeCaster hero;
    hero.levelValue = h.v;
    hero.strengthValue = h.s;
    hero.magicValue = h.m;
    hero.dexterityValue = h.d;
    hero.maxMana = 200;
    return hero;
}

struct SkillCase {
    std::int32_t skill;
    SkillUser hero;
    double level, cost;
    std::int32_t cooldown;
    double values[5];
};

TEST(SkillFormulas, LevelCostCooldownAndValues) {
    const SkillCase cases[] = {
        {kCleave, {8, 0, 0, 0}, 1, 4.25, 0, {10, 12}},    // below the lower limit
        {kCleave, {40, 0, 0, 0}, 15, 7.75, 0, {24, 40}},  // 16 held at 15
        {kEtheralize, {24, 0, 200, 0}, 4, 35, 165000, {11000, 29, 60, 15, 15}},
        {kEtheralize, {24, 0, 600, 0}, 12, 35, 125000, {15000, 37, 84, 19, 15}},
        {kTemporalSlowdown, {100, 0, 0, 0}, 15, 120, 60000, {7750, 75}},
        {kManaShield, {1, 0, 300, 0}, 1, 20, 0, {9, 1800000}},
        {kCharge, {40, 0, 0, 0}, 8, 18, 0, {33, 49}},
        {kValiantStrike, {30, 100, 0, 0}, 8, 8, 0, {10000.0 / 1300 + 42.5, 36, 70}},
        {kShieldWall,
         {33, 200, 0, 0},
         6,
         18,
         120000,
         {24000, 15, 40000.0 / 2400 + 6, (40000.0 / 2400 + 6) / 2 + 1, 35}},
        {kFrenzy, {30, 500, 0, 0}, 14.0 / 1.75, 0, 0, {5000, 5, 20, -12, -1}},
        {kFrenzy, {30, 100, 0, 0}, 8, 0, 0, {5000, 5, 7, -12, -1}},  // below the caps
        {kMultipleShot, {8, 0, 0, 300}, 1, 6.5, 0, {11, -50}},
        {kElementalDrain, {8, 0, 100, 0}, 2, 35, 175000, {9500, -30}},
        {kTemporalSlowdown, {32, 0, 75, 0}, 1, 120, 120000, {4250, 52}},
        {kRage, {20, 0, 0, 0}, 1, 0, 36000, {12000, 60, 40, 30, 0}},
        {kInnerFire, {28, 100, 0, 0}, 3, 0, 120000, {24000, 20, 34, 17, 22}},
        {kMultipleShot, {8, 0, 0, 600}, 1, 6.5, 0, {15, -50}},
        {kPiercingShots, {16, 0, 0, 150}, 1, 35, 120000, {15000, 43}},
        {kMortalStrike, {35, 0, 0, 0}, 3, 0, 6000, {140, 40}},
        {kElementalDrain, {8, 0, 2000, 0}, 15, 35, 110000, {15000, -100}},
        {kSecondCleave, {16, 0, 0, 0}, 4, 0, 0, {13, 18}},
        {kSightlessEye, {33, 0, 0, 100}, 1, 9, 0, {10, -75}},
        {kGuidedArrow, {30, 0, 0, 100}, 4, 5, 0, {15, 100}},
        {kChargeHit, {50, 0, 0, 0}, 1, 0, 0, {26, 28}},
        {kItemRepair, {50, 100, 100, 100}, 1, 0, 0, {}},
    };
    using Value = double (*)(const Caster&, std::int32_t);
    const Value values[] = {skillEffectValue, skillEffectValue2, skillEffectValue3,
                            skillEffectValue4, skillEffectValue5};
    for (const SkillCase& c : cases) {
        const FakeCaster hero = heroOf(c.hero);
        EXPECT_DOUBLE_EQ(skillLevel(hero, c.skill), c.level) << c.skill;
        EXPECT_DOUBLE_EQ(skillCost(hero, c.skill), c.cost) << c.skill;
        EXPECT_EQ(skillCooldown(c.skill, hero), c.cooldown) << c.skill;
        for (int n = 0; n < 5; ++n) {
            EXPECT_NEAR(values[n](hero, c.skill), c.values[n], 1e-9)
                << "skill " << c.skill << " value " << n + 1;
        }
    }
}

// Where a least cooldown or a highest value takes over: the hero whose own formula stands last,
// then the first one for whom the limit stands in. Value 0 is the cooldown.
TEST(SkillFormulas, EachLimitTakesOverWhereItsFormulaPassesIt) {
    struct Case {
        std::int32_t skill;
        SkillUser hero;
        int value;
        double expected;
    } const cases[] = {
        // (25 - int(S)) * 5000: skill level 13 gives 60000, 14 would give 55000.
        {kPiercingShots, {39, 0, 0, 0}, 0, 60000},
        {kPiercingShots, {41, 0, 0, 0}, 0, 60000},
        {kTemporalSlowdown, {32, 0, 975, 0}, 0, 60000},
        {kTemporalSlowdown, {32, 0, 1050, 0}, 0, 60000},
        // s^2/(2s + 2000) + S/3 + 4 at skill level 15: 49.94 with 330 strength, 50.16 with 331.
        {kShieldWall, {48, 330, 0, 0}, 3, 108900.0 / 2660 + 9},
        {kShieldWall, {48, 331, 0, 0}, 3, 50},
        // d/15 + S + 32 at skill level 1: 99 with 990 dexterity, 101 with 1020.
        {kPiercingShots, {16, 0, 0, 990}, 2, 99},
        {kPiercingShots, {16, 0, 0, 1020}, 2, 100},
        // m/75 + 5: 19 with 1050 magic, 21 with 1200.
        {kManaShield, {1, 0, 1050, 0}, 1, 19},
        {kManaShield, {1, 0, 1200, 0}, 1, 20},
        // 2S + 50: skill level 12 gives 74, 13 would give 76.
        {kTemporalSlowdown, {32, 0, 900, 0}, 2, 74},
        {kTemporalSlowdown, {32, 0, 975, 0}, 2, 75},
    };
    using Value = double (*)(const Caster&, std::int32_t);
    const Value values[] = {skillEffectValue, skillEffectValue2, skillEffectValue3,
                            skillEffectValue4, skillEffectValue5};
    for (const Case& c : cases) {
        const FakeCaster hero = heroOf(c.hero);
        const double got =
            c.value == 0 ? skillCooldown(c.skill, hero) : values[c.value - 1](hero, c.skill);
        EXPECT_NEAR(got, c.expected, 1e-9) << "skill " << c.skill << " value " << c.value;
    }
}

}  // namespace
