// Potions and elixirs: what drinking each gives by the hero's class, the timed elixirs, the
// golden and spectral elixirs, the refusals, the shrine's change to rejuvenation and the popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "ItemDoubles.h"
#include "common/Random.h"
#include "items/PotionItem.h"

namespace {

using itemtest::FakeHero;
using itemtest::RecordingServices;

// The least and the most one drink of a partial potion gives: every draw below 200 reaches each
// amount of the ranges tested here.
struct Range {
    // The limits start at the opposite extremes, so the first amount replaces both.
    std::int32_t low = INT_MAX;
    std::int32_t high = INT_MIN;
};

// Drinks one fresh potion per draw with a fresh hero, so no gain carries over. Life and mana get
// the same maximum, which lets one helper serve both the healing base 0 and the mana base 1.
Range restoreRange(int heroClass, double maximum, std::int32_t base) {
    Range r;
    for (int draw = 0; draw < 200; ++draw) {
        crt::ScriptedDraws draws({draw});
        FakeHero hero;
        hero.classId = heroClass;
        hero.lifeMax = maximum;
        hero.manaMax = maximum;
        PotionItem potion(base, 1);
        EXPECT_TRUE(potion.use(hero));
        // A partial potion fills only one of the two lists. If neither were filled, at(0) would
        // throw rather than read past the end.
        const std::int32_t gained =
            hero.lifeGains.empty() ? hero.manaGains.at(0) : hero.lifeGains.at(0);
        r.low = std::min(r.low, gained);
        r.high = std::max(r.high, gained);
    }
    return r;
}

// The plain range runs from an eighth to three eighths of the maximum, with fractions dropped: 80
// gives 10..30, and 7 gives 0..2, so a drink can restore nothing. Class 0 doubles it for life and
// class 2 for mana, while class 1 gets half as much again for either. Doubling comes after the
// fraction is dropped: a mana maximum of 100 gives 12..37, then 24..74, not 25..75.
TEST(PotionItemTest, PartialPotionsRestoreByClass) {
    struct Case {
        std::int32_t base;
        int heroClass;
        double maximum;
        std::int32_t low, high;
    };
    const Case cases[] = {
        {0, 0, 80, 20, 60},  {0, 1, 80, 15, 45}, {0, 2, 80, 10, 30},  {0, 2, 7, 0, 2},
        {1, 2, 100, 24, 74}, {1, 1, 40, 7, 22},  {1, 0, 100, 12, 37}, {0, 5, 80, 10, 30},
    };
    for (const Case& c : cases) {
        const Range r = restoreRange(c.heroClass, c.maximum, c.base);
        EXPECT_EQ(r.low, c.low) << c.base << " class " << c.heroClass;
        EXPECT_EQ(r.high, c.high) << c.base << " class " << c.heroClass;
    }
}

TEST(PotionItemTest, FullAndRejuvenationPotionsRestoreLifeThenMana) {
    RecordingServices services;
    FakeHero hero;
    hero.lifeMax = 90.7;
    hero.manaMax = 40.2;
    PotionItem full(6, 1);
    EXPECT_TRUE(full.use(hero));
    // The fractions of the maxima are dropped, not rounded: 90.7 gives 90.
    EXPECT_EQ(hero.lifeGains, std::vector<std::int32_t>{90});
    EXPECT_EQ(hero.manaGains, std::vector<std::int32_t>{40});
    EXPECT_EQ(services.flipSounds.size(), 1u);
    // Partial rejuvenation: life drawn first, then mana.
    crt::ScriptedDraws draws({0, 1000});
    PotionItem rejuvenation(2, 1);
    EXPECT_TRUE(rejuvenation.use(hero));
    // The lists still hold the full potion's entries, so back() picks out the latest drink. Draw 0
    // gives the least life, 90.7 / 8 cut to 11 and then doubled. Draw 1000 leaves 10 over the 11
    // amounts of 5..15, which gives the most mana, 15. With the two draws exchanged both results
    // would differ.
    EXPECT_EQ(hero.lifeGains.back(), 2 * 11);
    EXPECT_EQ(hero.manaGains.back(), 5 + 1000 % (15 - 5 + 1));
}

// A refusal returns false and must leave no trace, neither a gain nor a sound. Base 0 works for a
// living hero, so in the first check only the dead flag can cause the refusal.
TEST(PotionItemTest, TheDeadAndPotionsWithoutEffectRefuse) {
    RecordingServices services;
    FakeHero hero;
    hero.dead = true;
    EXPECT_FALSE(PotionItem(0, 1).use(hero));
    hero.dead = false;
    for (std::int32_t base : {10, 11, 13}) EXPECT_FALSE(PotionItem(base, 1).use(hero)) << base;
    EXPECT_TRUE(hero.lifeGains.empty());
    EXPECT_TRUE(services.flipSounds.empty());
}

// Effects are keyed by id, so the second drink replaces the first: one entry remains and its
// amount is 25, not 50. The ids do not follow the order of the bases, which is why each row names
// its own.
TEST(PotionItemTest, ElixirsSetTheirTimedEffectAgainRatherThanAddingToIt) {
    struct Case {
        std::int32_t base;
        int effectId, stat;
    };
    const Case cases[] = {{3, 14, itemstat::kVitality},
                          {7, 11, itemstat::kStrength},
                          {8, 12, itemstat::kMagic},
                          {9, 13, itemstat::kDexterity}};
    for (const Case& c : cases) {
        FakeHero hero;
        hero.base[itemstat::kLevel].value = 30;
        EXPECT_TRUE(PotionItem(c.base, 1).use(hero));
        EXPECT_TRUE(PotionItem(c.base, 1).use(hero));
        ASSERT_EQ(hero.effects.effects.size(), 1u);
        const ItemTimedEffect& effect = hero.effects.effects.at(c.effectId);
        EXPECT_EQ(effect.statId, c.stat);
        EXPECT_EQ(effect.amount, 25);
        EXPECT_EQ(effect.durationMs, 600000);
        EXPECT_EQ(effect.kind, 0);
        EXPECT_EQ(effect.flag, 1);
    }
}

// The elixir does not lower life directly but sends the hero a hit through the usual damage path.
// Its amount is the maximum life with the fraction dropped, 123.9 to 123.
TEST(PotionItemTest, TheGoldenElixirHitsTheHeroWithItsMaximumLife) {
    FakeHero hero;
    hero.lifeMax = 123.9;
    EXPECT_TRUE(PotionItem(12, 1).use(hero));
    ASSERT_EQ(hero.selfHits.size(), 1u);
    EXPECT_EQ(hero.selfHits[0].amount, 123);
    EXPECT_EQ(hero.selfHits[0].damageKinds, 8);
    EXPECT_EQ(hero.selfHits[0].attackType, 2);
    EXPECT_EQ(hero.selfHits[0].toHit, 1024);
    EXPECT_EQ(hero.selfHits[0].attackerLevel, 50);
}

TEST(PotionItemTest, TheSpectralElixirRaisesAttributesUpToTheirMaximaOnceTheQuestAllows) {
    FakeHero early;
    // Stage 8 is one short of what the elixir needs. The use still returns true, but it only makes
    // the hero speak; no attribute changes and the quest is not completed.
    early.stages[16] = 8;
    EXPECT_TRUE(PotionItem(14, 1).use(early));
    EXPECT_EQ(early.speeches, std::vector<int>{13});
    EXPECT_EQ(early.base[itemstat::kStrength].value, 0);
    EXPECT_TRUE(early.completed.empty());

    FakeHero hero;
    hero.stages[16] = 9;
    const int attributes[] = {itemstat::kStrength, itemstat::kMagic, itemstat::kDexterity,
                              itemstat::kVitality};
    for (int stat : attributes) {
        hero.base[stat].value = 50;
        hero.maxima[stat] = 60;
    }
    // These two maxima must be set after the loop, which gives all four attributes 60. Vitality
    // already stands at its maximum and magic is one below it, so the raise of 3 is cut to 0 and
    // 1, while strength and dexterity get it in full.
    hero.maxima[itemstat::kVitality] = 50;
    hero.maxima[itemstat::kMagic] = 51;
    EXPECT_TRUE(PotionItem(14, 1).use(hero));
    EXPECT_EQ(hero.base[itemstat::kStrength].value, 53);
    EXPECT_EQ(hero.base[itemstat::kMagic].value, 51);
    EXPECT_EQ(hero.base[itemstat::kDexterity].value, 53);
    EXPECT_EQ(hero.base[itemstat::kVitality].value, 50);
    EXPECT_EQ(hero.base[itemstat::kFreePoints].value, 5);
    // Success moves the quest on from stage 9 to 10, which also takes it off the stage this use
    // started from.
    EXPECT_EQ(hero.stages[16], 10);
    EXPECT_EQ(hero.completed, std::vector<int>{16});
}

// Each row is base, mode and expected base. Mode 0 turns the partial potions 0 and 1 into 2 and
// the full ones 4 and 5 into 6; other bases, such as the elixirs 3 and 12, stay as they are. Mode
// 1 leaves even a healing potion unchanged.
TEST(PotionItemTest, TheShrineTurnsHealingAndManaIntoRejuvenation) {
    const std::int32_t cases[][3] = {{0, 0, 2}, {1, 0, 2}, {4, 0, 6},  {5, 0, 6},
                                     {3, 0, 3}, {0, 1, 0}, {12, 0, 12}};
    for (const auto& c : cases) {
        PotionItem potion(c[0], 1);
        potion.changeMaxDurability(c[1], 0);
        EXPECT_EQ(potion.baseId, c[2]) << c[0] << " mode " << c[1];
    }
}

// One list is reused for all the popups, and the exact sizes 4, 5 and 3 show that describe()
// replaces the old lines instead of adding to them. Each size is asserted before the lines are
// indexed.
TEST(PotionItemTest, Popups) {
    ItemInfoLines lines;
    PotionItem(7, 1).describe(lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "ELIXIR OF STRENGTH");
    EXPECT_EQ(lines[1].text, "INCREASE STRENGTH FOR 5 MINUTES");
    EXPECT_EQ(lines[1].lineId, -17);
    EXPECT_EQ(lines[2].text, "RIGHT CLICK TO USE");
    EXPECT_EQ(lines[3].text, "EFFECT DOES NOT STACK");
    EXPECT_EQ(lines[3].lineId, -16);

    PotionItem(14, 1).describe(lines);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].colour, 4);
    EXPECT_EQ(lines[1].text, "QUEST ITEM");
    EXPECT_EQ(lines[4].text, "ONLY AVAILABLE IN CURRENT GAME");
    EXPECT_EQ(lines[4].colour, 2);

    // Base 10 is one of the potions that refuse to be used, yet it still has a popup.
    PotionItem(10, 1).describe(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "NA POT");
    std::string category;
    PotionItem(0, 1).categoryText(category);
    EXPECT_EQ(category, "POTION");
}

}  // namespace
