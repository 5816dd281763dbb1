// The spell formulas against values worked out by hand: costs, cooldowns, the
// printed damage ranges, effect and extra values, chill and missile speeds.
#include <gtest/gtest.h>

#include <string>

#include "FakeCaster.h"
#include "combat/SpellFormulas.h"
#include "hero/AbilityIds.h"

namespace {

using namespace spellid;

// The five numbers that vary between cases, filled by position: spell level, character level,
// magic, class and spell power. The order matters because the tables write them as bare braces, so
// {3, 10, 0, 2, 0} is spell level 3 on a level 10 character. All five share one integer type, so a
// swapped pair still compiles and only shows up as a wrong expected value. An empty {} leaves all
// five at zero.
struct SpellCaster {
    std::int32_t L, v, m, heroClass, power;
};

// Builds the fake the formulas read from. Maximum life and mana are fixed here rather than per
// case, so expectations that depend on them rest on these two numbers: dark pact's cost of 20 is a
// tenth of the 200 life, and changing that life breaks the dark pact rows in both cost tests.
FakeCaster casterOf(const SpellCaster& h) {
    FakeCaster caster;
    caster.spellLevelValue = h.L;
    caster.levelValue = h.v;
    caster.magicValue = h.m;
    caster.classValue = h.heroClass;
    caster.spellPower = h.power;
    caster.maxLife = 200;
    caster.maxMana = 300;
    return caster;
}

// One spell, one caster and one expected number, shared by the cost, cooldown, effect, extra and
// speed tests. The expectation is a double because several formulas step by halves or quarters of
// a point; the cooldowns are whole numbers small enough for a double to hold exactly, so comparing
// them for equality is sound.
struct ValueCase {
    std::int32_t spell;
    SpellCaster hero;
    double expected;
};

TEST(SpellFormulas, Costs) {
    // Hand-picked points, several of them past the level where a least cost takes over. Healing
    // follows 2v - 3(L - 1) + 8: level 3 on a level 10 hero gives 20 - 6 + 8 = 22, while level 20
    // on a level 1 hero gives 2 - 57 + 8 = -47 and is held at 1. Infravision is taken on both
    // sides of its switch, 58 at level 8 and 60 at level 9.
    const ValueCase cases[] = {
        {kTownPortal, {12, 1, 0, 2, 0}, 5},  // 35 - 33 would be 2
        {kFrostShard, {5, 1, 0, 2, 0}, 5},
        {kFireBolt, {3, 1, 0, 2, 0}, 3.5},
        {kHealing, {3, 10, 0, 2, 0}, 22},
        {kHealing, {20, 1, 0, 2, 0}, 1},
        {kTelekinesis, {33, 1, 0, 2, 0}, 5},
        {kInfravision, {8, 1, 0, 2, 0}, 58},
        {kInfravision, {9, 1, 0, 2, 0}, 60},
        {kTeleport, {10, 1, 0, 2, 0}, 21.5},
        {kBloodStar, {4, 1, 0, 2, 0}, 24},
        {kRessurect, {2, 10, 0, 2, 0}, 45},
        {kApocalypse, {2, 1, 0, 2, 0}, 165},
        {kDarkPact, {5, 1, 0, 2, 0}, 20},  // 10 percent of maximum life 200
        {kInsanity, {5, 1, 0, 2, 0}, 0},
        {kSacrifice, {5, 1, 0, 2, 0}, 0},
    };
    for (const ValueCase& c : cases) {
        // The double comparison accepts results a few representable steps apart, so a formula may
        // add its fractions in another order without failing. The message carries only the spell
        // id; where a spell has two rows, the expected value tells them apart.
        EXPECT_DOUBLE_EQ(spellCost(casterOf(c.hero), c.spell), c.expected) << c.spell;
    }
}

TEST(SpellFormulas, EverySpellsCostAtLevelsOneSixAndTwelve) {
    // Character level 10, maximum life 200 (dark pact takes a tenth of it).
    struct Row {
        // Spells are raw ids here, so the table can be read against the rows of the spell table.
        // Ids 21, 32, 36 and 38 are missing because those rows are named "EMPTY". For a level 10
        // hero healing (3) gives 28 at level 1, 28 - 15 = 13 at level 6, and 28 - 33 = -5 at level
        // 12, which becomes its least cost of 1.
        std::int32_t spell;
        double level1, level6, level12;
    } const rows[] = {
        {0, 4.0, 5.25, 6.75},
        {1, 3.0, 4.25, 5.75},
        {2, 5.0, 7.5, 10.5},
        {3, 28, 13, 1},
        {4, 28, 13, 1},
        {5, 5.0, 7.5, 10.5},
        {6, 10, 15, 21},
        {7, 35, 40, 46},
        {8, 20, 25, 31},
        {9, 20.0, 17.5, 14.5},
        {10, 8.0, 10.5, 13.5},
        {11, 35, 20, 5},
        {12, 15, 20, 26},
        {13, 25, 30, 36},
        {14, 15, 10, 5},
        {15, 24, 29, 35},
        {16, 45, 50, 56},
        {17, 10.0, 12.5, 15.5},
        {18, 30, 45, 63},
        {19, 18, 23, 29},
        {20, 15.0, 18.75, 23.25},
        {22, 25.0, 32.5, 41.5},
        {23, 25.0, 28.75, 33.25},
        {24, 80.0, 92.5, 107.5},
        {25, 30, 40, 52},
        {26, 50.0, 62.5, 77.5},
        {27, 50, 60, 72},
        {28, 60.0, 72.5, 87.5},
        {29, 75.0, 87.5, 102.5},
        {30, 35.0, 27.5, 18.5},
        {31, 150, 225, 315},
        {33, 75.0, 87.5, 102.5},
        {34, 60.0, 72.5, 87.5},
        {35, 20.0, 20.0, 20.0},
        {37, 0, 0, 0},
        {39, 15.0, 22.5, 31.5},
        {40, 21, 26, 32},
        {41, 0, 0, 0},
        {42, 28, 13, 1},
        {43, 100, 70, 60},
        {44, 48, 33, 15},
    };
    for (const Row& row : rows) {
        const double expected[] = {row.level1, row.level6, row.level12};
        const std::int32_t levels[] = {1, 6, 12};
        for (int i = 0; i < 3; ++i) {
            // Only the spell level changes between the three checks. Magic, class and spell power
            // stay at 0, 2 and 0, so a failure here points at the level part of the formula or at
            // its least cost.
            EXPECT_DOUBLE_EQ(spellCost(casterOf({levels[i], 10, 0, 2, 0}), row.spell), expected[i])
                << "spell " << row.spell << " level " << levels[i];
        }
    }
}

TEST(SpellFormulas, Cooldowns) {
    // Pairs that show a cooldown falling with spell level until a least value holds it. Golem
    // follows (49 - L) * 250: level 1 gives 12000, and level 20 would give 7250 but is held at
    // 8000. Nova stays at a flat 1000, and fire bolt stands for the spells that have no cooldown
    // and answer 0.
    const ValueCase cases[] = {
        {kGolem, {20, 1, 0, 2, 0}, 8000},     {kGolem, {1, 1, 0, 2, 0}, 12000},
        {kWarp, {1, 1, 0, 2, 0}, 120000},     {kWarp, {20, 1, 0, 2, 0}, 30000},
        {kSentinel, {1, 1, 0, 2, 0}, 300000}, {kSentinel, {50, 1, 0, 2, 0}, 240000},
        {kDarkPact, {1, 1, 0, 2, 0}, 120000}, {kDarkPact, {40, 1, 0, 2, 0}, 90000},
        {kInsanity, {2, 1, 0, 2, 0}, 190000}, {kNova, {9, 1, 0, 2, 0}, 1000},
        {kFireBolt, {9, 1, 0, 2, 0}, 0},
    };
    for (const ValueCase& c : cases) {
        // The spell comes first and the caster second here, as in spellExtraValue, while
        // spellCost, spellDamage, spellEffectValue and spellMissileSpeed take the caster first.
        EXPECT_EQ(spellCooldown(c.spell, casterOf(c.hero)), c.expected) << c.spell;
    }
}

// Where a least cost takes over: the last spell level whose own formula stands, then the first
// at which the least cost stands in for a lower one.
TEST(SpellFormulas, EachLeastCostTakesOverAtItsLevel) {
    struct Row {
        // Hero level is part of the row because it decides where the healing spells reach their
        // least cost. At hero level 10, healing at spell level 10 costs 20 - 27 + 8 = 1, already
        // equal to the least cost, so the switch would be invisible. Hero level 11 makes it 3
        // there, and the drop to 1 at spell level 11 can be seen.
        std::int32_t spell, heroLevel;
        std::int32_t lastLevel;
        double lastCost;
        std::int32_t firstLevel;
        // The least cost is not always a plain maximum. Infravision (43) costs 100 - 6 * 7 = 58 at
        // level 8, below its later flat 60, so taking the larger of formula and 60 at every level
        // would fail the lastLevel check. For 9, 11 and 14 the formula lands exactly on 5 at
        // lastLevel, so both columns hold the same number.
        double leastCost;
    } const rows[] = {
        // 2v - 3(L - 1) + 8 would be 0 for a hero of level 11.
        {3, 11, 10, 3, 11, 1},      {4, 11, 10, 3, 11, 1},
        {42, 11, 10, 3, 11, 1},     {44, 10, 16, 3, 17, 1},  // 4v - 3(L - 1) + 8 would be 0
        {9, 10, 31, 5, 32, 5},                               // 20 - (L - 1)/2 would be 4.5
        {11, 10, 11, 5, 12, 5},                              // 35 - 3(L - 1) would be 2
        {14, 10, 11, 5, 12, 5},                              // 15 - (L - 1) would be 4
        {30, 10, 14, 15.5, 15, 15},                          // 35 - 1.5(L - 1) would be 14
        {43, 10, 8, 58, 9, 60},                              // from level 9 a flat 60
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(spellCost(casterOf({row.lastLevel, row.heroLevel, 0, 2, 0}), row.spell),
                         row.lastCost)
            << "spell " << row.spell << " level " << row.lastLevel;
        EXPECT_DOUBLE_EQ(spellCost(casterOf({row.firstLevel, row.heroLevel, 0, 2, 0}), row.spell),
                         row.leastCost)
            << "spell " << row.spell << " level " << row.firstLevel;
    }
}

// Every spell's cooldown at level 1, at the last level whose own formula stands and at the first
// at which the least cooldown stands in; 0 for the spells without one.
TEST(SpellFormulas, EverySpellsCooldownAtLevelOneAndWhereItsLeastTakesOver) {
    struct Row {
        // In the five rows with a falling cooldown, the formula meets the least value exactly at
        // lastLevel: warp (7) gives (25 - 19) * 5000 = 30000 at level 19. Both columns therefore
        // match, and it is the check at firstLevel that catches a missing limit. The 1000 rows
        // never change, so their levels 20 and 40 are mere samples.
        std::int32_t spell, atLevel1;
        std::int32_t lastLevel, lastCooldown, firstLevel, leastCooldown;
    } const rows[] = {
        {7, 120000, 19, 30000, 20, 30000},     // (25 - L) * 5000 would be 25000
        {24, 12000, 17, 8000, 18, 8000},       // (49 - L) * 250 would be 7750
        {29, 300000, 41, 240000, 42, 240000},  // (201 - L) * 1500 would be 238500
        {35, 120000, 31, 90000, 32, 90000},    // (121 - L) * 1000 would be 89000
        {37, 195000, 34, 30000, 35, 30000},    // (40 - L) * 5000 would be 25000
        {25, 1000, 20, 1000, 40, 1000},       {26, 1000, 20, 1000, 40, 1000},
        {27, 1000, 20, 1000, 40, 1000},       {28, 1000, 20, 1000, 40, 1000},
        {31, 1000, 20, 1000, 40, 1000},       {33, 1000, 20, 1000, 40, 1000},
        {34, 1000, 20, 1000, 40, 1000},
    };
    for (std::int32_t spell = 0; spell < 64; ++spell) {
        // Any id not listed above is expected to have no cooldown at levels 1, 20 and 40. The loop
        // covers all 64 rows, the unused ones included, so giving a cooldown to another spell
        // fails here until it gets a row of its own.
        Row expected{spell, 0, 20, 0, 40, 0};
        for (const Row& r : rows) {
            if (r.spell == spell) expected = r;
        }
        const std::int32_t levels[] = {1, expected.lastLevel, expected.firstLevel};
        const std::int32_t cooldowns[] = {expected.atLevel1, expected.lastCooldown,
                                          expected.leastCooldown};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(spellCooldown(spell, casterOf({levels[i], 10, 0, 2, 0})), cooldowns[i])
                << "spell " << spell << " level " << levels[i];
        }
    }
}

// Both ends of a printed range, as whole numbers. The same shape serves the main damage and the
// second hits; a spell without a range is written as 1 to 1, not as 0 to 0.
struct RangeCase {
    std::int32_t spell;
    SpellCaster hero;
    std::int32_t minimum, maximum;
};

TEST(SpellFormulas, PrintedDamageRanges) {
    // The two fire bolt rows differ only in spell power: 50 raises 17 to 25.5, printed as 25, and
    // 26 to 39, so the result is cut down rather than rounded. Stone curse has equal ends because
    // its value does not vary. Nova is asked at spell level 0 and must still give a full range.
    const RangeCase cases[] = {
        {kFrostShard, {2, 1, 160, 2, 0}, 14, 20},
        {kFireBolt, {3, 1, 50, 2, 0}, 17, 26},
        {kFireBolt, {3, 1, 50, 2, 50}, 25, 39},  // spell power 50
        {kHolyBolt, {3, 11, 0, 2, 0}, 18, 27},
        {kLightning, {1, 1, 0, 2, 0}, 4, 6},
        {kCircleOfIce, {4, 30, 0, 2, 0}, 46, 51},
        {kSentinel, {2, 10, 0, 2, 0}, 1, 6},
        {kBloodStar, {3, 10, 100, 2, 0}, 64, 65},
        {kHealing, {1, 1, 0, 0, 0}, 6, 40},  // a warrior heals twice
        {kStoneCurse, {5, 1, 0, 2, 0}, 8800, 8800},
        {kSacrifice, {2, 25, 24, 2, 0}, 8, 24},
        {kApocalypse, {1, 10, 0, 2, 0}, 80, 156},
        {kNova, {0, 5, 0, 2, 0}, 22, 87},
        {kTelekinesis, {5, 5, 5, 2, 0}, 1, 1},
    };
    for (const RangeCase& c : cases) {
        const FakeCaster caster = casterOf(c.hero);
        // The last argument chooses the end of the range: true asks for the minimum, false for the
        // maximum. The two are separate calls, so each end needs its own check.
        EXPECT_EQ(spellDamage(caster, c.spell, true), c.minimum) << c.spell;
        EXPECT_EQ(spellDamage(caster, c.spell, false), c.maximum) << c.spell;
    }
}

TEST(SpellFormulas, EverySpellsDamageRangeAtLevelsOneEightAndFifteen) {
    // Character level 17, magic 137, spell power 25; class 2 (no healing factor) and, for the
    // spells with one, classes 0 and 1. Levels 1, 8 and 15, the highest a book teaches.
    // Each level's minimum then maximum; spells without a range print 1 to 1.
    struct Row {
        std::int32_t spell, heroClass;
        // Six numbers, minimum and maximum in turn for levels 1, 8 and 15, so level index i sits
        // at 2 * i and 2 * i + 1. The healing rows show that the class factor comes before the
        // fraction is dropped: class 2 prints 23 at level 1, but class 0, which heals twice as
        // much, prints 47 and not 46.
        std::int32_t ranges[6];
    } const rows[] = {
        {0, 2, {9, 14, 59, 81, 110, 148}},
        {1, 2, {36, 48, 65, 76, 148, 159}},
        {2, 2, {1, 35, 1, 44, 1, 53}},
        {3, 2, {23, 105, 32, 157, 41, 210}},
        {4, 2, {23, 105, 32, 157, 41, 210}},
        {5, 2, {21, 32, 82, 93, 266, 277}},
        {6, 2, {3, 9, 3, 52, 3, 176}},
        {7, 2, {1, 1, 1, 1, 1, 1}},
        {8, 2, {140, 275, 192, 362, 245, 450}},
        {9, 2, {1, 1, 1, 1, 1, 1}},
        {10, 2, {5, 7, 5, 287, 5, 567}},
        {11, 2, {1, 1, 1, 1, 1, 1}},
        {12, 2, {35, 71, 81, 163, 186, 373}},
        {13, 2, {27, 28, 76, 107, 176, 308}},
        {14, 2, {1, 1, 1, 1, 1, 1}},
        {15, 2, {142, 277, 212, 382, 282, 487}},
        {16, 2, {5600, 5600, 11200, 11200, 16800, 16800}},
        {17, 2, {53, 104, 121, 237, 277, 541}},
        {18, 2, {22, 90, 127, 195, 232, 300}},
        {19, 2, {5, 7, 5, 95, 5, 182}},
        {20, 2, {49, 86, 103, 178, 215, 370}},
        {22, 2, {34, 66, 106, 210, 178, 354}},
        {23, 2, {53, 104, 121, 237, 277, 541}},
        {24, 2, {12, 22, 30, 40, 47, 57}},
        {25, 2, {9, 14, 59, 81, 110, 148}},
        {26, 2, {43, 101, 241, 497, 439, 893}},
        {27, 2, {36, 48, 65, 76, 148, 159}},
        {28, 2, {73, 165, 168, 376, 384, 859}},
        {29, 2, {1, 9, 6, 19, 16, 44}},
        {30, 2, {1, 1, 1, 1, 1, 1}},
        {31, 2, {278, 476, 610, 1140, 942, 1804}},
        {33, 2, {25, 65, 149, 314, 274, 563}},
        {34, 2, {73, 165, 168, 376, 384, 859}},
        {35, 2, {25, 58, 42, 137, 60, 338}},
        {37, 2, {1, 1, 1, 1, 1, 1}},
        {39, 2, {1, 1, 1, 1, 1, 1}},
        {40, 2, {50, 51, 277, 279, 505, 506}},
        {41, 2, {26, 53, 33, 60, 40, 68}},
        {42, 2, {1, 1, 1, 1, 1, 1}},
        {43, 2, {1, 1, 1, 1, 1, 1}},
        {44, 2, {23, 105, 32, 157, 41, 210}},
        {3, 0, {47, 210, 65, 315, 82, 420}},
        {3, 1, {35, 157, 48, 236, 61, 315}},
        {4, 0, {47, 210, 65, 315, 82, 420}},
        {4, 1, {35, 157, 48, 236, 61, 315}},
        {44, 0, {47, 210, 65, 315, 82, 420}},
        {44, 1, {35, 157, 48, 236, 61, 315}},
        {35, 0, {50, 117, 85, 275, 120, 677}},
        {35, 1, {37, 88, 63, 206, 90, 508}},
    };
    for (const Row& row : rows) {
        const std::int32_t levels[] = {1, 8, 15};
        for (int i = 0; i < 3; ++i) {
            const FakeCaster caster = casterOf({levels[i], 17, 137, row.heroClass, 25});
            EXPECT_EQ(spellDamage(caster, row.spell, true), row.ranges[2 * i])
                << "spell " << row.spell << " class " << row.heroClass << " level " << levels[i];
            EXPECT_EQ(spellDamage(caster, row.spell, false), row.ranges[2 * i + 1])
                << "spell " << row.spell << " class " << row.heroClass << " level " << levels[i];
        }
    }
    // The second hits: the meteors' splash, the apocalypse's effect, the falling shards and
    // the blood star's second hit; every other spell prints 1 to 1.
    struct SecondRow {
        std::int32_t spell;
        std::int32_t ranges[6];
    } const seconds[] = {
        {26, {8, 17, 45, 91, 82, 164}},
        {31, {23, 39, 50, 95, 78, 150}},
        {33, {51, 66, 382, 481, 714, 896}},
        {40, {5, 8, 27, 46, 50, 84}},
    };
    for (std::int32_t spell = 0; spell < 45; ++spell) {
        // Stays null for a spell without a second hit, and the checks below then expect 1 for both
        // ends. The loop stops at id 44, the last row that holds a spell, and runs over the
        // "EMPTY" rows in between as well.
        const SecondRow* row = nullptr;
        for (const SecondRow& r : seconds) {
            if (r.spell == spell) row = &r;
        }
        const std::int32_t levels[] = {1, 8, 15};
        for (int i = 0; i < 3; ++i) {
            const FakeCaster caster = casterOf({levels[i], 17, 137, 2, 25});
            EXPECT_EQ(spellSecondaryDamage(caster, spell, true), row ? row->ranges[2 * i] : 1)
                << "spell " << spell << " level " << levels[i];
            EXPECT_EQ(spellSecondaryDamage(caster, spell, false), row ? row->ranges[2 * i + 1] : 1)
                << "spell " << spell << " level " << levels[i];
        }
    }
}

TEST(SpellFormulas, SecondaryDamageRanges) {
    // Low levels without spell power, against the stronger caster of the test above: meteor
    // cluster gives 5 to 10 here and 8 to 17 there, both at spell level 1. Fire bolt has a main
    // damage range but no second hit, so it must print 1 to 1.
    const RangeCase cases[] = {
        {kMeteorCluster, {1, 1, 0, 2, 0}, 5, 10}, {kApocalypse, {1, 10, 0, 2, 0}, 6, 13},
        {kVivavadu, {1, 1, 0, 2, 0}, 19, 26},     {kBloodStar, {3, 10, 100, 2, 0}, 6, 10},
        {kFireBolt, {3, 10, 100, 2, 0}, 1, 1},
    };
    for (const RangeCase& c : cases) {
        const FakeCaster caster = casterOf(c.hero);
        EXPECT_EQ(spellSecondaryDamage(caster, c.spell, true), c.minimum) << c.spell;
        EXPECT_EQ(spellSecondaryDamage(caster, c.spell, false), c.maximum) << c.spell;
    }
}

TEST(SpellFormulas, EffectAndExtraValues) {
    // What the number means depends on the spell, so values differ widely in size. Firewall grows
    // by 2000 a level, from 12000 at level 2 to 14000 at level 3 in the table below. Meteor
    // cluster falls instead and has already reached its least value of 50 at level 30. Telekinesis
    // has no effect value and answers 0.
    const ValueCase effects[] = {
        {kMeteorCluster, {30, 1, 0, 2, 0}, 50}, {kFrostShard, {3, 1, 0, 2, 0}, 2200},
        {kChargedBolt, {3, 1, 0, 2, 0}, 5.5},   {kSentinel, {50, 50, 0, 2, 0}, 45000},
        {kGuardian, {2, 10, 0, 2, 0}, 5600},    {kInsanity, {4, 1, 0, 2, 0}, 12000},
        {kFirewall, {2, 1, 0, 2, 0}, 12000},    {kChainLightning, {3, 1, 0, 2, 0}, 375},
        {kTelekinesis, {3, 1, 0, 2, 0}, 0},
    };
    for (const ValueCase& c : effects) {
        EXPECT_DOUBLE_EQ(spellEffectValue(casterOf(c.hero), c.spell), c.expected) << c.spell;
    }
    // Meteor cluster is asked twice to pin its upper limit: 6 + L / 2 reaches 36 exactly at level
    // 60, and level 80 would give 46 but stays at 36. Frozen orb runs the other way, down to 30 by
    // level 20, and vivavadu stops at 128 by level 30.
    const ValueCase extras[] = {
        {kMeteorCluster, {60, 1, 0, 2, 0}, 36}, {kMeteorCluster, {80, 1, 0, 2, 0}, 36},
        {kFrozenOrb, {20, 1, 0, 2, 0}, 30},     {kSentinel, {10, 1, 0, 2, 0}, 650},
        {kVivavadu, {30, 1, 0, 2, 0}, 128},     {kChainLightning, {5, 1, 0, 2, 0}, 5.5},
        {kBoneSpirit, {3, 1, 0, 2, 0}, 16},     {kFireBolt, {3, 1, 0, 2, 0}, 0},
    };
    for (const ValueCase& c : extras) {
        EXPECT_DOUBLE_EQ(spellExtraValue(c.spell, casterOf(c.hero)), c.expected) << c.spell;
    }
}

TEST(SpellFormulas, EverySpellsEffectExtraChillAndSpeedAtLevelsThreeAndForty) {
    // Character level 10, no magic. Each column at spell level 3, then 40; 0 for the spells
    // without one.
    struct Row {
        std::int32_t spell;
        // Level 3 lies on the rising or falling part of a formula and level 40 often past its
        // limit, so the pair checks both. Chill is nonzero only for 33; frost shard (0) has its
        // 2200 in the effect column and no chill. Fire bolt's speed is 0.16 + 0.02 * L, giving
        // 0.22 and 0.96.
        double effect3, effect40, extra3, extra40, chill3, chill40, speed3, speed40;
    } const rows[] = {
        {0, 2200, 5900, 0, 0, 0, 0, 0.22, 0.96},
        {1, 0, 0, 0, 0, 0, 0, 0.22, 0.96},
        {2, 5.5, 24, 0, 0, 0, 0, 0.08, 0.08},
        {5, 0, 0, 0, 0, 0, 0, 0.22, 0.96},
        {6, 3.5, 22, 0, 0, 0, 0, 0.12, 0.12},
        {7, 58, 243, 0, 0, 0, 0, 0, 0},
        {8, 14000, 88000, 0, 0, 0, 0, 0, 0},
        {10, 375, 1300, 0, 0, 0, 0, 0.32, 0.32},
        {13, 3250, 7875, 0, 0, 0, 0, 0.12, 0.12},
        {15, 14000, 88000, 0, 0, 0, 0, 0, 0},
        {17, 0, 0, 0, 0, 0, 0, 0.22, 0.96},
        {18, 6.5, 25, 0, 0, 0, 0, 0.16, 0.16},
        {19, 375, 1300, 4.5, 23, 0, 0, 0.32, 0.32},
        {20, 2500, 11750, 0, 0, 0, 0, 0.175, 0.73},
        {22, 0, 0, 0, 0, 0, 0, 0.12, 0.12},
        {23, 0, 0, 0, 0, 0, 0, 0.22, 0.96},
        {25, 2500, 11750, 92, 30, 0, 0, 0.12, 0.12},
        {26, 165, 50, 7.5, 26, 0, 0, 0.32, 0.32},
        {27, 6400, 36000, 800, 800, 0, 0, 0.22, 0.96},
        {28, 0, 0, 0, 0, 0, 0, 0.32, 0.32},
        {29, 10700, 25500, 755, 200, 0, 0, 0.32, 0.32},
        {33, 50, 50, 57, 128, 3250, 7875, 0.32, 0.32},
        {34, 0, 0, 0, 0, 0, 0, 0.19, 0.56},
        {37, 11500, 30000, 0, 0, 0, 0, 0, 0},
        {39, 13, 50, 16, 90, 0, 0, 0.12, 0.12},
        {40, 0, 0, 0, 0, 0, 0, 0.22, 0.96},
        {41, 30000, 30000, 3.5, 22, 0, 0, 0, 0},
    };
    for (std::int32_t spell = 0; spell < 64; ++spell) {
        // Ids without a row must answer zero from all four functions at both levels, so an unused
        // row or a spell such as town portal that starts returning a value is caught.
        Row expected{spell, 0, 0, 0, 0, 0, 0, 0, 0};
        for (const Row& r : rows) {
            if (r.spell == spell) expected = r;
        }
        for (const std::int32_t level : {3, 40}) {
            SCOPED_TRACE("spell " + std::to_string(spell) + " level " + std::to_string(level));
            const FakeCaster caster = casterOf({level, 10, 0, 2, 0});
            const bool low = level == 3;
            // An absolute tolerance is used because speeds such as 0.22 have no exact binary form,
            // and many expectations are zero. The trace above names spell and level for the four
            // checks, which otherwise carry no message.
            EXPECT_NEAR(spellEffectValue(caster, spell), low ? expected.effect3 : expected.effect40,
                        1e-9);
            EXPECT_NEAR(spellExtraValue(spell, caster), low ? expected.extra3 : expected.extra40,
                        1e-9);
            EXPECT_NEAR(spellChillDuration(caster, spell), low ? expected.chill3 : expected.chill40,
                        1e-9);
            EXPECT_NEAR(spellMissileSpeed(caster, spell), low ? expected.speed3 : expected.speed40,
                        1e-9);
        }
    }
}

TEST(SpellFormulas, ChillAndMissileSpeed) {
    const FakeCaster level3 = casterOf({3, 1, 0, 2, 0});
    EXPECT_DOUBLE_EQ(spellChillDuration(level3, kVivavadu), 3250);
    EXPECT_DOUBLE_EQ(spellChillDuration(level3, kFrostShard), 0);

    const FakeCaster level2 = casterOf({2, 1, 0, 2, 0});
    // The empty casters are placeholders: the loop below uses the one level 2 caster for every
    // row. Fire bolt gives 0.16 + 0.04 = 0.2, ice blast 0.13 + 0.03 = 0.16 and immolation 0.16 +
    // 0.02 = 0.18, while nova, flame wave and charged bolt keep one speed at any level tested.
    // Teleport has no missile, so 0.
    const ValueCase speeds[] = {
        {kFireBolt, {}, 0.2},    {kIceBlast, {}, 0.16},    {kNova, {}, 0.32},
        {kFlameWave, {}, 0.16},  {kChargedBolt, {}, 0.08}, {kTeleport, {}, 0},
        {kImmolation, {}, 0.18},
    };
    for (const ValueCase& c : speeds) {
        EXPECT_DOUBLE_EQ(spellMissileSpeed(level2, c.spell), c.expected) << c.spell;
    }
}

}  // namespace
