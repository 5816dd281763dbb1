// The skill rows against every value the game gives them, and which class owns which skills.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "combat/SkillTable.h"

namespace {

// Compares the skill table with a second copy written out by hand, whose index is the skill id,
// and checks how class and slot lead to an id. Both tables must keep the same order and length, so
// a new or moved skill has to be entered in each. The last test joins the two parts: it goes from
// a class to its first skill and on to that skill's row.
struct SkillRow {
    const char* name;
    int flags, modifiers, icon;
};

// clang-format off
// Row = skill id.
const SkillRow kExpectedSkills[] = {
    {"ITEM REPAIR", 0x9, 0x3, 25},        {"CLEAVE", 0xA8A0, 0xB, 61},
    {"VALIANT STRIKE", 0xA8A0, 0xB, 59},  {"SHIELD WALL", 0x4001, 0xB, 48},
    {"CHARGE", 0x28A0, 0x3, 69},          {"TRAP DISARM", 0x9, 0x21, 40},
    {"MULTIPLE SHOT", 0xA920, 0x21, 67},  {"PIERCING SHOTS", 0x4001, 0x23, 66},
    {"GUIDED ARROW", 0xA920, 0x3, 58},    {"SIGHTLESS EYE", 0xA920, 0x23, 65},
    {"STAFF RECHARGE", 0x9, 0x3, 28},     {"ELEMENTAL DRAIN", 0x4002, 0x11, 63},
    {"MANA SHIELD", 0x4009, 0x11, 12},    {"ETHERALIZE", 0x4001, 0x13, 19},
    {"TEMPORAL SLOWDOWN", 0x4004, 0x13, 64}, {"RAGE", 0x4001, 0x3, 47},
    {"CLEAVE", 0xA8A0, 0xB, 61},          {"FRENZY", 0xA8A0, 0xB, 62},
    {"INNER FIRE", 0x4001, 0xB, 41},      {"MORTAL STRIKE", 0xA8A0, 0x3, 60},
    {"SKILL 20", 0, 0, 26}, {"SKILL 21", 0, 0, 26}, {"SKILL 22", 0, 0, 26},
    {"SKILL 23", 0, 0, 26}, {"SKILL 24", 0, 0, 26}, {"SKILL 25", 0, 0, 26},
    {"SKILL 26", 0, 0, 26}, {"SKILL 27", 0, 0, 26}, {"SKILL 28", 0, 0, 26},
    {"SKILL 29", 0, 0, 26},
    {"ATTACK", 0x2800, 0x1, 57},          {"CHARGE HIT UNSELECTABLE", 0x28A0, 0x1, 26},
    {"NOT IMPORTANT", 0, 0, 26},          {"NOT IMPORTANT", 0, 0, 26},
};
// clang-format on

}  // namespace

TEST(SkillTableTest, EverySkillRowHoldsItsValuesAndNoItemForm) {
    // Stops the test on a mismatch, since the loop runs to kSkillRowCount and would read past the
    // end of a shorter expected table.
    ASSERT_EQ(std::size(kExpectedSkills), static_cast<std::size_t>(kSkillRowCount));
    for (int id = 0; id < kSkillRowCount; ++id) {
        const SkillRow& want = kExpectedSkills[id];
        // The id is needed in the trace because names repeat: CLEAVE is both row 1 and row 16.
        SCOPED_TRACE(std::to_string(id) + " " + want.name);
        const SpellInfo* row = skillInfo(id);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, want.name);
        EXPECT_EQ(row->flags, want.flags);
        EXPECT_EQ(skillFlags(id), want.flags);
        EXPECT_EQ(row->powerModifiers, want.modifiers);
        EXPECT_EQ(row->icon, want.icon);
        EXPECT_EQ(row->tint, 241);
        EXPECT_EQ(row->requirementAttribute, 0);
        const int numbers[] = {row->bookRequirement, row->staffRequirement, row->scrollRequirement,
                               row->bookLevel,       row->staffLevel,       row->scrollLevel,
                               row->bookPrice,       row->staffPrice,       row->scrollPrice,
                               row->chargesMin,      row->chargesMax};
        // -1 marks a skill that exists as no book, staff or scroll, so its requirements, levels,
        // prices and charges all hold it.
        for (int number : numbers) EXPECT_EQ(number, -1);
    }
}

// The id is class * 5 + slot, so class 2, slot 3 gives 13. Both numbers need their own range
// check: class 0, slot 5 would otherwise give 5, the first skill of class 1. Rows 30 and up belong
// to no class.
TEST(SkillTableTest, EachClassOwnsFiveSkillsInARow) {
    struct Case {
        int heroClass, slot, skillId;
    } cases[] = {
        {0, 0, 0},  {0, 4, 4},  {1, 0, 5},   {2, 3, 13}, {3, 4, 19},  {4, 0, 20},
        {5, 4, 29}, {6, 0, -1}, {-1, 0, -1}, {0, 5, -1}, {0, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classSkill(c.heroClass, c.slot), c.skillId) << c.heroClass << "/" << c.slot;
    }
    EXPECT_EQ(kClassSkillLevels[0], 1);
    EXPECT_EQ(kClassSkillLevels[4], 32);
}

TEST(SkillTableTest, OnlyTheFirstFourClassesLearnABasicSkill) {
    // A class learns its basic skill only when the skill's modifier word is not 0.
    for (int heroClass = 0; heroClass < 6; ++heroClass) {
        // Classes 0 to 3 lead to skills 0, 5, 10 and 15 with modifiers 0x3, 0x21, 0x3 and 0x3;
        // classes 4 and 5 lead to 20 and 25, which hold 0.
        EXPECT_EQ(skillInfo(classSkill(heroClass, 0))->powerModifiers != 0, heroClass < 4)
            << heroClass;
    }
}
