// The unique item table: every column of every row as listed, its placeholders, the rows the
// design writes out, the property rules over every unique, and the pick of a unique for a drop.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "UniqueItemRows.h"
#include "common/Random.h"
#include "gfx/IconTable.h"
#include "itemdata/ItemBaseTable.h"
#include "itemdata/PropertyCodes.h"
#include "itemdata/UniqueItemTable.h"

using namespace itemdata;

namespace {

// One property as the table stores it: the code in the unique numbering and its two numbers, which
// are the bounds of a roll for many codes but not for those listed in undrawn().
struct GivenProperty {
    int code, value, value2;
};

// An expected row written by hand. The row and the id are kept apart because they can differ: row
// 0 has id 207. Only the filled properties are listed, and the slots after them must have code 0.
struct GivenUnique {
    int row;
    const char* name;
    int id, graphic, level, baseId, appearance, dropFlags;
    std::vector<GivenProperty> properties;
};

// The sample takes in a shared placeholder (row 0), a placeholder with its own id (row 111), a row
// with eight properties (49), negative ranges such as -70 to -50, and pairs that are not ranges,
// such as code 101 with 16 and 8.
const GivenUnique kGivenUniques[] = {
    {0, "EMPTY", 207, 1, 0, 38, -1, 0, {}},
    {1, "EMPYREAN BAND", 1, 29, 10, 38, -1, 2, {{5, 2, 0}, {29, 20, 0}, {24, 20, 0}, {52, 1, 0}}},
    {2,
     "RING OF ENGAGEMENT",
     2,
     24,
     29,
     41,
     -1,
     1,
     {{48, 20, 30}, {25, 5, 10}, {24, 5, 10}, {28, 5, 10}, {62, 1, 0}, {52, 1, 0}, {16, -15, -10}}},
    {49,
     "NIGHTSCAPE",
     49,
     149,
     31,
     168,
     207,
     1,
     {{6, 50, 50},
      {70, 1, 1},
      {5, 10, 12},
      {97, 1, 2},
      {96, 1, 2},
      {95, 2, 3},
      {31, -70, -50},
      {29, -30, -20}}},
    {54,
     "WISDOM'S WRAP",
     54,
     149,
     8,
     67,
     231,
     1,
     {{7, 6, 10}, {2, 15, 20}, {23, 1, 0}, {94, 1, 2}, {93, 2, 3}, {16, 5, 0}, {4, -10, -5}}},
    {99,
     "STONECLEAVER",
     99,
     238,
     21,
     109,
     197,
     1,
     {{6, 16, 22},
      {101, 16, 8},
      {92, 16, 3},
      {44, 100, 125},
      {10, 75, 100},
      {9, 25, 30},
      {34, 60, 0}}},
    {111, "EMPTY", 111, 1, 0, 106, -1, 0, {}},
};

// The codes that unique items use.
bool usableUniqueCode(int code) {
    // Two tests hold this list from both sides: no real unique may use a code outside it, and each
    // code in it must occur in the table. A new code in the data therefore has to be added here,
    // and one that is no longer used has to be taken out.
    return (code >= 1 && code <= 45) || (code >= 47 && code <= 54) || (code >= 56 && code <= 65) ||
           code == 70 || code == 79 || code == 88 || code == 89 || (code >= 92 && code <= 97) ||
           (code >= 100 && code <= 103);
}

// Codes whose second number is no upper bound of a draw.
bool undrawn(int code) {
    // For these the second number may be smaller than the first, as in code 92 with 16 and 3, so
    // the range check on drawn values must pass them over.
    return (code >= 12 && code <= 15) || code == 45 || code == 53 || code == 92 ||
           (code >= 66 && code <= 86) || code == 99 || code == 101 || code == 102;
}

bool placeholder(const UniqueItemRecord& row) {
    // The name is turned into a string so that the text is compared; comparing the two char
    // pointers would only compare addresses.
    return std::string(row.name) == "EMPTY";
}

}  // namespace

TEST(UniqueItemTableTest, RealUniquesSitAtTheirIdsAmongPlaceholders) {
    int real = 0, sharedPlaceholders = 0;
    // These placeholder rows carry their own row number as id, while the others share
    // kEmptyUniqueId, so a lookup by such an id finds its own row and not the first one.
    const std::set<int> ownIdPlaceholders = {111, 112, 113, 114, 153, 171};
    for (int row = 0; row < kUniqueItemCount; ++row) {
        const UniqueItemRecord& unique = uniqueItemRow(row);
        SCOPED_TRACE(row);
        if (placeholder(unique)) {
            EXPECT_EQ(unique.level, 0);
            EXPECT_EQ(unique.dropFlags, 0);
            EXPECT_EQ(unique.properties[0].code, 0);
            if (ownIdPlaceholders.count(row)) {
                EXPECT_EQ(unique.id, row);
            } else {
                EXPECT_EQ(unique.id, kEmptyUniqueId);
                EXPECT_EQ(unique.baseId, 38);
                EXPECT_EQ(unique.graphic, 1);
                ++sharedPlaceholders;
            }
        } else {
            ++real;
            EXPECT_EQ(unique.id, row);
            EXPECT_GT(unique.level, 0);
            EXPECT_TRUE(unique.dropFlags == 1 || unique.dropFlags == 2);
        }
    }
    // The branches above accept either kind of row, so the totals are needed to notice a unique
    // that was blanked or a placeholder that was filled in.
    EXPECT_EQ(real, 99);
    EXPECT_EQ(sharedPlaceholders, 102);  // row 0 and 101 more
    // Read straight from the array, since the loop above ends at kUniqueItemCount and does not
    // reach the unloaded last row.
    EXPECT_STREQ(detail::kUniqueItems[kUniqueItemTableRows - 1].name, "EMPTY");
    EXPECT_EQ(uniqueItemRow(153).baseId, 92);
    EXPECT_EQ(uniqueItemRow(171).baseId, 81);
}

// Every column of every row, all nine property slots and the unloaded last row included, so that
// no number of the table changes unnoticed.
TEST(UniqueItemTableTest, EveryRowHoldsEveryColumnAsListed) {
    // An assertion that ends the test, because the loop indexes both lists up to
    // kUniqueItemTableRows and would read past the end of a shorter one.
    ASSERT_EQ(std::size(uniquerows::kUniqueRows), static_cast<std::size_t>(kUniqueItemTableRows));
    for (int row = 0; row < kUniqueItemTableRows; ++row) {
        const uniquerows::UniqueRow& want = uniquerows::kUniqueRows[row];
        const UniqueItemRecord& got = detail::kUniqueItems[row];
        SCOPED_TRACE("row " + std::to_string(row) + " " + want.name);
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.graphic, want.graphic);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.baseId, want.baseId);
        EXPECT_EQ(got.appearanceVariant, want.appearanceVariant);
        EXPECT_EQ(got.dropFlags, want.dropFlags);
        for (int slot = 0; slot < 9; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_EQ(got.properties[slot].code, want.properties[slot].code);
            EXPECT_EQ(got.properties[slot].value, want.properties[slot].value);
            EXPECT_EQ(got.properties[slot].value2, want.properties[slot].value2);
        }
    }
}

TEST(UniqueItemTableTest, WrittenOutRowsAreExactlyAsGiven) {
    for (const GivenUnique& given : kGivenUniques) {
        const UniqueItemRecord& row = uniqueItemRow(given.row);
        SCOPED_TRACE(given.name);
        EXPECT_STREQ(row.name, given.name);
        EXPECT_EQ(row.id, given.id);
        EXPECT_EQ(row.graphic, given.graphic);
        EXPECT_EQ(row.level, given.level);
        EXPECT_EQ(row.baseId, given.baseId);
        EXPECT_EQ(row.appearanceVariant, given.appearance);
        EXPECT_EQ(row.dropFlags, given.dropFlags);
        for (int slot = 0; slot < 9; ++slot) {
            const UniqueProperty& p = row.properties[slot];
            // Slots beyond the given list are checked for code 0 only; their two numbers are
            // covered by the test of every column.
            if (slot < static_cast<int>(given.properties.size())) {
                EXPECT_EQ(p.code, given.properties[slot].code);
                EXPECT_EQ(p.value, given.properties[slot].value);
                EXPECT_EQ(p.value2, given.properties[slot].value2);
            } else {
                EXPECT_EQ(p.code, 0);
            }
        }
    }
}

TEST(UniqueItemTableTest, EveryUniqueFillsItsSlotsWithUsableCodes) {
    for (int row = 0; row < kUniqueItemCount; ++row) {
        const UniqueItemRecord& unique = uniqueItemRow(row);
        if (placeholder(unique)) continue;
        SCOPED_TRACE(unique.name);
        int filled = 0;
        bool ended = false;
        for (const UniqueProperty& p : unique.properties) {
            if (p.code == 0) {
                ended = true;
                continue;
            }
            // Filled slots must come first without a gap, so once a code 0 has been seen no later
            // slot may hold a property.
            EXPECT_FALSE(ended) << "a property after an empty slot";
            ++filled;
            EXPECT_TRUE(usableUniqueCode(p.code)) << int(p.code);
            // The random-spell codes 93..98 print as the spell bonus they become.
            if (p.code < 93 || p.code > 98) {
                EXPECT_STRNE(uniquePropertyFormat(p.code), "NA");
            }
            // A drawn range one below its start would draw modulo 0.
            if (!undrawn(p.code) && p.value2 != 0) {
                EXPECT_NE(p.value2, p.value - 1);
            }
            if (p.code >= 66 && p.code <= 86) {
                EXPECT_GT(p.value2, 0);
            }
        }
        EXPECT_GE(filled, 2);
        EXPECT_LE(filled, 8);
        EXPECT_TRUE(hasItemBase(unique.baseId));
        // An own picture has its base's footprint.
        if (unique.graphic > 0) {
            const ItemBaseRecord& base = itemBase(unique.baseId);
            EXPECT_EQ(icons::iconSizeCode(unique.graphic), icons::iconSizeCode(base.graphic));
        }
    }
}

// A code that no unique carries leaves its line, its reading and its effect on the hero without
// a row to show them: every code the unique data use appears in some real unique.
TEST(UniqueItemTableTest, EveryUsableCodeIsCarriedBySomeUnique) {
    std::set<int> used;
    for (int row = 0; row < kUniqueItemCount; ++row) {
        // Empty slots put code 0 into the set as well, which does no harm because usableUniqueCode
        // rejects 0.
        for (const UniqueProperty& p : uniqueItemRow(row).properties) used.insert(p.code);
    }
    std::vector<int> unused;
    for (int code = 0; code < kPropertyCodeCount; ++code) {
        if (usableUniqueCode(code) && used.count(code) == 0) unused.push_back(code);
    }
    // Comparing the whole list with an empty one makes a failure print all the missing codes at
    // once.
    EXPECT_EQ(unused, std::vector<int>{});
}

TEST(UniqueItemTableTest, LookupsGoByIdWithTheFirstRowAsFallback) {
    EXPECT_EQ(uniqueGraphic(47), -1);  // LEATHER OF AUT shows its base's picture
    // No row has id 500, so the lookup falls back to row 0, whose graphic is 1. Callers get a
    // valid record for an unknown id and can tell it by kEmptyUniqueId.
    EXPECT_EQ(uniqueGraphic(500), 1);
    EXPECT_STREQ(uniqueItem(500).name, "EMPTY");
    EXPECT_EQ(uniqueItem(500).id, kEmptyUniqueId);
    EXPECT_STREQ(uniqueItem(80).name, "GUARDIAN OF WESTMARCH");
}

TEST(UniqueItemTableTest, PickTakesTheHighestLevelUniqueNotYetDropped) {
    std::unordered_set<std::int32_t> dropped;
    struct Case {
        int baseId, maxLevel, expected;
    };
    // EMPYREAN BAND and RING OF TRUTH are fixed rewards; the placeholders of base 106 never
    // qualify.
    const Case cases[] = {{38, 9, 5},   {113, 30, 77}, {113, 26, 67}, {106, 10, 96},
                          {106, 8, 95}, {38, 7, -1},   {38, 0, -1},   {113, -5, -1}};
    for (const Case& c : cases) {
        crt::ScriptedDraws draws({0});
        EXPECT_EQ(pickUniqueItem(dropped, c.baseId, c.maxLevel), c.expected)
            << c.baseId << " up to " << c.maxLevel;
    }
    dropped.insert(5);
    // With 5 already dropped, base 38 has nothing left within level 9, while base 113 below still
    // falls back from 77 to 67.
    EXPECT_EQ(pickUniqueItem(dropped, 38, 9), -1);
    dropped.insert(77);
    crt::ScriptedDraws draws({0});
    EXPECT_EQ(pickUniqueItem(dropped, 113, 30), 67);
}

TEST(UniqueItemTableTest, UniquesOfOneLevelAreDrawnBetween) {
    const std::unordered_set<std::int32_t> dropped;
    {
        // Uniques 4 and 11 tie for base 40, and the draw chooses between them in table order: 0
        // gives 4 and 1 gives 11. The block ends the first script before the second one starts.
        crt::ScriptedDraws draws({0});
        EXPECT_EQ(pickUniqueItem(dropped, 40, 20), 4);
        EXPECT_EQ(draws.remaining(), 0u);
    }
    crt::ScriptedDraws draws({1});
    EXPECT_EQ(pickUniqueItem(dropped, 40, 20), 11);
}
