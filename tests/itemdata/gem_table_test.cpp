// The gem table over all its rows: ids, the colour and quality rules, prices, stacks and the
// transmute ladder.
#include <gtest/gtest.h>

#include <string>

#include "itemdata/GemTable.h"
#include "itemdata/ItemBaseTable.h"

using namespace itemdata;

TEST(GemTableTest, GemsRunByColourThenQuality) {
    const char* colours[] = {"AMETHYST", "TOPAZ", "SHAPPHIRE", "EMERALD", "RUBY", "DIAMOND"};
    const char* qualities[] = {"FLAWED ", "", "FLAWLESS ", "PERFECT "};
    const int prices[] = {500, 1500, 4500, 13500};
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
        EXPECT_EQ(gem.appearanceId, gemRow(id / 4 * 4).appearanceId);
    }
}

TEST(GemTableTest, EveryRowStacksToOneHundredOnAMaterialBase) {
    for (int id = 0; id < kGemCount; ++id) {
        const GemRecord& gem = gemRow(id);
        EXPECT_EQ(gem.id, id);
        EXPECT_EQ(gem.stackLimit, 100);
        EXPECT_EQ(itemBase(gem.baseId).equipLocation, equip::kCraftingMaterial) << id;
        if (id >= kColouredGemCount) {
            EXPECT_EQ(gem.quality, 0) << id;
        }
    }
    EXPECT_EQ(gemRow(24).baseId, kOilBase);
    EXPECT_EQ(gemRow(28).baseId, kRuneBase);
    for (int id = 31; id < kGemCount; ++id) {
        EXPECT_STREQ(gemRow(id).name, "UNUSED");
        EXPECT_EQ(gemRow(id).price, 0);
    }
}

TEST(GemTableTest, ThreeGemsTransmuteIntoTheNextQualityOfTheirColour) {
    EXPECT_EQ(transmutedGem(16), 17);  // flawed ruby -> ruby
    EXPECT_EQ(transmutedGem(18), 19);
    EXPECT_EQ(transmutedGem(19), -1);  // a perfect gem has no next quality
    EXPECT_EQ(transmutedGem(24), -1);  // oils are no gems
    EXPECT_EQ(transmutedGem(-1), -1);
}

TEST(GemTableTest, IdsOutsideTheTableReadAnUnusedRow) {
    EXPECT_STREQ(gemRow(40).name, "UNUSED");
    EXPECT_STREQ(gemRow(-3).name, "UNUSED");
}
