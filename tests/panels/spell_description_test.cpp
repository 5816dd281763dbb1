// The spell book's descriptions: where each line stands, the time and cost formats, the golem's
// lines, the modifiers and the next level's requirement.
#include <gtest/gtest.h>

#include <string>

#include "combat/FakeCaster.h"
#include "hero/AbilityIds.h"
#include "panels/SpellDescription.h"

namespace {

using namespace spellid;

SpellDescriptionLines describe(std::int32_t id, const FakeCaster& caster, std::int32_t learned = 1,
                               std::int32_t difficulty = 0) {
    return describeSpell(id, SpellDescriptionHero{caster, learned, difficulty});
}

// The line that starts with the text, or an empty line with y -1.
SpellDescriptionLine lineStarting(const SpellDescriptionLines& lines, const std::string& start) {
    for (const SpellDescriptionLine& line : lines) {
        if (line.text.rfind(start, 0) == 0) return line;
    }
    return {"", -1, 0, false};
}

TEST(SpellDescriptionTest, ANegativeIdAsksToSelectASpell) {
    FakeCaster caster;
    const SpellDescriptionLines lines = describe(-1, caster);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "SELECT SPELL");
    EXPECT_EQ(lines[0].y, 28);
    EXPECT_TRUE(lines[0].heading);
}

TEST(SpellDescriptionTest, FireBoltStandsLineByLineDownTheColumn) {
    FakeCaster caster;
    caster.spellLevelValue = 3;
    caster.magicValue = 40;
    const SpellDescriptionLines lines = describe(kFireBolt, caster, 3);
    struct Expected {
        const char* start;
        std::int32_t y;
        std::int32_t colour;
    };
    const Expected expected[] = {
        {"FIRE BOLT", 23, 0},
        {"SPELL LEVEL: 3", 45, 0},
        {"CREATES A MAGICAL FIERY MISSILE.", 69, 0},
        {"FIRE DAMAGE: ", 93, 2},
        {"BLOCKABLE EFFECT", 105, 0},
        {"SPELL EFFECT MODIFIERS:", 141, 0},
        {"SPELL LEVEL, MAGIC", 153, 0},
        {"TOTAL COST: 3.5 MANA", 177, 0},
        {"NEXT LEVEL: 25 MAGIC", 302, 0},
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text.rfind(expected[i].start, 0), 0u) << lines[i].text;
        EXPECT_EQ(lines[i].y, expected[i].y) << lines[i].text;
        EXPECT_EQ(lines[i].colour, expected[i].colour) << lines[i].text;
        EXPECT_EQ(lines[i].heading, i == 0) << lines[i].text;
    }
}

TEST(SpellDescriptionTest, TimesFollowTheirPluralRules) {
    struct Case {
        std::int32_t id;
        std::int32_t level;
        const char* line;
    };
    const Case cases[] = {
        {kFrozenOrb, 1, "COOLDOWN: 1.0 SECOND"},
        {kWarp, 1, "COOLDOWN: 120.0 SECONDS"},
        {kFirewall, -4, "DURATION: 0.0 SECOND"},    // rule A below one second
        {kInsanity, -20, "DURATION: 0.0 SECONDS"},  // rule B
        {kFirewall, 1, "DURATION: 10.0 SECONDS"},
        {kSentinel, 2, "SHOT FREQUENCY: 0.77 SECONDS"},
        {kGuardian, 1, "SHOT FREQUENCY: 0.80 SECONDS"},
        {kFrostShard, 0, "SLOW DURATION: 1.9 SECOND"},
        {kFrostShard, 1, "SLOW DURATION: 2.0 SECONDS"},
        {kLightning, 2, "BOLT DURATION: 0.3 SECOND"},
    };
    for (const Case& c : cases) {
        FakeCaster caster;
        caster.spellLevelValue = c.level;
        const SpellDescriptionLines lines = describe(c.id, caster);
        const std::string start(c.line, std::string(c.line).find(':'));
        EXPECT_EQ(lineStarting(lines, start).text, c.line) << c.id;
    }
}

TEST(SpellDescriptionTest, DarkPactShowsItsThreeCostLinesInLife) {
    FakeCaster caster;
    caster.maxLife = 80;
    const SpellDescriptionLines pact = describe(kDarkPact, caster);
    const SpellDescriptionLine base = lineStarting(pact, "BASE COST");
    EXPECT_EQ(base.text, "BASE COST: 10.0% LIFE");
    EXPECT_EQ(lineStarting(pact, "EXTRA COST").text, "EXTRA COST: 0.0 LIFE");
    EXPECT_EQ(lineStarting(pact, "TOTAL COST").text, "TOTAL COST: 8.0 LIFE");
    EXPECT_EQ(lineStarting(pact, "EXTRA COST").y, base.y + 12);
    EXPECT_EQ(lineStarting(pact, "TOTAL COST").y, base.y + 24);
    // Telekinesis: no values and no flag lines; its modifiers "N/A".
    const SpellDescriptionLines telekinesis = describe(kTelekinesis, caster);
    const SpellDescriptionLine lastText = lineStarting(telekinesis, "WITH IT FROM AFAR");
    EXPECT_EQ(lineStarting(telekinesis, "SPELL EFFECT MODIFIERS:").y, lastText.y + 36);
    EXPECT_EQ(lineStarting(telekinesis, "N/A").y, lastText.y + 48);
}

TEST(SpellDescriptionTest, TheNextLevelAsksTheRaisedBookRequirementUntilLevelFifteen) {
    FakeCaster caster;
    struct Case {
        std::int32_t id, learned;
        const char* footer;
    };
    const Case cases[] = {
        {kFireBolt, 0, "NEXT LEVEL: 15 MAGIC"},    {kFireBolt, 3, "NEXT LEVEL: 25 MAGIC"},
        {kFireBolt, 15, "NEXT LEVEL: N/A"},        {kInsanity, 0, "NEXT LEVEL: 35 VITALITY"},
        {kApocalypse, 1, "NEXT LEVEL: 178 MAGIC"},
    };
    for (const Case& c : cases) {
        const SpellDescriptionLines lines = describe(c.id, caster, c.learned);
        EXPECT_EQ(lines.back().text, c.footer);
        EXPECT_EQ(lines.back().y, 302);
    }
}

TEST(SpellDescriptionTest, TheGolemsLinesFollowItsLevelTheHerosAndTheDifficulty) {
    FakeCaster caster;
    caster.spellLevelValue = 2;
    caster.levelValue = 10;
    caster.maxMana = 60;
    const SpellDescriptionLines lines = describe(kGolem, caster, 2, 1);
    EXPECT_EQ(lineStarting(lines, "MAXIMUM HEALTH").text, "MAXIMUM HEALTH: 208");
    EXPECT_EQ(lineStarting(lines, "ARMOR CLASS").text, "ARMOR CLASS: 78");
    EXPECT_EQ(lineStarting(lines, "ALL RESISTANCES").text, "ALL RESISTANCES: -15%");
    EXPECT_EQ(lineStarting(lines, "PHYSICAL DAMAGE").text, "PHYSICAL DAMAGE: 20 - 40");
    EXPECT_EQ(lineStarting(lines, "CHANCE TO HIT").text, "CHANCE TO HIT: 70%");
    caster.spellLevelValue = 30;
    EXPECT_EQ(lineStarting(describe(kGolem, caster, 15, 0), "ALL RESISTANCES").text,
              "ALL RESISTANCES: 75%");
}

TEST(SpellDescriptionTest, EmptyRowsKeepOnlyTheCommonLinesAndNoCost) {
    FakeCaster caster;
    const SpellDescriptionLines lines = describe(21, caster);
    EXPECT_EQ(lines[0].text, "EMPTY");
    EXPECT_EQ(lines[2].text, "SPELL EFFECT MODIFIERS:");
    EXPECT_EQ(lines[2].y, 45 + 24 + 24);
    EXPECT_EQ(lineStarting(lines, "TOTAL COST").y, -1);
}

}  // namespace
