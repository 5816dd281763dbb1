// The running program's item services: the spell table's item columns and the random spell of a
// group that the spell prefixes raise.
#include <gtest/gtest.h>

#include "app/wiring/GameItemServices.h"
#include "combat/SpellPickers.h"
#include "combat/SpellTable.h"
#include "common/Random.h"

namespace {

// Group g covers the ids 7g to 7g + 6, so group 2 may give 14 to 20. A result of 0 is passed over
// as no spell, and the count at the end keeps the test from passing when all sixty draws gave 0.
TEST(GameItemServicesTest, ASpellOfAGroupIsOneOfItsSevenThatAskForMagic) {
    GameItemServices& services = GameItemServices::instance();
    crt::srand(2);
    int found = 0;
    for (int group = 0; group < 6; ++group) {
        for (int i = 0; i < 10; ++i) {
            const int spell = services.spellOfGroup(group);
            if (spell == 0) continue;
            ++found;
            EXPECT_GE(spell, 7 * group);
            EXPECT_LE(spell, 7 * group + 6);
            EXPECT_GT(spellMagicRequirement(spell, 0), 0) << spell;
        }
    }
    EXPECT_GT(found, 0);
}

TEST(GameItemServicesTest, ASpellOfAGroupIsTheBandPickersDrawAndNoBandNamesNone) {
    GameItemServices& services = GameItemServices::instance();
    for (int group = 0; group < kSpellBandCount; ++group) {
        // The same seed goes before both calls, so the picker and the service draw the same
        // numbers and must agree on the spell.
        crt::srand(11);
        const int picked = kSpellBandPickers[group]();
        crt::srand(11);
        EXPECT_EQ(services.spellOfGroup(group), picked) << group;
    }
    // The first number after the seed is noted, then the seed is set again. If the refused call
    // had drawn one, the next number would be the second of the series.
    crt::srand(5);
    const int next = crt::rand();
    crt::srand(5);
    EXPECT_EQ(services.spellOfGroup(kSpellBandCount), 0);
    EXPECT_EQ(crt::rand(), next) << "no draw for a band that does not exist";
}

TEST(GameItemServicesTest, SpellFactsCarryTheScrollBookAndStaffColumns) {
    ItemSpellFacts facts;
    for (int id = 0; id < kItemSpellCount; ++id) {
        const SpellInfo* info = spellInfo(id);
        // Ids without an entry in the spell table are passed over.
        if (!info) continue;
        ASSERT_TRUE(GameItemServices::instance().spell(id, facts));
        EXPECT_EQ(facts.scrollLevel, info->scrollLevel);
        EXPECT_EQ(facts.scrollPrice, info->scrollPrice);
        EXPECT_EQ(facts.bookPrice, info->bookPrice);
        EXPECT_EQ(facts.staffPrice, info->staffPrice);
    }
}

}  // namespace
