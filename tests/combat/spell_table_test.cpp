// The spell and skill rows against every value the game gives them, the row counts, lookups
// outside the table and the rules read off the rows.
#include <gtest/gtest.h>

#include <string>

#include "combat/SkillTable.h"
#include "combat/SpellTable.h"

namespace {

// Columns in the order the design notes list them: requirements and item levels by book, staff,
// scroll; the attribute before the item levels.
struct SpellTableRow {
    int id;
    const char* name;
    // A requirement of -1 means the spell does not come in that form, while 0 is a real
    // requirement that anyone meets, as on the healing scroll. The columns need not agree:
    // "RESSURECT" has a book requirement of 30 but -1 for book level and book price, so a
    // requirement alone does not prove that a book exists.
    int bookReq, staffReq, scrollReq, attribute;
    int bookLevel, staffLevel, scrollLevel;
    int bookPrice, staffPrice, scrollPrice;
    // Both charge columns are -1 in the rows without a staff. Flags are written in hex because
    // they are bit sets, and are compared as a whole, so a single changed bit fails the row.
    int chargesMin, chargesMax, flags, modifiers, icon, tint;
};

// clang-format off
const SpellTableRow kExpectedSpells[] = {
    {0, "FROST SHARD", 18, 18, -1, 1, 2, 1, -1, 1250, 10, -1, 40, 80, 0x8861, 0x14, 70, 241},
    {1, "FIRE BOLT", 15, 15, -1, 1, 1, 1, -1, 1000, 10, -1, 40, 80, 0x8862, 0x14, 0, 241},
    {2, "CHARGED BOLT", 25, 25, -1, 1, 1, 1, -1, 1000, 10, -1, 40, 80, 0x8824, 0x14, 42, 241},
    {3, "HEALING", 17, 17, 0, 1, 1, 1, 1, 1000, 10, 50, 20, 40, 0x9, 0x6, 1, 241},
    {4, "HEAL OTHER", 17, 17, -1, 1, 1, 1, -1, 1000, 10, -1, 20, 40, 0x29, 0x6, 9, 241},
    {5, "HOLY BOLT", 20, 20, -1, 1, 1, 1, -1, 1000, 10, -1, 40, 80, 0x8861, 0x6, 45, 241},
    {6, "INFERNO", 20, 20, 19, 1, 3, 1, 1, 2000, 20, 190, 20, 40, 0x8832, 0x4, 14, 241},
    {7, "WARP", 25, 25, 0, 1, 6, 5, 6, 3000, 40, 200, 8, 12, 0x29, 0x4, 46, 241},
    {8, "FIREWALL", 27, 27, 17, 1, 4, 3, 4, 6000, 80, 400, 8, 16, 0x832, 0x6, 5, 241},
    {9, "TELEKINESIS", 33, 33, -1, 1, 2, 2, -1, 2500, 40, -1, 20, 40, 0x29, 0, 43, 241},
    {10, "LIGHTNING", 20, 20, 0, 1, 4, 3, 4, 3000, 30, 150, 20, 60, 0x8824, 0x4, 2, 241},
    {11, "TOWN PORTAL", 20, 20, 0, 1, 3, 3, 4, 3000, 40, 200, 8, 12, 0x21, 0, 6, 241},
    {12, "FLASH", 33, 33, 21, 1, 5, 4, 6, 7500, 100, 500, 20, 40, 0x14, 0x6, 3, 241},
    {13, "CIRCLE OF ICE", 28, 28, 18, 1, 4, 4, 5, 5000, 50, 300, 16, 32, 0x11, 0x6, 73, 241},
    {14, "PHASING", 39, 39, 25, 1, 7, 6, 6, 3500, 40, 200, 40, 80, 0x1, 0, 27, 241},
    {15, "LIGHTNING WALL", 45, 45, 33, 1, 8, 7, 8, 6500, 50, 250, 8, 16, 0x834, 0x6, 49, 241},
    {16, "STONE CURSE", 51, 51, 33, 1, 6, 5, 6, 12000, 160, 800, 8, 16, 0x31, 0x4, 7, 241},
    {17, "FIREBALL", 48, 48, 31, 1, 8, 7, 8, 8000, 60, 300, 40, 80, 0x8862, 0x6, 11, 241},
    {18, "FLAME WAVE", 54, 54, 29, 1, 9, 8, 10, 10000, 130, 650, 20, 40, 0x8822, 0x4, 13, 241},
    {19, "CHAIN LIGHTNING", 54, 54, 35, 1, 8, 7, 10, 11000, 150, 750, 20, 60, 0x8824, 0x4, 15, 241},
    {20, "ICE BLAST", 54, 54, 35, 1, 9, 8, 10, 12000, 170, 800, 40, 80, 0x8861, 0x6, 74, 241},
    {22, "MIND MACE", 72, 72, 49, 1, 9, 8, 12, 13500, 250, 1000, 16, 32, 0x8821, 0x14, 56, 241},
    {23, "ELEMENTAL", 68, 68, -1, 1, 8, 6, -1, 10500, 140, -1, 20, 60, 0x8862, 0x6, 41, 241},
    {24, "GOLEM", 81, 81, 51, 1, 11, 9, 10, 18000, 220, 1100, 16, 32, 0x41, 0x6, 20, 241},
    {25, "FROZEN ORB", 87, 87, 57, 1, 16, 14, 15, 21000, 260, 1300, 16, 32, 0x8861, 0x14, 76, 241},
    {26, "METEOR CLUSTER", 76, 76, 53, 1, 18, 16, 17, 18000, 240, 1200, 16, 32, 0x8822, 0x14, 55, 241},
    {27, "GUARDIAN", 61, 61, 47, 1, 9, 8, 12, 14000, 190, 950, 16, 32, 0x62, 0x14, 17, 241},
    {28, "NOVA", 87, 87, 57, 1, 22, 16, 20, 21000, 260, 1300, 16, 32, 0x4, 0x6, 10, 241},
    {29, "SENTINEL", 69, 69, 51, 1, 22, 16, 20, 16000, 250, 1150, 16, 32, 0x24, 0x6, 16, 241},
    {30, "TELEPORT", 105, 105, 81, 1, 14, 12, 14, 20000, 250, 3000, 16, 32, 0x21, 0, 23, 241},
    {31, "APOCALYPSE", 149, 149, 117, 1, 34, 25, 32, 30000, 400, 2000, 8, 12, 0x2, 0x6, 24, 241},
    {33, "VIVAVADU", 105, 105, 82, 1, 28, 20, 26, 28000, 370, 1800, 8, 12, 0x8821, 0x6, 77, 241},
    {34, "IMMOLATION", 87, 87, 57, 1, 24, 18, 22, 21000, 260, 1300, 16, 32, 0x2, 0x6, 50, 241},
    {35, "DARK PACT", 25, -1, -1, 1, 1, -1, -1, 2000, -1, -1, -1, -1, 0x20A, 0x6, 37, 138},
    {37, "INSANITY", 35, -1, -1, 4, 6, -1, -1, 10000, -1, -1, -1, -1, 0x402, 0x6, 30, 138},
    {39, "BONE SPIRIT", 34, -1, -1, 1, 9, -1, -1, 11500, -1, -1, -1, -1, 0x8A61, 0, 29, 138},
    {40, "BLOOD STAR", 70, -1, -1, 1, 14, -1, -1, 27500, -1, -1, -1, -1, 0x8A21, 0x14, 39, 138},
    {41, "SACRIFICE", 40, 40, 40, 1, 10, 8, 9, 12500, 135, 800, 16, 32, 0x402, 0x16, 33, 138},
    {42, "IDENTIFY", -1, -1, 0, 1, -1, -1, 1, -1, -1, 100, -1, -1, 0x19, 0, 4, 241},
    {43, "INFRAVISION", -1, -1, 23, 1, -1, -1, 8, -1, -1, 600, -1, -1, 0x11, 0, 8, 241},
    {44, "RESSURECT", 30, 30, 0, 1, -1, 5, 1, -1, 50, 250, 4, 10, 0x29, 0, 44, 241},
};
// clang-format on

void expectNoItemForms(const SpellInfo& row) {
    // The eleven item columns of a row that must not turn up as a book, staff or scroll. They have
    // to be -1 and not 0, since 0 is a valid requirement. The check names no column or id itself;
    // the caller's trace supplies the id.
    const int numbers[] = {row.bookRequirement, row.staffRequirement, row.scrollRequirement,
                           row.bookLevel,       row.staffLevel,       row.scrollLevel,
                           row.bookPrice,       row.staffPrice,       row.scrollPrice,
                           row.chargesMin,      row.chargesMax};
    for (int number : numbers) EXPECT_EQ(number, -1);
}

}  // namespace

TEST(SpellTableTest, EverySpellRowHoldsItsValues) {
    for (const SpellTableRow& want : kExpectedSpells) {
        SCOPED_TRACE(want.name);
        const SpellInfo* row = spellInfo(want.id);
        // Fatal on purpose: the lines below read through the pointer, so a missing row has to end
        // the test here. The later checks are not fatal, so one run reports every wrong column of
        // a row.
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, want.name);
        EXPECT_EQ(row->bookRequirement, want.bookReq);
        EXPECT_EQ(row->staffRequirement, want.staffReq);
        EXPECT_EQ(row->scrollRequirement, want.scrollReq);
        EXPECT_EQ(row->requirementAttribute, want.attribute);
        EXPECT_EQ(row->bookLevel, want.bookLevel);
        EXPECT_EQ(row->staffLevel, want.staffLevel);
        EXPECT_EQ(row->scrollLevel, want.scrollLevel);
        EXPECT_EQ(row->bookPrice, want.bookPrice);
        EXPECT_EQ(row->staffPrice, want.staffPrice);
        EXPECT_EQ(row->scrollPrice, want.scrollPrice);
        EXPECT_EQ(row->chargesMin, want.chargesMin);
        EXPECT_EQ(row->chargesMax, want.chargesMax);
        EXPECT_EQ(row->flags, want.flags);
        // The lookup by id must answer the same bits as the row, so callers may use either one.
        EXPECT_EQ(spellFlags(want.id), want.flags);
        EXPECT_EQ(row->powerModifiers, want.modifiers);
        EXPECT_EQ(row->icon, want.icon);
        EXPECT_EQ(row->tint, want.tint);
    }
}

TEST(SpellTableTest, RowsWithoutASpellAreNeverUsableListedOrCarried) {
    // A fatal check inside the lambda leaves only the lambda, so one missing row does not stop the
    // remaining ids from being checked. The name is passed as std::string, which makes the
    // comparison below one of text and not of pointers.
    auto expectEmpty = [](int id, const std::string& name) {
        SCOPED_TRACE(id);
        const SpellInfo* row = spellInfo(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, name);
        expectNoItemForms(*row);
        EXPECT_EQ(row->flags, 0);
        EXPECT_EQ(row->powerModifiers, 0);
        EXPECT_EQ(row->icon, 26);
        EXPECT_EQ(row->tint, 241);
    };
    // The four gaps lie between real spells, so a loop over ids has to expect them. With the 18
    // rows from 45 to 62 and the closing row 63, these 23 rows and the 41 expected spells cover
    // the whole table of 64.
    for (int id : {21, 32, 36, 38}) expectEmpty(id, "EMPTY");
    for (int id = 45; id <= 62; ++id) expectEmpty(id, "SPELL_NODEF_" + std::to_string(id));
    expectEmpty(63, "SPELL_END_63");
}

TEST(SpellTableTest, RowsRunSpellsThenSkillsAndRefuseIdsOutsideThem) {
    EXPECT_EQ(kSpellRowCount, 64);
    EXPECT_EQ(kSkillRowCount, 34);
    EXPECT_EQ(kAbilityRowCount, kSpellRowCount + kSkillRowCount);
    // Pointers are compared, not contents: the joint lookup must hand out the very rows of the two
    // tables, spells first at their own ids and skill n at kSkillRowBase + n.
    for (int id = 0; id < kSpellRowCount; ++id) EXPECT_EQ(abilityRow(id), spellInfo(id)) << id;
    for (int id = 0; id < kSkillRowCount; ++id) {
        EXPECT_EQ(abilityRow(kSkillRowBase + id), skillInfo(id)) << id;
    }
    for (int row = 0; row < kAbilityRowCount; ++row) {
        ASSERT_NE(abilityRow(row), nullptr) << row;
        EXPECT_NE(abilityRow(row)->name, nullptr) << row;
    }

    // Each lookup has its own answer for an id outside the table: a null row, no flags, and a
    // requirement of -1, the same value as for a spell without a book. Id 64 is the first past the
    // end.
    for (int id : {-1, 64, 1000}) {
        EXPECT_EQ(spellInfo(id), nullptr) << id;
        EXPECT_EQ(spellFlags(id), 0) << id;
        EXPECT_EQ(spellMagicRequirement(id, 0), -1) << id;
    }
    // Skills have 34 rows, so 34 is already outside, although it is a valid spell id. The two id
    // ranges overlap and must not be mixed up.
    for (int id : {-1, 34, 64}) {
        EXPECT_EQ(skillInfo(id), nullptr) << id;
        EXPECT_EQ(skillFlags(id), 0) << id;
    }
    EXPECT_EQ(abilityRow(-1), nullptr);
    EXPECT_EQ(abilityRow(kAbilityRowCount), nullptr);
}

TEST(SpellTableTest, MagicRequirementRisesByAFifthPerLevelStep) {
    struct Case {
        int spellId, steps, requirement;
    } cases[] = {
        {1, 0, 15},    // the book's own requirement
        {1, 1, 18},    // 15 + 3
        {1, 3, 25},    // 15 -> 18 -> 21 -> 25: each step truncates
        {31, 1, 178},  // 149 + 29
        {3, 2, 24},    // 17 -> 20 -> 24
        {21, 4, -1},   // an "EMPTY" row stays without a book
        {42, 1, -1},   // "IDENTIFY" comes only as a scroll
    };
    // The rise compounds, because each step takes a fifth of the requirement already raised. Spell
    // 1 after three steps gives 25, where adding a fifth of the original 15 three times would give
    // only 24. The -1 of a spell without a book has to come through any number of steps unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(spellMagicRequirement(c.spellId, c.steps), c.requirement)
            << c.spellId << " after " << c.steps;
    }
    // A requirement of 4 or less therefore never grows, however many steps follow, and 5 is the
    // smallest that does.
    EXPECT_EQ(raisedRequirement(4, 1), 4);  // int(0.8) adds nothing
    EXPECT_EQ(raisedRequirement(5, 1), 6);
}

TEST(SpellTableTest, OnlyInsanityIsMeasuredInVitality) {
    for (int id = 0; id < kSpellRowCount; ++id) {
        // Comparing two truth values checks both directions at once: row 37 must use vitality, and
        // no other row may, the unused ones included.
        EXPECT_EQ(spellInfo(id)->requirementAttribute == reqattr::kVitality, id == 37) << id;
    }
}

TEST(SpellTableTest, RequirementAttributesAreNamedWithMagicForAnyOtherValue) {
    struct Case {
        int attribute;
        const char* name;
    } cases[] = {{1, "MAGIC"},    {2, "STRENGTH"}, {3, "DEXTERITY"},
                 {4, "VITALITY"}, {0, "MAGIC"},    {-1, "MAGIC"}};
    // Values outside 1 to 4 fall back to "MAGIC" instead of a null or empty name, so the result
    // can be printed without a check. The text is compared, not the pointer.
    for (const Case& c : cases) EXPECT_STREQ(reqattr::name(c.attribute), c.name) << c.attribute;
}

TEST(SpellTableTest, IconsSitInRowsOfEighteenCellsAndTintOnlyWithAPaletteIndex) {
    // Cells are 56 apart and start one pixel in. Icon 77 is in row 77 / 18 = 4 and so begins at 4
    // * 56 + 1 = 225; icon 18 wraps to the first column of the second row, at 57.
    EXPECT_EQ(abilityicon::sourceX(0), 1);
    EXPECT_EQ(abilityicon::sourceY(0), 1);
    EXPECT_EQ(abilityicon::sourceX(17), 17 * 56 + 1);
    EXPECT_EQ(abilityicon::sourceX(18), 1);
    EXPECT_EQ(abilityicon::sourceY(18), 57);
    EXPECT_EQ(abilityicon::sourceY(77), 4 * 56 + 1);

    // A copy, so the tint can be changed freely without touching the shared table that the other
    // tests read.
    SpellInfo row = *spellInfo(0);
    // The palette range includes both ends: 0 is a real index and not a sign for no tint, and 255
    // is the last one. The values just outside, -1 and 256, must leave the icon untinted.
    for (int tint : {0, 138, 255}) {
        row.tint = tint;
        EXPECT_TRUE(abilityicon::isTinted(row)) << tint;
    }
    for (int tint : {-1, 256}) {
        row.tint = tint;
        EXPECT_FALSE(abilityicon::isTinted(row)) << tint;
    }
}
