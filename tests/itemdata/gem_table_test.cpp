// The gem table over all its rows: ids, the colour and quality rules, prices, stacks and the
// transmute ladder.
#include <gtest/gtest.h>

#include <string>

#include "itemdata/GemTable.h"
#include "itemdata/ItemBaseTable.h"

using namespace itemdata;

// The listing is sized by kGemCount, so a surplus row does not compile, while a larger kGemCount
// with no new rows leaves trailing entries with a null name and zero numbers. Change the count and
// the listing together.
TEST(GemTableTest, EveryRowHoldsItsGivenColumns) {
    struct Row {
        int id;
        const char* name;
        int baseId, graphic, price, appearanceId, stackLimit, quality;
    };
    // clang-format off
    const Row rows[kGemCount] = {
        {0, "FLAWED AMETHYST", 238, 37, 500, 198, 100, 1},
        {1, "AMETHYST", 238, 38, 1500, 198, 100, 2},
        {2, "FLAWLESS AMETHYST", 238, 39, 4500, 198, 100, 3},
        {3, "PERFECT AMETHYST", 238, 36, 13500, 198, 100, 4},
        {4, "FLAWED TOPAZ", 238, 37, 500, 203, 100, 1},
        {5, "TOPAZ", 238, 38, 1500, 203, 100, 2},
        {6, "FLAWLESS TOPAZ", 238, 39, 4500, 203, 100, 3},
        {7, "PERFECT TOPAZ", 238, 36, 13500, 203, 100, 4},
        {8, "FLAWED SHAPPHIRE", 238, 37, 500, 202, 100, 1},
        {9, "SHAPPHIRE", 238, 38, 1500, 202, 100, 2},
        {10, "FLAWLESS SHAPPHIRE", 238, 39, 4500, 202, 100, 3},
        {11, "PERFECT SHAPPHIRE", 238, 36, 13500, 202, 100, 4},
        {12, "FLAWED EMERALD", 238, 37, 500, 200, 100, 1},
        {13, "EMERALD", 238, 38, 1500, 200, 100, 2},
        {14, "FLAWLESS EMERALD", 238, 39, 4500, 200, 100, 3},
        {15, "PERFECT EMERALD", 238, 36, 13500, 200, 100, 4},
        {16, "FLAWED RUBY", 238, 37, 500, 201, 100, 1},
        {17, "RUBY", 238, 38, 1500, 201, 100, 2},
        {18, "FLAWLESS RUBY", 238, 39, 4500, 201, 100, 3},
        {19, "PERFECT RUBY", 238, 36, 13500, 201, 100, 4},
        {20, "FLAWED DIAMOND", 238, 37, 500, 199, 100, 1},
        {21, "DIAMOND", 238, 38, 1500, 199, 100, 2},
        {22, "FLAWLESS DIAMOND", 238, 39, 4500, 199, 100, 3},
        {23, "PERFECT DIAMOND", 238, 36, 13500, 199, 100, 4},
        {24, "SILVER OIL", 240, 200, 10000, 109, 100, 0},
        {25, "GOLDEN OIL", 240, 202, 15000, 109, 100, 0},
        {26, "CRIMSON OIL", 240, 28, 5000, 109, 100, 0},
        {27, "AZURE OIL", 240, 201, 2500, 109, 100, 0},
        {28, "ARCANE TOKEN", 239, 33, 3333, 109, 100, 0},
        {29, "SYMBOL OF POWER", 239, 35, 10000, 109, 100, 0},
        {30, "ALCHEMIST'S BOX", 239, 34, 30000, 109, 100, 0},
        {31, "UNUSED", 239, 33, 0, 109, 100, 0},
        {32, "UNUSED", 239, 33, 0, 109, 100, 0},
        {33, "UNUSED", 239, 33, 0, 109, 100, 0},
        {34, "UNUSED", 239, 33, 0, 109, 100, 0},
        {35, "UNUSED", 239, 33, 0, 109, 100, 0},
        {36, "UNUSED", 239, 33, 0, 109, 100, 0},
        {37, "UNUSED", 239, 33, 0, 109, 100, 0},
        {38, "UNUSED", 239, 33, 0, 109, 100, 0},
        {39, "UNUSED", 239, 33, 0, 109, 100, 0},
    };
    // clang-format on
    for (const Row& want : rows) {
        // The lookup goes by the listed id and not by the loop position, so the id column is
        // compared as well as used.
        const GemRecord& got = gemRow(want.id);
        SCOPED_TRACE("gem " + std::to_string(want.id) + " " + want.name);
        EXPECT_EQ(got.id, want.id);
        // Names are C strings, so the characters have to be compared; EXPECT_EQ would compare the
        // two pointers.
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.baseId, want.baseId);
        EXPECT_EQ(got.graphic, want.graphic);
        EXPECT_EQ(got.price, want.price);
        EXPECT_EQ(got.appearanceId, want.appearanceId);
        EXPECT_EQ(got.stackLimit, want.stackLimit);
        EXPECT_EQ(got.quality, want.quality);
    }
}

// An id packs colour and quality as colour * 4 + quality - 1. For id 18, 18 / 4 = 4 picks RUBY and
// 18 % 4 = 2 picks the third quality, giving FLAWLESS RUBY with quality 3, price 4500 and picture
// 39. Inserting a gem in the middle would shift the ids after it and break this arithmetic.
TEST(GemTableTest, GemsRunByColourThenQuality) {
    const char* colours[] = {"AMETHYST", "TOPAZ", "SHAPPHIRE", "EMERALD", "RUBY", "DIAMOND"};
    const char* qualities[] = {"FLAWED ", "", "FLAWLESS ", "PERFECT "};
    // Each step costs three times the one before.
    const int prices[] = {500, 1500, 4500, 13500};
    // The pictures do not rise with quality: the perfect gem has 36, below the other three, so
    // they need a lookup and no formula.
    const int pictures[] = {37, 38, 39, 36};
    for (int id = 0; id < kColouredGemCount; ++id) {
        const GemRecord& gem = gemRow(id);
        SCOPED_TRACE(gem.name);
        EXPECT_EQ(gem.id, id);
        EXPECT_EQ(gemColour(id), id / 4);
        EXPECT_EQ(gemQuality(id), id % 4 + 1);
        EXPECT_EQ(gem.quality, id % 4 + 1);
        EXPECT_EQ(std::string(gem.name), std::string(qualities[id % 4]) + colours[id / 4]);
        EXPECT_EQ(gem.price, prices[id % 4]);
        EXPECT_EQ(gem.graphic, pictures[id % 4]);
        EXPECT_EQ(gem.baseId, kGemBase);
        // Integer division rounds down to the colour's first gem, for example 18 / 4 * 4 = 16, so
        // the four qualities of a colour must share one appearance.
        EXPECT_EQ(gem.appearanceId, gemRow(id / 4 * 4).appearanceId);
    }
}

TEST(GemTableTest, EveryRowStacksToOneHundredOnAMaterialBase) {
    for (int id = 0; id < kGemCount; ++id) {
        const GemRecord& gem = gemRow(id);
        EXPECT_EQ(gem.id, id);
        EXPECT_EQ(gem.stackLimit, 100);
        // The gem's base id is followed into the base table. An unknown id there reads the first
        // base row, a potion with another equip location, so a broken link fails here.
        EXPECT_EQ(itemBase(gem.baseId).equipLocation, equip::kCraftingMaterial) << id;
        // Coloured gems start at quality 1, which leaves 0 to mark rows outside the quality
        // ladder.
        if (id >= kColouredGemCount) {
            EXPECT_EQ(gem.quality, 0) << id;
        }
    }
    EXPECT_EQ(gemRow(24).baseId, kOilBase);
    EXPECT_EQ(gemRow(28).baseId, kRuneBase);
    // Rows 31 to 39 are placeholders that still have to carry a valid base and stack limit, as the
    // loop above checks.
    for (int id = 31; id < kGemCount; ++id) {
        EXPECT_STREQ(gemRow(id).name, "UNUSED");
        EXPECT_EQ(gemRow(id).price, 0);
    }
}

// The next quality is the next id, but only inside a group of four. From 19, a plain id + 1 would
// reach 20, the flawed gem of another colour, and from -1 it would reach gem 0, so both must give
// -1.
TEST(GemTableTest, ThreeGemsTransmuteIntoTheNextQualityOfTheirColour) {
    EXPECT_EQ(transmutedGem(16), 17);  // flawed ruby -> ruby
    EXPECT_EQ(transmutedGem(18), 19);
    EXPECT_EQ(transmutedGem(19), -1);  // a perfect gem has no next quality
    EXPECT_EQ(transmutedGem(24), -1);  // oils are no gems
    EXPECT_EQ(transmutedGem(-1), -1);
}

// The ids lie just past the last row and below the first. Callers get a readable placeholder row
// for them, so a result named UNUSED does not prove that the id exists.
TEST(GemTableTest, IdsOutsideTheTableReadAnUnusedRow) {
    EXPECT_STREQ(gemRow(40).name, "UNUSED");
    EXPECT_STREQ(gemRow(-3).name, "UNUSED");
}
