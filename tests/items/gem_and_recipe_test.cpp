// Gem stacks and recipe sheets: names, values, pictures and stacking of the materials; the
// level a sheet asks, learning it by use and its popup.
#include <gtest/gtest.h>

#include "CraftingIds.h"
#include "InfoLines.h"
#include "ItemDoubles.h"
#include "common/ByteBuffer.h"
#include "items/GemItem.h"
#include "items/ItemLoader.h"
#include "items/RecipeItem.h"

namespace {

using itemtest::FakeHero;
using itemtest::lineWithId;

using namespace craftingid;

// A stack counts its pieces before the gem's name both in name() and in the popup's title, line id
// -21, while a single piece shows the bare name.
TEST(GemItemTest, OnePieceIsNamedByItsGemAndAStackByItsCount) {
    const GemItem one(kFlawedRuby, 1, 1);
    const GemItem three(kFlawedRuby, 1, 3);
    std::string name;
    one.name(name);
    EXPECT_EQ(name, "FLAWED RUBY");
    three.name(name);
    EXPECT_EQ(name, "3 x FLAWED RUBY");
    // The value grows with the count: 500 for one flawed ruby makes 1500 for three.
    EXPECT_EQ(three.value(), 3 * 500);
    ItemInfoLines lines;
    one.describe(lines);
    // Line id -18 is the split hint. It is absent for one piece, as there is nothing to split off,
    // and lineWithId() answers null for a missing line, so the stack's hint is asserted before it
    // is read.
    EXPECT_EQ(lineWithId(lines, -18), nullptr);
    three.describe(lines);
    ASSERT_NE(lineWithId(lines, -18), nullptr);
    EXPECT_EQ(lineWithId(lines, -18)->text, "RIGHT CLICK TO SPLIT");
    EXPECT_EQ(lineWithId(lines, -21)->text, "3 x FLAWED RUBY");
    // Masking keeps just these two bits, so the check does not depend on the placement bits the
    // constructor sets.
    EXPECT_EQ(three.flags & (ITM_BASE::kIdentified | ITM_BASE::kStackable),
              ITM_BASE::kIdentified | ITM_BASE::kStackable);
    EXPECT_EQ(three.baseId, 238);
    EXPECT_EQ(three.equipLocation(), 14);
}

TEST(GemItemTest, StacksOnlyWithTheSameGemUpToItsLimit) {
    GemItem flawed(kFlawedRuby, 1, 1);
    const GemItem another(kFlawedRuby, 1, 99);
    const GemItem regular(kRuby, 1, 1);
    // One and 99 pieces make exactly the limit of 100, so this pair would fit whole into one
    // stack.
    EXPECT_TRUE(flawed.stacksWith(another));
    EXPECT_FALSE(flawed.stacksWith(regular));
    // The question takes an equip location and a stack code. 14 is a gem's equipLocation() and the
    // code is the gem id, so the second call fails on the gem alone.
    EXPECT_TRUE(flawed.belongsToStack(14, kFlawedRuby));
    EXPECT_FALSE(flawed.belongsToStack(14, kRuby));
    EXPECT_EQ(flawed.stackLimit(), 100);
    EXPECT_EQ(flawed.stackCode(), kFlawedRuby);
    // The split part is a new item owned by the caller; it holds the pieces asked for and keeps
    // the gem id as its stack code.
    std::unique_ptr<ITM_BASE> part = flawed.splitStack(1, kFlawedRuby);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->stackCount(), 1);
    EXPECT_EQ(part->stackCode(), kFlawedRuby);
    // A stack is never made below one piece or above its limit.
    EXPECT_EQ(GemItem(kRuby, 1, 0).stackCount(), 1);
    // The constructor holds the count to 1 to 100: 0 becomes 1 above, and 250 becomes 100 here.
    EXPECT_EQ(GemItem(kRuby, 1, 250).stackCount(), 100);
}

TEST(GemItemTest, ARuneShowsTheRuneColoursAndAGemItsOwn) {
    const GemItem rune(kArcaneToken, 1, 1);
    const GemItem topaz(kFlawedTopaz, 1, 1);
    // A rune answers two different ids for mix and variant, while the topaz below gives its own
    // 203 for both.
    EXPECT_EQ(rune.colourMixId(), 145);
    EXPECT_EQ(rune.colourVariantId(), 109);
    EXPECT_EQ(topaz.colourMixId(), 203);
    EXPECT_EQ(topaz.colourVariantId(), 203);
    EXPECT_EQ(topaz.iconId(), 37);
}

TEST(GemItemTest, TheRecordKeepsTheCountBeyondSixteenBitsAndRefusesAnImpossibleOne) {
    const GemItem gem(kRuby, 1, 42);
    ByteBuffer buffer(kItemSlotSize, false);
    gem.save(buffer);
    // The cursor shows the record's length: a gem writes 43 bytes into the larger slot.
    EXPECT_EQ(buffer.cursor(), 43u);
    // Writing and reading share one cursor, so it must go back to the start before loadItem()
    // reads.
    buffer.setCursor(0);
    std::unique_ptr<ITM_BASE> back = loadItem(buffer);
    ASSERT_NE(dynamic_cast<GemItem*>(back.get()), nullptr);
    EXPECT_EQ(back->stackCount(), 42);
    // A count of 500 in the tail is no stack of its own class: the record is kept as read.
    ByteBuffer damaged(kItemSlotSize, false);
    gem.save(damaged);
    // The count is a 32-bit field at offset 35, taking bytes 35 to 38. It is overwritten in place,
    // so the rest of the record stays as save() wrote it.
    damaged.setCursor(35);
    damaged.writeInt32(500);
    damaged.setCursor(0);
    back = loadItem(damaged);
    // A count above the limit of 100 does not make the load fail. It yields an item of another
    // class which still holds the record, so saving it again loses nothing of what was read.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<GemItem*>(back.get()), nullptr);
    ByteBuffer again(kItemSlotSize, false);
    back->save(again);
    // The whole slot is compared, including the bytes behind the 43 of the record.
    EXPECT_TRUE(std::equal(again.data(), again.data() + kItemSlotSize, damaged.data()));
}

TEST(RecipeItemTest, TheLevelAskedIsNineTenthsOfTheRecipesHeldToFifty) {
    struct Case {
        int recipe;
        int level;  // the recipe's
        int asked;
    };
    // 40 gives 36; 60 would give 54 and is held to 50; 22 gives 19.8 and is cut to 19. Recipe 0
    // has level -1 and asks 0, not a negative level.
    const Case cases[] = {{4, 40, 36}, {34, 60, 50}, {0, -1, 0}, {13, 22, 19}};
    for (const Case& c : cases) {
        const RecipeItem sheet(c.recipe, 1);
        EXPECT_EQ(sheet.levelRequirement(), c.asked) << c.recipe;
    }
}

TEST(RecipeItemTest, TheSheetShowsItsRecipeByItsKind) {
    // The sheet's base follows the kind of its recipe, so two recipes give two bases, 237 for kind
    // 3 and 241 for kind 0.
    const RecipeItem blazing(141, 1);  // sheet kind 3
    const RecipeItem warriors(13, 1);  // sheet kind 0
    EXPECT_EQ(blazing.baseId, 237);
    EXPECT_EQ(warriors.baseId, 241);
    EXPECT_EQ(blazing.recipeId(), 141);
    EXPECT_EQ(blazing.value(), 225000);
    EXPECT_EQ(blazing.colourVariantId(), 196);
    EXPECT_EQ(blazing.labelKind(), 7);
    EXPECT_EQ(blazing.tooltipNameColour(), 7);
    std::string text;
    blazing.name(text);
    EXPECT_EQ(text, "RECIPE : BLAZING ARMOR");
    blazing.categoryText(text);
    EXPECT_EQ(text, "RECIPE");
}

TEST(RecipeItemTest, ARightClickLearnsAnUnknownRecipeOnceAndRefusesOtherwise) {
    itemtest::RecordingServices services;
    FakeHero hero;
    // Level 30 lies between the 19 asked by recipe 13 and the 50 asked by recipe 34, so one hero
    // serves both the accepted and the refused sheet.
    hero.base[itemstat::kLevel].value = 30;
    RecipeItem sheet(13, 1);  // asks level 19
    ItemInfoLines lines;
    sheet.describe(lines);
    EXPECT_EQ(lineWithId(lines, -18)->text, "RIGHT CLICK TO LEARN");
    EXPECT_EQ(lineWithId(lines, -18)->colour, 0);
    EXPECT_EQ(lineWithId(lines, -21)->colour, 7);

    // A true answer tells the caller that the sheet is spent. Learning makes one sound and no
    // speech, and a refusal answers false and leaves the sheet.
    EXPECT_TRUE(sheet.use(hero)) << "learnt: the sheet is used up";
    EXPECT_TRUE(hero.knowsRecipe(13));
    EXPECT_EQ(services.flipSounds.size(), 1u);
    EXPECT_TRUE(hero.speeches.empty());

    EXPECT_FALSE(sheet.use(hero)) << "known: the sheet stays";
    // Speech 30 answers a recipe already known; the level refusal further down uses speech 13.
    EXPECT_EQ(hero.speeches, std::vector<int>{30});
    sheet.describe(lines);
    // describe() is given no hero, yet its hint follows what has been learnt: the text changes and
    // the colour goes from 0 to 2.
    EXPECT_EQ(lineWithId(lines, -18)->text, "ALREADY KNOWN");
    EXPECT_EQ(lineWithId(lines, -18)->colour, 2);

    RecipeItem high(34, 1);  // asks level 50
    EXPECT_FALSE(high.use(hero));
    EXPECT_EQ(hero.speeches.back(), 13);
    EXPECT_FALSE(hero.knowsRecipe(34));
    high.describe(lines);
    ASSERT_NE(lineWithId(lines, -3), nullptr) << "the level line";
    // Colour 2 marks the unmet level, the same colour the hint takes for a known recipe.
    EXPECT_EQ(lineWithId(lines, -3)->colour, 2);

    hero.dead = true;
    // The speeches from the earlier refusals are still in the list, so the dead hero's silence is
    // measured against their count rather than against an empty list.
    const std::size_t spoken = hero.speeches.size();
    EXPECT_FALSE(RecipeItem(20, 1).use(hero));
    EXPECT_EQ(hero.speeches.size(), spoken) << "the dead say nothing";
    EXPECT_FALSE(hero.knowsRecipe(20));
}

}  // namespace
