// The random spells of item generation under scripted and seeded draws: what each band offers, one
// draw per pick, and the refusals that draw nothing.
#include <gtest/gtest.h>

#include <vector>

#include "combat/SpellPickers.h"
#include "combat/SpellTable.h"
#include "common/Random.h"

namespace {

// What each band offers, in id order: the "EMPTY" rows never qualify.
const std::vector<int> kBandOffers[kSpellBandCount] = {
    {0, 1, 2, 3, 4, 5, 6},    {7, 8, 9, 10, 11, 12, 13}, {14, 15, 16, 17, 18, 19, 20},
    {22, 23, 24, 25, 26, 27}, {28, 29, 30, 31, 33, 34},  {35, 37, 39, 40, 41},
};

}  // namespace

TEST(SpellPickersTest, EachBandPicksItsQualifyingSpellsInIdOrderWithOneDraw) {
    for (int band = 0; band < kSpellBandCount; ++band) {
        const std::vector<int>& offers = kBandOffers[band];
        const int count = static_cast<int>(offers.size());
        // Draws 0..count-1 walk the offers; draw count wraps to the first, 32767 lands on its
        // remainder.
        for (int draw = 0; draw <= count; ++draw) {
            crt::ScriptedDraws script({draw, 1234});
            EXPECT_EQ(randomSpellInBand(band), offers[draw % count]) << band << "/" << draw;
            EXPECT_EQ(kSpellBandPickers[band](), offers[1234 % count]) << band;
            EXPECT_EQ(script.remaining(), 0u);
        }
        crt::ScriptedDraws script({32767});
        EXPECT_EQ(randomSpellInBand(band), offers[32767 % count]) << band;
    }
}

TEST(SpellPickersTest, NamedPickersAreTheBandsInOrder) {
    int (*const named[])() = {randomSpellInBand0, randomSpellInBand1, randomSpellInBand2,
                              randomSpellInBand3, randomSpellInBand4, randomSpellInBand5};
    for (int band = 0; band < kSpellBandCount; ++band) {
        EXPECT_EQ(kSpellBandPickers[band], named[band]) << band;
        crt::ScriptedDraws script({3});
        EXPECT_EQ(named[band](), kBandOffers[band][3]) << band;
    }
}

TEST(SpellPickersTest, SeededGeneratorPicksAsTheRunTimeDoes) {
    // The run-time generator seeded with 1 answers 41 first.
    const int expected[kSpellBandCount] = {6, 13, 20, 27, 34, 37};
    crt::srand(1);
    crt::rand();
    const std::uint32_t afterOneDraw = crt::randState();
    for (int band = 0; band < kSpellBandCount; ++band) {
        crt::srand(1);
        EXPECT_EQ(randomSpellInBand(band), expected[band]) << band;
        EXPECT_EQ(crt::randState(), afterOneDraw) << band;
    }
}

TEST(SpellPickersTest, ABandWithoutAPositiveRequirementAnswersZeroWithoutADraw) {
    std::vector<SpellInfo> rows(spellInfo(0), spellInfo(0) + kSpellRowCount);
    // Band 2 loses every book; band 1 keeps one spell at requirement 1, which one step leaves at
    // 1; band 3 keeps one at 0, which stays 0.
    for (int id = 14; id <= 20; ++id) rows[id].bookRequirement = -1;
    for (int id = 7; id <= 13; ++id) rows[id].bookRequirement = id == 10 ? 1 : 0;
    for (int id = 21; id <= 27; ++id) rows[id].bookRequirement = id == 24 ? 0 : -1;

    crt::ScriptedDraws script({5});
    EXPECT_EQ(randomSpellInBand(2, rows.data()), 0);
    EXPECT_EQ(randomSpellInBand(3, rows.data()), 0);
    EXPECT_EQ(script.remaining(), 1u);
    EXPECT_EQ(randomSpellInBand(1, rows.data()), 10);
    EXPECT_EQ(script.remaining(), 0u);
}

TEST(SpellPickersTest, BandsOutsideTheSixAreRefusedWithoutADraw) {
    crt::ScriptedDraws script({0});
    for (int band : {-1, 6, 100}) EXPECT_EQ(randomSpellInBand(band), -1) << band;
    EXPECT_EQ(script.remaining(), 1u);
}

TEST(SpellPickersTest, StaffSpellsComeFromStaffLevelsUpToTheItemLevel) {
    struct Case {
        int itemLevel;
        std::vector<int> offers;
    } cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6}},
        {2, {0, 1, 2, 3, 4, 5, 6, 9}},
        {3, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}},
        // Every staff spell: none of the "EMPTY" rows, the book-only 35, 37, 39 and 40 or the
        // scroll-only 42 and 43.
        {100, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
               18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 41, 44}},
    };
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.offers.size());
        // Draws 0..count-1 walk the offers in id order; draw count wraps to the first.
        for (int draw = 0; draw <= count; ++draw) {
            crt::ScriptedDraws script({draw});
            EXPECT_EQ(randomStaffSpell(c.itemLevel), c.offers[draw % count])
                << c.itemLevel << "/" << draw;
            EXPECT_EQ(script.remaining(), 0u);
        }
    }
}

TEST(SpellPickersTest, NoStaffSpellBelowItemLevelOneAndNoDrawForIt) {
    crt::ScriptedDraws script({0});
    EXPECT_EQ(randomStaffSpell(0), -1);
    EXPECT_EQ(randomStaffSpell(-5), -1);
    EXPECT_EQ(script.remaining(), 1u);
}
