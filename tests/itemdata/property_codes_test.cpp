// The two numberings of item property codes, their formats, and the roll of random-spell codes.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "common/Random.h"
#include "itemdata/PropertyCodes.h"

using namespace itemdata;

namespace {

// clang-format off
const char* const kUniqueFormats[kPropertyCodeCount] = {
    "STAT DISPLAY ERROR",  // 0
    "%s%i TO STRENGTH",  // 1
    "%s%i TO MAGIC",  // 2
    "%s%i TO DEXTERITY",  // 3
    "%s%i TO VITALITY",  // 4
    "%s%i TO ALL ATTRIBUTES",  // 5
    "ARMOR CLASS: %i",  // 6
    "INCREASED ARMOR: %i",  // 7
    "%s%i%s ENHANCED ARMOR",  // 8
    "CHANCE TO HIT : %s%i%s",  // 9
    "%s%i%s ENHANCED DAMAGE",  // 10
    "ADDS %i POINTS TO DAMAGE",  // 11
    "LIGHTNING HIT DAMAGE : %i TO %i",  // 12
    "FIRE HIT DAMAGE : %i TO %i",  // 13
    "COLD HIT DAMAGE : %i TO %i",  // 14
    "MAGIC HIT DAMAGE : %i TO %i",  // 15
    "RESIST ALL : %s%i%%%s",  // 16
    "RESIST FIRE : %s%i%%%s",  // 17
    "RESIST LIGHTNING : %s%i%%%s",  // 18
    "RESIST MAGIC : %s%i%%%s",  // 19
    "RESIST COLD : %s%i%%%s",  // 20
    "ALL RESISTANCES EQUALS 0%%",  // 21
    "%s %i LIFE PER 5 SEC",  // 22
    "%s %i MANA PER 5 SEC",  // 23
    "+%i%s FASTER HIT RECOVERY",  // 24
    "+%i%s INCREASED ATTACK SPEED",  // 25
    "+%i%s FASTER BLOCK RATE",  // 26
    "+%i%s FASTER WALK",  // 27
    "+%i%s INCREASED CAST SPEED",  // 28
    "%s%i%s LIGHT RADIUS",  // 29
    "%s%i DAMAGE TAKEN FROM ENEMIES",  // 30
    "HIT POINTS : %s%i",  // 31
    "MANA : %s%i",  // 32
    "HIGH DURABILITY",  // 33
    "ALTERED DURABILITY",  // 34
    "INDESTRUCTIBLE",  // 35
    "SPELLS ARE %s %i LEVEL%s",  // 36
    "HIT STEALS %i%s LIFE",  // 37
    "HIT STEALS %i%s MANA",  // 38
    "REQUIREMENTS %s%i%s",  // 39
    "ONE HANDED WEAPON",  // 40
    "UNUSUAL ITEM DAMAGE",  // 41
    "+%i%% CHANCE TO KNOCKBACK",  // 42
    "%s%i%s DAMAGE VS. DEMON",  // 43
    "%s%i%s DAMAGE VS. UNDEAD",  // 44
    "%i %s CHARGES",  // 45
    "CHANCE TO CAST %s",  // 46
    "+%i%s CRITICAL HIT CHANCE",  // 47
    "+%i%s CRITICAL HIT DAMAGE",  // 48
    "%s%i%s SPELL POWER",  // 49
    "+%i%s EXTRA GOLD FROM MONSTERS",  // 50
    "+%i%s CHANCE OF GETTING MAGIC ITEMS",  // 51
    "ABSORBS HALF TRAP DAMAGE",  // 52
    "ATTACKER TAKES %i - %i DAMAGE",  // 53
    "+%i%s INCREASED CHANCE OF BLOCKING",  // 54
    "REDUCES TARGET RESISTANCES: %i%%",  // 55
    "REDUCES TARGET PHYSICAL RESISTANCE: %i%%",  // 56
    "REDUCES TARGET FIRE RESISTANCE: %i%%",  // 57
    "REDUCES TARGET LIGHTNING RESISTANCE: %i%%",  // 58
    "REDUCES TARGET COLD RESISTANCE: %i%%",  // 59
    "REDUCES TARGET MAGIC RESISTANCE: %i%%",  // 60
    "PIERCING ATTACK: %i%%",  // 61
    "HALF FREEZE DURATION",  // 62
    "CANNOT BE FROZEN",  // 63
    "INCREASED MAXIMUM MANA %i%s",  // 64
    "INCREASED MAXIMUM LIFE %i%s",  // 65
    "HIT POINTS : +%i (BASED ON CHARACTER LEVEL)",  // 66
    "MANA : +%i (BASED ON CHARACTER LEVEL)",  // 67
    "+%i TO STRENGTH (BASED ON CHARACTER LEVEL)",  // 68
    "+%i TO DEXTERITY (BASED ON CHARACTER LEVEL)",  // 69
    "+%i TO MAGIC (BASED ON CHARACTER LEVEL)",  // 70
    "+%i TO VITALITY (BASED ON CHARACTER LEVEL)",  // 71
    "+%i TO ALL STATS. (BASED ON CHARACTER LEVEL)",  // 72
    "TO HIT : %i%s (BASED ON CHARACTER LEVEL)",  // 73
    "+%i%s DAMAGE (BASED ON CHARACTER LEVEL)",  // 74
    "+%i%s SPELL POWER (BASED ON CHARACTER LEVEL)",  // 75
    "+%i%s DAMAGE VS.DEMONS (BASED ON CHARACTER LEVEL)",  // 76
    "+%i%s DAMAGE VS.UNDEAD (BASED ON CHARACTER LEVEL)",  // 77
    "ADDS %i TO DAMAGE (BASED ON CHARACTER LEVEL)",  // 78
    "+%i TO ARMOR CLASS (BASED ON CHARACTER LEVEL)",  // 79
    "RESIST ALL : +%i%s (BASED ON CHARACTER LEVEL)",  // 80
    "+%i-%i FIRE DAMAGE (BASED ON CHARACTER LEVEL)",  // 81
    "+%i-%i LIGHTNING DAMAGE (BASED ON CHARACTER LEVEL)",  // 82
    "+%i-%i COLD DAMAGE (BASED ON CHARACTER LEVEL)",  // 83
    "+%i-%i MAGIC DAMAGE (BASED ON CHARACTER LEVEL)",  // 84
    "+%i%% CHANCE OF GETTING MAGIC ITEMS (BASED ON CHARACTER LEVEL)",  // 85
    "+%i%% EXTRA GOLD FROM MONSTERS (BASED ON CHARACTER LEVEL)",  // 86
    "MAXIMUM RESIST ALL : %s%i%%",  // 87
    "MAXIMUM RESIST FIRE : %s%i%%",  // 88
    "MAXIMUM RESIST LIGHTNING : %s%i%%",  // 89
    "MAXIMUM RESIST MAGIC : %s%i%%",  // 90
    "MAXIMUM RESIST COLD : %s%i%%",  // 91
    "%s%i TO %s SPELL",  // 92
    "NA",  // 93
    "NA",  // 94
    "NA",  // 95
    "NA",  // 96
    "NA",  // 97
    "NA",  // 98
    "ACT OF TRANSFORMATION",  // 99
    "%i%% DAMAGE TAKEN GOES TO MANA",  // 100
    "%i%% CHANCE TO CAST %s ON STRIKING",  // 101
    "%i%% CHANCE TO CAST %s WHEN STRUCK",  // 102
    "IGNORE TARGET'S DEFENSE",  // 103
};

// Set items number the same properties differently: blocking sits at 24, which moves unique codes
// 24 to 40 up by one to 25 to 41. OFFHAND WEAPON takes 42, where the unique side has UNUSUAL ITEM
// DAMAGE at 41, and unique codes 42 to 53 follow at 43 to 54. From 55 on the two lists agree
// again, except that 87 to 91 carry a literal plus sign here instead of a %s for the sign. Leaving
// out a line shifts the later ones and leaves a null at the end, so keep the numbers beside the
// strings in step.
const char* const kSetFormats[kPropertyCodeCount] = {
    "STAT DISPLAY ERROR",  // 0
    "%s%i TO STRENGTH",  // 1
    "%s%i TO MAGIC",  // 2
    "%s%i TO DEXTERITY",  // 3
    "%s%i TO VITALITY",  // 4
    "%s%i TO ALL ATTRIBUTES",  // 5
    "ARMOR CLASS: %i",  // 6
    "INCREASED ARMOR: %i",  // 7
    "%s%i%s ENHANCED ARMOR",  // 8
    "CHANCE TO HIT : %s%i%s",  // 9
    "%s%i%s ENHANCED DAMAGE",  // 10
    "ADDS %i POINTS TO DAMAGE",  // 11
    "LIGHTNING HIT DAMAGE : %i TO %i",  // 12
    "FIRE HIT DAMAGE : %i TO %i",  // 13
    "COLD HIT DAMAGE : %i TO %i",  // 14
    "MAGIC HIT DAMAGE : %i TO %i",  // 15
    "RESIST ALL : %s%i%%%s",  // 16
    "RESIST FIRE : %s%i%%%s",  // 17
    "RESIST LIGHTNING : %s%i%%%s",  // 18
    "RESIST MAGIC : %s%i%%%s",  // 19
    "RESIST COLD : %s%i%%%s",  // 20
    "ALL RESISTANCES EQUALS 0%%",  // 21
    "%s %i LIFE PER 5 SEC",  // 22
    "%s %i MANA PER 5 SEC",  // 23
    "+%i%s INCREASED CHANCE OF BLOCKING",  // 24
    "+%i%s FASTER HIT RECOVERY",  // 25
    "+%i%s INCREASED ATTACK SPEED",  // 26
    "+%i%s FASTER BLOCK RATE",  // 27
    "+%i%s FASTER WALK",  // 28
    "+%i%s INCREASED CAST SPEED",  // 29
    "%s%i%s LIGHT RADIUS",  // 30
    "%s%i DAMAGE TAKEN FROM ENEMIES",  // 31
    "HIT POINTS : %s%i",  // 32
    "MANA : %s%i",  // 33
    "HIGH DURABILITY",  // 34
    "ALTERED DURABILITY",  // 35
    "INDESTRUCTIBLE",  // 36
    "SPELLS ARE %s %i LEVEL%s",  // 37
    "HIT STEALS %i%s LIFE",  // 38
    "HIT STEALS %i%s MANA",  // 39
    "REQUIREMENTS %s%i%s",  // 40
    "ONE HANDED WEAPON",  // 41
    "OFFHAND WEAPON",  // 42
    "+%i%% CHANCE TO KNOCKBACK",  // 43
    "%s%i%s DAMAGE VS. DEMON",  // 44
    "%s%i%s DAMAGE VS. UNDEAD",  // 45
    "%i %s CHARGES",  // 46
    "CHANCE TO CAST %s",  // 47
    "+%i%s CRITICAL HIT CHANCE",  // 48
    "+%i%s CRITICAL HIT DAMAGE",  // 49
    "%s%i%s SPELL POWER",  // 50
    "+%i%s EXTRA GOLD FROM MONSTERS",  // 51
    "+%i%s CHANCE OF GETTING MAGIC ITEMS",  // 52
    "ABSORBS HALF TRAP DAMAGE",  // 53
    "ATTACKER TAKES %i - %i DAMAGE",  // 54
    "REDUCES TARGET RESISTANCES: %i%%",  // 55
    "REDUCES TARGET PHYSICAL RESISTANCE: %i%%",  // 56
    "REDUCES TARGET FIRE RESISTANCE: %i%%",  // 57
    "REDUCES TARGET LIGHTNING RESISTANCE: %i%%",  // 58
    "REDUCES TARGET COLD RESISTANCE: %i%%",  // 59
    "REDUCES TARGET MAGIC RESISTANCE: %i%%",  // 60
    "PIERCING ATTACK: %i%%",  // 61
    "HALF FREEZE DURATION",  // 62
    "CANNOT BE FROZEN",  // 63
    "INCREASED MAXIMUM MANA %i%s",  // 64
    "INCREASED MAXIMUM LIFE %i%s",  // 65
    "HIT POINTS : +%i (BASED ON CHARACTER LEVEL)",  // 66
    "MANA : +%i (BASED ON CHARACTER LEVEL)",  // 67
    "+%i TO STRENGTH (BASED ON CHARACTER LEVEL)",  // 68
    "+%i TO DEXTERITY (BASED ON CHARACTER LEVEL)",  // 69
    "+%i TO MAGIC (BASED ON CHARACTER LEVEL)",  // 70
    "+%i TO VITALITY (BASED ON CHARACTER LEVEL)",  // 71
    "+%i TO ALL STATS. (BASED ON CHARACTER LEVEL)",  // 72
    "TO HIT : %i%s (BASED ON CHARACTER LEVEL)",  // 73
    "+%i%s DAMAGE (BASED ON CHARACTER LEVEL)",  // 74
    "+%i%s SPELL POWER (BASED ON CHARACTER LEVEL)",  // 75
    "+%i%s DAMAGE VS.DEMONS (BASED ON CHARACTER LEVEL)",  // 76
    "+%i%s DAMAGE VS.UNDEAD (BASED ON CHARACTER LEVEL)",  // 77
    "ADDS %i TO DAMAGE (BASED ON CHARACTER LEVEL)",  // 78
    "+%i TO ARMOR CLASS (BASED ON CHARACTER LEVEL)",  // 79
    "RESIST ALL : +%i%s (BASED ON CHARACTER LEVEL)",  // 80
    "+%i-%i FIRE DAMAGE (BASED ON CHARACTER LEVEL)",  // 81
    "+%i-%i LIGHTNING DAMAGE (BASED ON CHARACTER LEVEL)",  // 82
    "+%i-%i COLD DAMAGE (BASED ON CHARACTER LEVEL)",  // 83
    "+%i-%i MAGIC DAMAGE (BASED ON CHARACTER LEVEL)",  // 84
    "+%i%% CHANCE OF GETTING MAGIC ITEMS (BASED ON CHARACTER LEVEL)",  // 85
    "+%i%% EXTRA GOLD FROM MONSTERS (BASED ON CHARACTER LEVEL)",  // 86
    "MAXIMUM RESIST ALL : +%i%%",  // 87
    "MAXIMUM RESIST FIRE : +%i%%",  // 88
    "MAXIMUM RESIST LIGHTNING : +%i%%",  // 89
    "MAXIMUM RESIST MAGIC : +%i%%",  // 90
    "MAXIMUM RESIST COLD : +%i%%",  // 91
    "%s%i TO %s SPELL",  // 92
    "NA",  // 93
    "NA",  // 94
    "NA",  // 95
    "NA",  // 96
    "NA",  // 97
    "NA",  // 98
    "ACT OF TRANSFORMATION",  // 99
    "%i%% DAMAGE TAKEN GOES TO MANA",  // 100
    "%i%% CHANCE TO CAST %s ON STRIKING",  // 101
    "%i%% CHANCE TO CAST %s WHEN STRUCK",  // 102
    "IGNORE TARGET'S DEFENSE",  // 103
};
// clang-format on

}  // namespace

// Checks both lookups against full literal lists rather than against each other, so a line that
// changed in the same way on both sides is still noticed.
TEST(PropertyCodesTest, EveryFormatOfBothNumberings) {
    for (int code = 0; code < kPropertyCodeCount; ++code) {
        // EXPECT_STREQ compares the characters, not the pointers. It also lets the loop go on
        // after a mismatch, so the code is added to the message and one run lists each line that
        // differs.
        EXPECT_STREQ(uniquePropertyFormat(code), kUniqueFormats[code]) << "unique code " << code;
        EXPECT_STREQ(setPropertyFormat(code), kSetFormats[code]) << "set code " << code;
    }
}

// Tests the two conversion functions as inverses of each other, first at the edges of each shifted
// run and then by comparing the text that the mapped codes print.
TEST(PropertyCodesTest, TheNumberingsDifferOnlyBetween24And54) {
    struct Case {
        int unique, set;
    };
    // The pairs sit at the borders of the runs: 23 is the last code before the shift, 24 to 40 and
    // 42 to 53 move up by one, and 54 goes back to 24 because blocking opens the shifted part on
    // the set side. 55 is the first code that is equal again, and 103 is the last of the list.
    const Case cases[] = {{0, 0},   {23, 23}, {24, 25}, {40, 41}, {42, 43},
                          {53, 54}, {54, 24}, {55, 55}, {92, 92}, {103, 103}};
    for (const Case& c : cases) {
        // Each pair is tried in both directions, since a conversion that is right one way could
        // still send two codes to the same place on the way back.
        EXPECT_EQ(setCodeOfUniqueCode(c.unique), c.set) << c.unique;
        EXPECT_EQ(uniqueCodeOfSetCode(c.set), c.unique) << c.set;
    }
    // -1 means that the other numbering has no such property. Unique 41 and set 42 each exist on
    // one side only, and 104 lies just past the last code, so a caller has to test for a negative
    // result before using it as a code.
    EXPECT_EQ(setCodeOfUniqueCode(41), -1);
    EXPECT_EQ(uniqueCodeOfSetCode(42), -1);
    EXPECT_EQ(setCodeOfUniqueCode(104), -1);
    // Every mapped pair prints the same line, but for the sign of the maximum resistances.
    for (int code = 0; code < kPropertyCodeCount; ++code) {
        const int set = setCodeOfUniqueCode(code);
        // Unique code 41 maps to -1 and has no line to compare with. Codes 87 to 91 map to
        // themselves, but their texts differ by design: the unique line takes the sign as a %s
        // argument and the set line has it written in, so the two need different argument lists
        // when printed.
        if (set < 0 || (code >= 87 && code <= 91)) continue;
        EXPECT_STREQ(uniquePropertyFormat(code), setPropertyFormat(set)) << code;
    }
}

// Spells out the places where the two sides part, so that the differences can be read here without
// searching the long lists.
TEST(PropertyCodesTest, FormatsOfEachSide) {
    EXPECT_STREQ(uniquePropertyFormat(24), "+%i%s FASTER HIT RECOVERY");
    EXPECT_STREQ(setPropertyFormat(24), "+%i%s INCREASED CHANCE OF BLOCKING");
    EXPECT_STREQ(uniquePropertyFormat(41), "UNUSUAL ITEM DAMAGE");
    EXPECT_STREQ(setPropertyFormat(42), "OFFHAND WEAPON");
    EXPECT_STREQ(uniquePropertyFormat(87), "MAXIMUM RESIST ALL : %s%i%%");
    EXPECT_STREQ(setPropertyFormat(87), "MAXIMUM RESIST ALL : +%i%%");
    EXPECT_STREQ(uniquePropertyFormat(93), "NA");
    EXPECT_STREQ(setPropertyFormat(103), "IGNORE TARGET'S DEFENSE");
    // A code outside the list, above or below, gives an empty string and not a null pointer.
    // EXPECT_STREQ tells the two apart, so returning null here would fail.
    EXPECT_STREQ(uniquePropertyFormat(104), "");
    EXPECT_STREQ(setPropertyFormat(-1), "");
}

// Covers codes 93 to 98, which stand for a random spell of a group. The roll turns each into code
// 92, with the spell in value and the level bonus in value2, and the group is the code less 93.
TEST(PropertyCodesTest, RandomSpellCodesBecomeASpellAndALevelBonus) {
    std::vector<int> asked;
    const SpellOfGroup spells = [&](int group) {
        asked.push_back(group);
        return 7 * group + 2;
    };
    struct Case {
        // The first three are the property before the roll, draw is the scripted random number,
        // with -1 for a case that must not draw, and the last two are the expected value and
        // value2 afterwards.
        int code, value, value2, draw, spell, bonus;
    };
    // A value2 of 0 means a fixed bonus, so code 94 with 2 and 0 keeps 2 without a draw. With 3
    // and 4, draws 0 and 1 give 3 and 4. With the bounds reversed, 4 and 3, the draw is still
    // added to the first number, giving 4 and 5. Equal bounds use up a draw too, and -2 with a
    // draw of 4 gives 2.
    const Case cases[] = {{94, 2, 0, -1, 9, 2}, {95, 3, 4, 0, 16, 3}, {95, 3, 4, 1, 16, 4},
                          {95, 4, 3, 0, 16, 4}, {95, 4, 3, 1, 16, 5}, {98, 1, 1, 0, 37, 1},
                          {93, -2, 2, 4, 2, 2}};
    for (const Case& c : cases) {
        // The roll rewrites all three numbers in place, so it gets copies and the case keeps its
        // inputs for the messages. They are 16-bit because the function takes them by that type.
        std::int16_t code = c.code, value = c.value, value2 = c.value2;
        std::deque<int> script;
        if (c.draw >= 0) script.push_back(c.draw);
        crt::ScriptedDraws draws(script);
        rollUniqueValue(code, value, value2, spells);
        EXPECT_EQ(code, 92);
        EXPECT_EQ(value, c.spell) << c.code;
        EXPECT_EQ(value2, c.bonus) << c.code << " " << c.value << ".." << c.value2;
        // The scripted draw must have been used up. Leaving it would mean that the bonus came out
        // right without being rolled, which a draw of 0 could not show by its result.
        EXPECT_EQ(draws.remaining(), 0u);
    }
    // One request for each roll, in case order: 94 asks for group 1, the four rolls of 95 for
    // group 2, 98 for group 5 and 93 for group 0.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 2, 2, 2, 5, 0}));
}

// A spell number of 0 from the source is stored as it is. The code still becomes 92 and the bonus
// 2 still moves from value to value2, so a reader of code 92 can meet spell 0.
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
    // The spell source draws 5 and the bonus then draws 2. The order matters because both share
    // one generator, and swapping them would change the results of the same random sequence.
    crt::ScriptedDraws draws({5, 2});
    rollUniqueValue(code, value, value2, [](int) { return crt::rand(); });
    // This is the check that fixes the order: with the draws swapped the spell would be 2, while
    // the bonus would be 1 + 5 % 3, which is 3 in either order.
    EXPECT_EQ(value, 5);
    // The range 1 to 3 has 3 - 1 + 1 = 3 values, so the draw is taken modulo 3 and added to the
    // lower bound.
    EXPECT_EQ(value2, 1 + 2 % 3);
}

TEST(PropertyCodesTest, OtherCodesPassUnchanged) {
    // 92 and 99 are the neighbours of the random-spell codes 93 to 98, so a range test that is off
    // by one at either end fails here.
    for (int c : {0, 1, 45, 92, 99, 103}) {
        std::int16_t code = c, value = 7, value2 = 9;
        // An equal generator state before and after proves that no random number was used. A stray
        // draw would leave this item intact but change whatever is rolled next.
        const std::uint32_t before = crt::randState();
        // The source returns 99, a number that none of the expected values holds, so a spell
        // stored by mistake would show up in value.
        rollUniqueValue(code, value, value2, [](int) { return 99; });
        EXPECT_EQ(crt::randState(), before);
        EXPECT_EQ(code, c);
        EXPECT_EQ(value, 7);
        EXPECT_EQ(value2, 9);
    }
}
