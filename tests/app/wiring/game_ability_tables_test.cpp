// The combat code's tables as the hero reads them: which class skills a new hero starts with,
// what a skill costs and does for him, and his casts through the one action manager.
#include <gtest/gtest.h>

#include "app/wiring/GameAbilityTables.h"
#include "combat/ActionManager.h"
#include "combat/PlayerCaster.h"
#include "combat/SkillFormulas.h"
#include "hero/CharacterStats.h"

namespace {

// The installed pointer refers to a member of the fixture, so TearDown must take it back before
// the fixture ends. SetUp runs before the test body, so the tables are in place when a
// CharacterStats is constructed and looks up its first skill.
class GameAbilityTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { AbilityTables::install(&tables); }
    void TearDown() override { AbilityTables::install(nullptr); }
    GameAbilityTables tables;
};

TEST_F(GameAbilityTablesTest, TheFourFirstClassesStartWithTheirFirstSkill) {
    // The skill is five times the class number, class 2 giving skill 10. Classes 4 and 5 follow
    // the same numbering but start without theirs.
    struct Case {
        std::int32_t heroClass;
        std::int32_t firstSkill;
        bool learned;
    } cases[] = {{0, 0, true},  {1, 5, true},   {2, 10, true},
                 {3, 15, true}, {4, 20, false}, {5, 25, false}};
    for (const Case& c : cases) {
        CharacterStats stats(nullptr, "HERO", c.heroClass);
        EXPECT_EQ(stats.skills[c.firstSkill].level > 0, c.learned) << c.heroClass;
    }
}

TEST_F(GameAbilityTablesTest, SkillValuesAreTheFormulasForTheHero) {
    CharacterStats stats(nullptr, "HERO", 0);
    stats.base[CharacterStats::Level].value = 20;
    const PlayerCaster caster(stats);
    for (std::int32_t skill : {1, 2, 17, 19}) {
        // The second argument picks the formula: 1, 2 and 5 have one of their own, and 6, checked
        // after the loop, gives 0.
        EXPECT_EQ(tables.skillValue(skill, 1, stats), skillEffectValue(caster, skill)) << skill;
        EXPECT_EQ(tables.skillValue(skill, 2, stats), skillEffectValue2(caster, skill)) << skill;
        EXPECT_EQ(tables.skillValue(skill, 5, stats), skillEffectValue5(caster, skill)) << skill;
        EXPECT_EQ(tables.skillCost(skill, stats), skillCost(caster, skill)) << skill;
    }
    EXPECT_EQ(tables.skillValue(1, 6, stats), 0);
}

// The level is learned plus raised plus the bonus to all spells, and a base of 1 stands in only
// when the first two are both zero. So 0, 0, 2 gives 1 + 2 = 3, while 0, 2, 1 gives 3 and not 4.
// Nothing holds the sum at a minimum: 1 - 3 stays -2.
TEST(PlayerCasterTest, ASpellNeitherLearnedNorRaisedCastsAtLevelOneAndTheAllLevels) {
    CharacterStats stats(nullptr, "HERO", 0);
    const PlayerCaster caster(stats);
    struct Case {
        const char* what;
        std::int32_t learned;
        std::int32_t raised;
        std::int32_t allLevels;
        std::int32_t expected;
    } cases[] = {
        {"unknown", 0, 0, 0, 1},
        {"unknown, all spells raised", 0, 0, 2, 3},
        {"raised by an item", 0, 2, 1, 3},
        {"learned", 3, 0, 1, 4},
        {"learned, all spells lowered below it", 1, 0, -3, -2},
    };
    // The caster was made before these values are set, so it has to read the stats at each call
    // and not keep a copy.
    for (const Case& c : cases) {
        stats.spells[7].level = c.learned;
        stats.spellBonus[7] = c.raised;
        stats.bonus[CharacterStats::AllSpellLevels].value = c.allLevels;
        EXPECT_EQ(caster.spellLevel(7), c.expected) << c.what;
    }
}

// A new action manager that was given no hero answers both requests with false.
TEST(PlayerCasterTest, TheHerosRequestsAreRefusedWithoutHimAsCaster) {
    ActionManager actions;
    EXPECT_FALSE(actions.castHeroSpell(1, {10, 10}, {12, 12}, 0));
    EXPECT_FALSE(actions.startHeroSkillCooldown(2));
}

}  // namespace
