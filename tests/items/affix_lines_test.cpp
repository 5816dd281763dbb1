// The popup line of a magic prefix or suffix: signs, words and plurals by attribute, and the
// attributes that give no line.
#include <gtest/gtest.h>

#include <string>

#include "items/AffixLines.h"

namespace {

// Runs two tables of values through the prefix and suffix formatters and compares the whole text.
// The affix id and the attribute are passed separately, and the attribute can overrule the id: the
// mana prefix gives a mana line, NO INFO or an empty line depending on it.
constexpr int kManaPrefix = 2, kFlamingPrefix = 58, kLightningPrefix = 59, kSpellLevelsPrefix = 85,
              kDamageTakenSuffix = 53, kExtraDamageSuffix = 46, kLightSuffix = 88,
              kLifeRegenSuffix = 107;

TEST(AffixLinesTest, ThePrefixLineTakesTheArgumentsOfItsAttribute) {
    struct Case {
        std::int32_t value;
        int id;
        int attribute;
        std::int32_t value2;
        const char* line;
    };
    // Signs differ by attribute: mana keeps its sign and shows +0, while a lowered spell level
    // says DECREASED and still prints -2. LEVEL is singular at 1.
    const Case cases[] = {
        {0, kManaPrefix, 8, 0, "MANA : +0"},
        {-15, kManaPrefix, 8, 0, "MANA : -15"},
        {1, kSpellLevelsPrefix, 45, 0, "SPELLS ARE INCREASED 1 LEVEL"},
        {-2, kSpellLevelsPrefix, 45, 0, "SPELLS ARE DECREASED -2 LEVELS"},
        {1, kFlamingPrefix, 37, 10, "ADDS 1 TO 10 FIRE DAMAGE"},
        {2, kLightningPrefix, 36, 20, "ADDS 2 TO 20 LIGHTNING DAMAGE"},
        {5, kManaPrefix, 6, 0, "NO INFO"},
        {5, kManaPrefix, 79, 0, ""},
        {5, kManaPrefix, -1, 0, ""},
    };
    for (const Case& c : cases) {
        // The old text must be replaced even when the attribute gives no line; otherwise "stale"
        // would survive in the empty cases.
        std::string text = "stale";
        formatPrefixAttributeLine(c.value, c.id, text, c.attribute, c.value2);
        EXPECT_EQ(text, c.line) << c.value << " " << c.attribute;
    }
}

TEST(AffixLinesTest, TheSuffixLineTakesTheArgumentsOfItsAttribute) {
    struct Case {
        std::int32_t value;
        int id;
        int attribute;
        const char* line;
    };
    // Damage taken prints the value negated, so 3 shows as -3 and -1 as +1. Light radius and life
    // loss put the direction into the word and drop the sign.
    const Case cases[] = {
        {3, kDamageTakenSuffix, 24, "-3 DAMAGE TAKEN FROM ENEMIES"},
        {-1, kDamageTakenSuffix, 24, "+1 DAMAGE TAKEN FROM ENEMIES"},
        {4, kExtraDamageSuffix, 35, "ADDS 4 POINTS TO DAMAGE"},
        {-10, kLightSuffix, 48, "LIGHT RADIUS DECREASED BY 10%"},
        {-3, kLifeRegenSuffix, 21, "LOSES 3 LIFE PER 5 SEC"},
        {3, kDamageTakenSuffix, 6, "NO INFO"},
        {3, kDamageTakenSuffix, 79, ""},
    };
    for (const Case& c : cases) {
        std::string text = "stale";
        formatSuffixAttributeLine(c.value, c.id, text, c.attribute, 0);
        EXPECT_EQ(text, c.line) << c.value << " " << c.attribute;
    }
}

}  // namespace
