// The two numberings of item property codes, their formats, and the roll of random-spell codes.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "common/Random.h"
#include "itemdata/PropertyCodes.h"

using namespace itemdata;

TEST(PropertyCodesTest, TheNumberingsDifferOnlyBetween24And54) {
    struct Case {
        int unique, set;
    };
    const Case cases[] = {{0, 0},   {23, 23}, {24, 25}, {40, 41}, {42, 43},
                          {53, 54}, {54, 24}, {55, 55}, {92, 92}, {103, 103}};
    for (const Case& c : cases) {
        EXPECT_EQ(setCodeOfUniqueCode(c.unique), c.set) << c.unique;
        EXPECT_EQ(uniqueCodeOfSetCode(c.set), c.unique) << c.set;
    }
    EXPECT_EQ(setCodeOfUniqueCode(41), -1);
    EXPECT_EQ(uniqueCodeOfSetCode(42), -1);
    EXPECT_EQ(setCodeOfUniqueCode(104), -1);
    // Every mapped pair prints the same line, but for the sign of the maximum resistances.
    for (int code = 0; code < kPropertyCodeCount; ++code) {
        const int set = setCodeOfUniqueCode(code);
        if (set < 0 || (code >= 87 && code <= 91)) continue;
        EXPECT_STREQ(uniquePropertyFormat(code), setPropertyFormat(set)) << code;
    }
}

TEST(PropertyCodesTest, FormatsOfEachSide) {
    EXPECT_STREQ(uniquePropertyFormat(24), "+%i%s FASTER HIT RECOVERY");
    EXPECT_STREQ(setPropertyFormat(24), "+%i%s INCREASED CHANCE OF BLOCKING");
    EXPECT_STREQ(uniquePropertyFormat(41), "UNUSUAL ITEM DAMAGE");
    EXPECT_STREQ(setPropertyFormat(42), "OFFHAND WEAPON");
    EXPECT_STREQ(uniquePropertyFormat(87), "MAXIMUM RESIST ALL : %s%i%%");
    EXPECT_STREQ(setPropertyFormat(87), "MAXIMUM RESIST ALL : +%i%%");
    EXPECT_STREQ(uniquePropertyFormat(93), "NA");
    EXPECT_STREQ(setPropertyFormat(103), "IGNORE TARGET'S DEFENSE");
    EXPECT_STREQ(uniquePropertyFormat(104), "");
    EXPECT_STREQ(setPropertyFormat(-1), "");
}

TEST(PropertyCodesTest, RandomSpellCodesBecomeASpellAndALevelBonus) {
    std::vector<int> asked;
    const SpellOfGroup spells = [&](int group) {
        asked.push_back(group);
        return 7 * group + 2;
    };
    struct Case {
        int code, value, value2, draw, spell, bonus;
    };
    const Case cases[] = {{94, 2, 0, -1, 9, 2}, {95, 3, 4, 0, 16, 3}, {95, 3, 4, 1, 16, 4},
                          {95, 4, 3, 0, 16, 4}, {95, 4, 3, 1, 16, 5}, {98, 1, 1, 0, 37, 1},
                          {93, -2, 2, 4, 2, 2}};
    for (const Case& c : cases) {
        std::int16_t code = c.code, value = c.value, value2 = c.value2;
        std::deque<int> script;
        if (c.draw >= 0) script.push_back(c.draw);
        crt::ScriptedDraws draws(script);
        rollUniqueValue(code, value, value2, spells);
        EXPECT_EQ(code, 92);
        EXPECT_EQ(value, c.spell) << c.code;
        EXPECT_EQ(value2, c.bonus) << c.code << " " << c.value << ".." << c.value2;
        EXPECT_EQ(draws.remaining(), 0u);
    }
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 2, 2, 2, 5, 0}));
}

TEST(PropertyCodesTest, AGroupWithoutSpellsGivesSpellZero) {
    std::int16_t code = 94, value = 2, value2 = 0;
    rollUniqueValue(code, value, value2, [](int) { return 0; });
    EXPECT_EQ(code, 92);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(value2, 2);
}

TEST(PropertyCodesTest, TheSpellIsDrawnBeforeTheBonus) {
    // A spell source that draws from the generator itself takes the first draw.
    std::int16_t code = 96, value = 1, value2 = 3;
    crt::ScriptedDraws draws({5, 2});
    rollUniqueValue(code, value, value2, [](int) { return crt::rand(); });
    EXPECT_EQ(value, 5);
    EXPECT_EQ(value2, 1 + 2 % 3);
}

TEST(PropertyCodesTest, OtherCodesPassUnchanged) {
    for (int c : {0, 1, 45, 92, 99, 103}) {
        std::int16_t code = c, value = 7, value2 = 9;
        const std::uint32_t before = crt::randState();
        rollUniqueValue(code, value, value2, [](int) { return 99; });
        EXPECT_EQ(crt::randState(), before);
        EXPECT_EQ(code, c);
        EXPECT_EQ(value, 7);
        EXPECT_EQ(value2, 9);
    }
}
