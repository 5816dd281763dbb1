// Moving one item into the backpack, a stash tab, the crafting bench or the belt: what each
// grid's merge answer means for the item, the trade stash's refusal of crafting materials, the
// crafting page's choice of grid, and the belt's kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels/ItemStacking.h"
#include "panels/StackDoubles.h"

namespace {

using stacktest::StacksDouble;
using stacktest::TestItem;

// Runs each stacking call against a double whose grids give a scripted merge answer and record
// what they were offered. The fixture installs that double, a test sets a grid's answer, then
// passes an owning pointer by reference. The return value says whether the item was taken, and the
// pointer says who owns it now: null when it has gone, still set when the caller keeps it. The
// recorded names show which grid was asked, or that none was.
class ItemStackingTest : public ::testing::Test {
  protected:
    // The stacking functions take no grids as arguments and reach them through this installed
    // pointer, so it has to be set before a test body runs.
    void SetUp() override { ItemStacks::install(&stacks); }
    // The double dies with the fixture, so the global pointer is cleared first and can't outlive
    // it.
    void TearDown() override { ItemStacks::install(nullptr); }

    StacksDouble stacks;
    stacktest::TestHero hero;
};

TEST_F(ItemStackingTest, TheBackpacksAnswerDecidesWhetherTheItemWasTakenOrIsStillHeld) {
    struct Case {
        StackGrid::MergeResult answer;
        bool taken;
        bool stillHeld;
    } cases[] = {
        {StackGrid::kPlaced, true, false},
        {StackGrid::kPouredAway, true, false},  // the emptied item is deleted
        {StackGrid::kNoRoom, false, true},      // the rest goes back to the caller
    };
    for (const Case& c : cases) {
        stacks.bag.answer = c.answer;
        std::unique_ptr<ITM_BASE> gold = std::make_unique<TestItem>("gold", 500);
        EXPECT_EQ(stackItemIntoPanelGrid(gold, hero), c.taken) << c.answer;
        EXPECT_EQ(gold != nullptr, c.stillHeld) << c.answer;
    }
    // A null item is refused before the grid is asked: the merge count stays at the three from the
    // loop above.
    std::unique_ptr<ITM_BASE> none;
    EXPECT_FALSE(stackItemIntoPanelGrid(none, hero));
    EXPECT_EQ(stacks.bag.merged.size(), 3u);
}

TEST_F(ItemStackingTest, TheTradeStashRefusesCraftingMaterialsThePrivateStashTakesThem) {
    std::unique_ptr<ITM_BASE> gem =
        std::make_unique<TestItem>("ruby", 3, ItemStacks::kCraftingMaterial);
    EXPECT_FALSE(stackItemIntoStashTab(2, hero, false, gem));
    // Fatal on failure, because the same gem is offered to the private tab next and has to be
    // still held here.
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(stacks.tradeTabs[2].merged.empty());

    // Pouring away counts as taken even though no new cell is filled, so the call returns true and
    // the pointer ends up null.
    stacks.privateTabs[7].answer = StackGrid::kPouredAway;
    EXPECT_TRUE(stackItemIntoStashTab(7, hero, true, gem));
    EXPECT_EQ(gem, nullptr);
    EXPECT_EQ(stacks.privateTabs[7].merged, std::vector<std::string>{"ruby"});

    std::unique_ptr<ITM_BASE> potion = std::make_unique<TestItem>("potion", 2, ItemStacks::kPotion);
    EXPECT_TRUE(stackItemIntoStashTab(9, hero, false, potion));
    EXPECT_EQ(stacks.tradeTabs[9].merged, std::vector<std::string>{"potion"});
    // Here the tab itself refuses: a scroll is no crafting material, so the call gets as far as
    // the merge and fails on its answer.
    stacks.tradeTabs[0].answer = StackGrid::kNoRoom;
    std::unique_ptr<ITM_BASE> scroll = std::make_unique<TestItem>("scroll", 1, ItemStacks::kScroll);
    EXPECT_FALSE(stackItemIntoStashTab(0, hero, false, scroll));
    EXPECT_NE(scroll, nullptr);
}

TEST_F(ItemStackingTest, TheCraftingPageDecidesTheGridAndTheListTakesNothing) {
    const std::int32_t none = -1;
    struct Case {
        std::int32_t page;
        std::int32_t equip;
        std::int32_t grid;  // where the item goes, or none
    } cases[] = {
        {'s', 5, ItemStacks::kSalvageGrid},
        {'s', ItemStacks::kCraftingMaterial, ItemStacks::kSalvageGrid},
        {'c', ItemStacks::kCraftingMaterial, ItemStacks::kMaterialsGrid},
        {'c', 5, ItemStacks::kWorkGrid},
        {'c', ItemStacks::kPotion, ItemStacks::kWorkGrid},
        {'l', 5, none},
        {'l', ItemStacks::kCraftingMaterial, none},
        {'x', 5, none},
    };
    for (const Case& c : cases) {
        // Drops the grids of the previous case, so whatever is in the map below was touched by
        // this case alone.
        stacks.crafting.clear();
        std::unique_ptr<ITM_BASE> item = std::make_unique<TestItem>("item", 1, c.equip);
        EXPECT_EQ(stackItemIntoCraftingPage(c.page, hero, item), c.grid != none)
            << char(c.page) << " " << c.equip;
        EXPECT_EQ(item == nullptr, c.grid != none);
        // Visits just the grids this call reached. For the list page the map may be empty and the
        // loop checks nothing; the return value and the held item then carry the case.
        for (const auto& [grid, double_] : stacks.crafting)
            EXPECT_EQ(double_.merged.size(), grid == c.grid ? 1u : 0u)
                << char(c.page) << " " << c.equip << " grid " << grid;
    }
    // A full grid leaves the item with the caller.
    stacks.crafting[ItemStacks::kWorkGrid].answer = StackGrid::kNoRoom;
    // Kind 10 is no crafting material, so page 'c' sends it to the work grid, the one set to
    // refuse.
    std::unique_ptr<ITM_BASE> sword = std::make_unique<TestItem>("sword", 1, 10);
    EXPECT_FALSE(stackItemIntoCraftingPage('c', hero, sword));
    EXPECT_NE(sword, nullptr);
}

TEST_F(ItemStackingTest, OnlyPotionsAndScrollsGoIntoTheBeltAndOnlyWhereThereIsAPocket) {
    stacks.freePocket = 3;
    std::unique_ptr<ITM_BASE> ring = std::make_unique<TestItem>("ring", 1, 5);
    EXPECT_FALSE(putItemInBelt(hero, ring));
    EXPECT_NE(ring, nullptr);

    std::unique_ptr<ITM_BASE> scroll = std::make_unique<TestItem>("scroll", 1, ItemStacks::kScroll);
    EXPECT_TRUE(putItemInBelt(hero, scroll));
    EXPECT_EQ(scroll, nullptr);
    ASSERT_NE(stacks.belt[3], nullptr);

    stacks.freePocket = -1;  // a full belt
    std::unique_ptr<ITM_BASE> potion = std::make_unique<TestItem>("potion", 1, ItemStacks::kPotion);
    EXPECT_FALSE(putItemInBelt(hero, potion));
    EXPECT_NE(potion, nullptr);

    // A pocket is free again and the potion is still held, so the missing installation is the one
    // reason left for the refusal.
    ItemStacks::install(nullptr);
    stacks.freePocket = 4;
    EXPECT_FALSE(putItemInBelt(hero, potion)) << "nothing stacks before the game installs it";
}

}  // namespace
