// The hit record's clearing and category bonus, the two rolls and every damage callback against
// hand-worked values with the generator's draws scripted.
#include <gtest/gtest.h>

#include <array>
#include <deque>

#include "combat/DamageRolls.h"
#include "common/Random.h"
#include "world/HitRecord.h"

namespace {

// A record nobody has filled in must be harmless to roll: with no callback, rollDamage has to
// return 0 instead of calling through the null pointer.
TEST(HitRecord, ClearedRecordHasNoAttackerFlagsOrCallback) {
    const HitRecord hit;
    EXPECT_EQ(hit.attackerId, -1);
    EXPECT_EQ(hit.attackType, 0);
    EXPECT_EQ(hit.flags(), 0u);
    EXPECT_EQ(hit.callback, nullptr);
    EXPECT_EQ(hit.rollDamage(targetcategory::kDemon), 0);
}

// damageArg2 and damageArg3 are percentages of the base damage, and the category passed to
// rollDamage picks between them. With base 10, demons get 10 + 20% = 12 and undead get 10 + 50% =
// 15, while the other two categories asked for stay at 10.
TEST(HitRecord, FixedDamageGetsTheBonusOfTheTargetsCategoryOnly) {
    HitRecord hit;
    hit.callback = damage::fixedDamage;
    hit.damageArg0 = 10;
    hit.damageArg2 = 20;         // demons
    hit.damageArg3 = 50;         // undead
    const HitRecord copy = hit;  // records travel by value
    EXPECT_EQ(copy.rollDamage(targetcategory::kDemon), 12);
    EXPECT_EQ(copy.rollDamage(targetcategory::kUndead), 15);
    EXPECT_EQ(copy.rollDamage(targetcategory::kAnimal), 10);
    EXPECT_EQ(copy.rollDamage(1), 10);

    hit.damageArg1 = 1;  // a spell record: never a category bonus
    // The 20% for demons is still in damageArg2, so 10 instead of 12 shows that a nonzero
    // damageArg1 alone switches the bonus off.
    EXPECT_EQ(hit.rollDamage(targetcategory::kDemon), 10);
}

// The two flags are put in different words, so a lookup that read just damageKind or just
// effectFlags would miss one of them.
TEST(HitRecord, FlagsReadBothWords) {
    HitRecord hit;
    hit.damageKind = hitflag::kFire;
    hit.effectFlags = hitflag::kArea;
    EXPECT_TRUE(hit.has(hitflag::kArea));
    EXPECT_TRUE(hit.has(hitflag::kFire));
    EXPECT_FALSE(hit.has(hitflag::kCold));
}

TEST(DamageRolls, RollAboveAndBetweenAtTheirEdges) {
    // The script hands its values out in this order, which lets the test tell a roll that draws
    // from one that returns early.
    crt::ScriptedDraws draws({7, 30000, 123});
    EXPECT_EQ(damage::rollAbove(5, 5), 5);  // no draw
    // The lower bound is excluded: above 5 and up to 6 leaves the single result 6, whatever the
    // draw. The value is taken from the script all the same.
    EXPECT_EQ(damage::rollAbove(5, 6), 6);
    EXPECT_EQ(damage::rollAbove(5, 6), 6);
    // A reversed range gives back its first argument instead of taking a remainder by a negative
    // count.
    EXPECT_EQ(damage::rollBetween(7, 3), 7);  // no draw
    // The two rolls above 5 took 7 and 30000, so 123 must still be waiting for the last roll.
    EXPECT_EQ(draws.remaining(), 1u);
    // Both ends are included here, so 0 to 9 is ten values and 123 % 10 gives 3.
    EXPECT_EQ(damage::rollBetween(0, 9), 3);
}

TEST(DamageRolls, DrawsBelowOneAreZeroButStillDrawn) {
    crt::ScriptedDraws draws({1, 999, 5});
    // Spell level 0 (items took levels away): r(16 * 0 - 15) is not a division by zero.
    EXPECT_EQ(damage::lightningDamage(0, 1, 0, 0, 0), 3);
    // Both 1 and 999 are used although the bound of -15 makes its roll count as 0. Skipping that
    // draw would shift the sequence for whatever rolls next.
    EXPECT_EQ(draws.remaining(), 1u);
}

using Callback = double (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);

// One row of the callback table: a1 to a5 are passed on in order, and what they mean depends on
// the callback.
struct RollCase {
    const char* name;
    Callback callback;
    std::int32_t a1, a2, a3, a4, a5;
    // Raw generator values in the order they are drawn; the roll reduces them to its own range. In
    // the "range" row, draw 4 on 3 to 8 gives 3 + 1 + 4 = 8, as the lower bound is excluded.
    std::deque<int> draws;
    // A double because power and halving leave fractions, such as base 3 with 50% power giving
    // 4.5.
    double expected;
};

TEST(DamageRolls, EveryCallbackAgainstHandWorkedValues) {
    using namespace damage;
    // Arguments of spells: spell level, character level, magic, class, spell power.
    const RollCase cases[] = {
        {"fixed", fixedDamage, 17, 0, 0, 0, 0, {}, 17},
        {"range", rollDamageRange, 3, 8, 0, 0, 0, {4}, 8},
        {"none", noDamage, 50, 60, 0, 0, 0, {}, 0},
        // Between whole numbers '/' truncates: 150 / 100 is 1, 20 / 8 is 2, 95 / 48 is 1.
        {"trap fraction", trapFractionDamage, 10, 0, 5, 0, 150, {}, 8},
        {"trap fraction below a whole bonus", trapFractionDamage, 10, 0, 5, 0, 99, {}, 4},
        {"eighth", eighthDamage, 20, 0, 0, 0, 0, {}, 2},
        {"range / 48", rollDamageRange48, 0, 95, 0, 0, 0, {94}, 1},
        {"range / 72", rollDamageRange72, 0, 143, 0, 0, 0, {142}, 1},
        {"frost shard", frostShardDamage, 2, 1, 160, 0, 0, {0}, 15},
        {"fire bolt", fireBoltDamage, 3, 1, 50, 0, 0, {7}, 24},
        {"fire bolt with power", fireBoltDamage, 3, 1, 50, 0, 50, {7}, 36},
        {"charged bolt", chargedBoltDamage, 2, 1, 10, 0, 0, {2}, 4},
        // x = (3 - 1)^2 + 11 / 2 = 9; the bolt does x + 10 to x + 18, nine values: draw 8
        // gives the top, draw 9 wraps round to the bottom.
        {"holy bolt", holyBoltDamage, 3, 11, 0, 0, 0, {8}, 27},
        {"holy bolt wraps after nine", holyBoltDamage, 3, 11, 0, 0, 0, {9}, 19},
        {"inferno", infernoDamage, 3, 1, 0, 0, 0, {1, 5}, 2},
        {"firewall", firewallDamage, 2, 10, 0, 0, 0, {9, 9}, 8},
        {"lightning with power", lightningDamage, 1, 1, 0, 0, 50, {1, 0}, 4.5},
        {"flash", flashDamage, 0, 2, 0, 0, 0, {19, 19}, 0.9375},
        {"circle of ice", circleOfIceDamage, 4, 30, 0, 0, 0, {5}, 2},
        {"lightning wall", lightningWallDamage, 2, 10, 0, 0, 0, {9, 9}, 8},
        {"stone curse", stoneCurseDuration, 5, 1, 0, 0, 0, {}, 8800},
        {"fireball truncates each step", fireballDamage, 2, 10, 0, 0, 0, {3, 4}, 47},
        {"flame wave", flameWaveDamage, 1, 1, 0, 0, 0, {9}, 12},
        {"chain lightning", chainLightningDamage, 2, 1, 0, 0, 0, {1, 5}, 8},
        {"ice blast", iceBlastDamage, 0, 1, 0, 0, 0, {26}, 30},
        {"ice blast splash", iceBlastSplashDamage, 0, 1, 0, 0, 0, {26}, 15},
        {"mind mace", mindMaceDamage, 1, 1, 100, 0, 0, {19}, 1},
        {"elemental", elementalDamage, 1, 2, 0, 0, 0, {1, 1}, 9},
        {"meteor", meteorDamage, 1, 1, 75, 0, 0, {0}, 28},
        {"meteor splash", meteorSplashDamage, 1, 1, 0, 0, 0, {0}, 5},
        {"nova", novaDamage, 0, 5, 0, 0, 0, {5, 5, 5, 5, 5}, 17.5},
        {"sentinel", sentinelDamage, 2, 10, 0, 0, 0, {5}, 6},
        {"apocalypse", apocalypseDamage, 1, 10, 0, 0, 0, {0}, 81},
        {"apocalypse effect", apocalypseEffectDamage, 1, 10, 0, 0, 0, {6}, 13},
        {"vivavadu", vivavaduDamage, 1, 1, 0, 0, 0, {0}, 12},
        {"vivavadu falling", vivavaduFallingDamage, 1, 1, 0, 0, 0, {7}, 1},
        {"bone spirit", boneSpiritDamage, 9, 30, 100, 2, 0, {}, 0},
        {"blood star", bloodStarDamage, 3, 10, 100, 0, 0, {1}, 65},
        {"blood star second", bloodStarSecondDamage, 3, 10, 100, 0, 0, {4}, 10},
    };
    for (const RollCase& c : cases) {
        // A new script for each row keeps a row that draws too little from feeding its leftovers
        // to the next.
        crt::ScriptedDraws draws(c.draws);
        EXPECT_DOUBLE_EQ(c.callback(c.a1, c.a2, c.a3, c.a4, c.a5), c.expected) << c.name;
        // The right damage is not enough: a callback that skips a draw can still hit the expected
        // value, so the count is checked as well.
        EXPECT_EQ(draws.remaining(), 0u) << c.name << ": draws left unused";
    }
}

TEST(DamageRolls, HealingOfALevelOneWarriorSpansTwiceThreeToTwenty) {
    {
        crt::ScriptedDraws lowest({0, 0, 0});
        // Each of the three dice counts one more than its draw, so zeros give (1 + 1 + 1) * 2 = 6.
        EXPECT_EQ(damage::healingAmount(1, 1, 0, 0, 0), 6);
    }
    {
        crt::ScriptedDraws highest({9, 3, 5});
        // These are the top draws of dice with 10, 4 and 6 sides: (10 + 4 + 6) * 2 = 40.
        EXPECT_EQ(damage::healingAmount(1, 1, 0, 0, 0), 40);
    }
    // Both scripts have ended with their blocks, so the loop runs on the generator itself. The
    // constant seed makes the run repeatable.
    crt::srand(1234);
    for (int i = 0; i < 500; ++i) {
        const double healed = damage::healingAmount(1, 1, 0, 0, 0);
        EXPECT_GE(healed, 6);
        EXPECT_LE(healed, 40);
    }
    crt::ScriptedDraws rogue({0, 0, 0});
    // The fourth argument is the class: class 1 multiplies the same lowest roll of 3 by 1.5 where
    // class 0 doubles it.
    EXPECT_EQ(damage::healingAmount(1, 1, 0, 1, 0), 4.5);
}

// At spell level 1 the base is 2 or 3, and a power of 100 doubles it to 4 or 6. Character level
// 20, magic 50 and class 2 leave that unchanged.
TEST(DamageRolls, LightningAtLevelOneRollsTwoToThreeTimesThePower) {
    crt::srand(99);
    // Range checks alone would pass if one result never came up, so both must be seen within the
    // 200 rolls.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const double hit = damage::lightningDamage(1, 20, 50, 2, 100);
        EXPECT_TRUE(hit == 4 || hit == 6) << hit;
        sawLow |= hit == 4;
        sawHigh |= hit == 6;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

}  // namespace

namespace {

struct ResistCase {
    const char* name;
    std::uint32_t flags;
    // Percentage points added to the target's resistance, in the same order of kinds: -25 on a
    // fire resistance of 25 leaves 0, and the search goes on to the next kind.
    std::array<std::int8_t, 5> modifiers;
    std::array<std::int32_t, 5> resistance;  // physical, magic, fire, lightning, cold
    bool effective;
    double damage;
};

// Kinds are tried in a set order and the first with a nonzero sum decides alone: magic 40 before
// fire 25 leaves 60, not 45. A sum of 100 makes the target immune, 99 still lets 1 through, and a
// negative sum raises the damage.
TEST(HitRecord, TheFirstCarriedKindWithAResistanceScalesTheHit) {
    const ResistCase cases[] = {
        {"no kind", 0, {}, {50, 50, 50, 50, 50}, true, 100},
        {"fire", hitflag::kFire, {}, {0, 0, 25, 0, 0}, true, 75},
        {"magic before fire", hitflag::kFire | hitflag::kMagic, {}, {0, 40, 25, 0, 0}, true, 60},
        {"magic at 0 passes to fire",
         hitflag::kFire | hitflag::kMagic,
         {},
         {0, 0, 25, 0, 0},
         true,
         75},
        {"modifier cancels fire",
         hitflag::kFire | hitflag::kCold,
         {0, 0, -25, 0, 0},
         {0, 0, 25, 0, 50},
         true,
         50},
        {"negative resistance hurts more", hitflag::kCold, {}, {0, 0, 0, 0, -50}, true, 150},
        {"immune above 99", hitflag::kLightning, {}, {0, 0, 0, 100, 0}, false, 0},
        {"99 still hurts", hitflag::kLightning, {}, {0, 0, 0, 99, 0}, true, 1},
        {"sure hit ignores physical",
         hitflag::kPhysical | hitflag::kSureHit,
         {},
         {200, 0, 0, 0, 0},
         true,
         100},
        {"but not the record's own physical modifier",
         hitflag::kPhysical | hitflag::kSureHit,
         {30, 0, 0, 0, 0},
         {200, 0, 0, 0, 0},
         true,
         70},
    };
    for (const ResistCase& c : cases) {
        HitRecord hit;
        hit.damageKind = c.flags;
        hit.resistanceModifier = c.modifiers;
        // A base of 100 lets the expected damage be read as the percentage that gets through.
        const ResistedDamage left = hit.resist(100, c.resistance);
        EXPECT_EQ(left.effective, c.effective) << c.name;
        EXPECT_NEAR(left.damage, c.damage, 1e-9) << c.name;
    }
}

}  // namespace
