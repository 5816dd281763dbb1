// The crafting panel: its place in the game's panels and its quest check, the button and cell
// tables, the recipe list and its keys, the craft and salvage pages beside an anvil and away
// from one, the grids' cells with the cursor, and the materials moved to the backpack.
#include <gtest/gtest.h>

#include "../hero/CarryingHost.h"
#include "../items/BaseItemIds.h"
#include "../items/CraftingIds.h"
#include "common/KeyCodes.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "items/CraftedItem.h"
#include "items/EquipmentItem.h"
#include "items/GemItem.h"
#include "items/ItemClassMakers.h"
#include "items/MagicItem.h"
#include "panels/CraftingPanel.h"
#include "panels/GamePanels.h"
#include "panels/HeroItemStacks.h"
#include "panels/InventoryPanel.h"
#include "panels/QuantityDialog.h"
#include "support/InputCodes.h"
#include "ui/MessagePanel.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"

namespace {

using inputcode::kLeftButton;
using inputcode::kRightButton;
using paneltest::Panels;

using namespace baseitem;
using namespace craftingid;

// The panel with the anvil where the test says it is.
class AnvilPanel : public CraftingPanel {
  public:
    using CraftingPanel::CraftingPanel;
    // Tests clear this to move the hero away from the anvil without needing a map; the panel
    // notices at its next update.
    bool nearAnvil = true;

  protected:
    bool heroNearAnvil() const override { return nearAnvil; }
};

// The one player shared by all tests in the process, hence the clearing in reset().
Player& craftingHero() {
    return Player::instance();
}

// Aims at the middle of the rectangle with whole-number halves: for {25, 316, 73, 21} the press
// lands at 25 + 36 = 61, 316 + 10 = 326.
MouseEvent pressOn(const Rect& r, std::int32_t button = kLeftButton) {
    MouseEvent event;
    event.button = button;
    event.x = r.x + r.width / 2;
    event.y = r.y + r.height / 2;
    return event;
}

// Gives the first line of the popup, or an empty string when the slot holds no message panel or
// the message has no lines, so a missing message shows up as a failed comparison and not as a null
// access.
std::string craftingMessage(PanelManager& panels) {
    auto* message = dynamic_cast<MessagePanel*>(panels.panel(PanelManager::kPopupTextSlot));
    return message && !message->lines().empty() ? message->lines()[0] : "";
}

class CraftingPanelTest : public ::testing::Test {
  protected:
    // The shared hero is cleared first, then the item stack and item maker hooks are installed,
    // and the panels are built last. The anvil double goes in after rebuildHeroPanels, so that it
    // is the crafting panel in the slot during the test.
    void SetUp() override {
        reset();
        HeroItemStacks::installForThePanels();
        ItemMakers::install(&ItemClassMakers::instance());
        panels.setPanelMaker(makeGamePanel);
        panels.rebuildHeroPanels();  // the inventory
        auto own = std::make_unique<AnvilPanel>(craftingHero());
        // The raw pointer is taken before the move, after which the panel manager owns the panel
        // and the unique_ptr here is empty.
        panel = own.get();
        panels.setPanel(kCraftingPanel, std::move(own));
    }
    // Items are discarded while the hooks are still installed; only then are the hooks set back to
    // null, so that nothing installed here reaches the next test.
    void TearDown() override {
        reset();
        ItemMakers::install(nullptr);
        ItemStacks::install(nullptr);
    }
    // Items, known recipes and finished quests live in the shared player and would otherwise leak
    // from test to test. The quest log is replaced whole, because open() completes the anvil's
    // quest.
    static void reset() {
        craftingHero().inventory.discardAll();
        craftingHero().crafting.clear();
        craftingHero().quests = QuestLog{};
    }
    // Crafting open to the hero, the panel in the left dock.
    void open() {
        // The quest has to be done before the panel is used: without it the panel closes itself at
        // the next update.
        craftingHero().quests.complete(CraftingPanel::kAnvilQuest);
        panels.togglePanel(kCraftingPanel);
        ASSERT_EQ(panels.leftPanelId(), kCraftingPanel);
    }
    // A full click, press and release, on one entry of the button table. The same spot may belong
    // to several pages, so the entry must be one of the page now shown.
    void click(std::int32_t entry, std::int32_t button = kLeftButton) {
        panel->onMouseDown(pressOn(CraftingPanel::buttonRect(entry), button));
        panel->onMouseUp();
    }
    void clickCell(CraftingPanel::Grid grid, std::int32_t row, std::int32_t column,
                   std::int32_t button = kLeftButton, bool shift = false, bool ctrl = false) {
        MouseEvent event = pressOn(CraftingPanel::cellRect(grid, row, column), button);
        event.shift = shift;
        event.ctrl = ctrl;
        // The held item's top-left cell lands where the pointer is.
        if (craftingHero().inventory.cursorItem) {
            std::int32_t dx = 0, dy = 0;
            // The offset depends on the held item's icon, so it is read for each click, and before
            // the press, which may put the item down or swap what is held.
            InventoryPanel::hotPoint(craftingHero().inventory.cursorItem->iconId(), dx, dy);
            event.x -= dx;
            event.y -= dy;
        }
        panel->onMouseDown(event);
        panel->onMouseUp();
    }
    void key(std::int32_t code) {
        KeyEvent event;
        event.key = code;
        panel->onKeyDown(event);
    }
    // The recipe list with the recipes known, the given one selected and opened.
    void openRecipe(int recipe) {
        // The recipe is learned before the panel opens, so that it is already listed when the loop
        // looks for it.
        craftingHero().crafting.learn(recipe);
        open();
        // The loop first finds the recipe in the list and only then presses Down until it is
        // selected. Without that search, a recipe missing from the list would keep the inner loop
        // running forever.
        for (std::size_t i = 0; i < panel->recipes().size(); ++i) {
            if (panel->recipes()[i] != recipe) continue;
            while (panel->selectedRecipe() != recipe) key(keycode::Down);
        }
        key(keycode::Enter);
        ASSERT_EQ(panel->page(), CraftingPanel::kCraftPage);
    }
    // A failed assertion here ends just this helper; the test goes on and fails at its own checks.
    void addMaterial(ItemGrid& grid, int gem, int count) {
        ASSERT_TRUE(grid.addStackable(kMaterialLocation, gem, 100, count));
    }

    carrytest::Host host{craftingHero().inventory};
    Panels panels;
    // Not owned: it points into panels and is valid as long as the panel stays in its slot.
    AnvilPanel* panel = nullptr;
};

TEST(CraftingPanelTableTest, TheButtonsAndCellsLieWhereThePanelDrawsThem) {
    // Rows are in entry order, and the values are written out so that a changed table shows.
    // Entries 0, 6 and 14 share one rectangle, so the page shown decides which of them a press
    // means. An entry added without a row here would be compared with a zeroed rectangle.
    const Rect buttons[CraftingPanel::kButtonCount] = {
        {25, 316, 73, 21},  {104, 316, 73, 21}, {28, 47, 264, 261}, {256, 315, 54, 23},
        {279, 46, 14, 14},  {279, 295, 14, 14}, {25, 316, 73, 21},  {85, 88, 33, 33},
        {39, 15, 246, 23},  {21, 60, 59, 89},   {123, 60, 175, 89}, {29, 177, 263, 130},
        {279, 180, 14, 14}, {279, 290, 14, 14}, {25, 316, 73, 21},  {14, 155, 33, 33},
        {272, 155, 33, 33}, {321, 1, 33, 33},   {14, 32, 291, 118}, {14, 193, 291, 118},
    };
    for (std::int32_t i = 0; i < CraftingPanel::kButtonCount; ++i) {
        const Rect& r = CraftingPanel::buttonRect(i);
        EXPECT_EQ(r.x, buttons[i].x) << i;
        EXPECT_EQ(r.y, buttons[i].y) << i;
        EXPECT_EQ(r.width, buttons[i].width) << i;
        EXPECT_EQ(r.height, buttons[i].height) << i;
    }
    struct Cell {
        CraftingPanel::Grid grid;
        std::int32_t row, column, x, y;
    };
    // The first cell and a far one of each grid pin both its corner and its step of 29 pixels: 15
    // + 9 * 29 = 276 and 32 + 3 * 29 = 119 for the salvage grid.
    const Cell cells[] = {
        {CraftingPanel::kSalvageGrid, 0, 0, 15, 32},
        {CraftingPanel::kSalvageGrid, 3, 9, 276, 119},
        {CraftingPanel::kStoreGrid, 0, 0, 15, 193},
        {CraftingPanel::kStoreGrid, 3, 9, 276, 280},
        {CraftingPanel::kWorkGrid, 0, 0, 21, 61},
        {CraftingPanel::kWorkGrid, 2, 1, 50, 119},
        {CraftingPanel::kMaterialsGrid, 0, 0, 123, 61},
        {CraftingPanel::kMaterialsGrid, 2, 5, 268, 119},
    };
    for (const Cell& c : cells) {
        const Rect r = CraftingPanel::cellRect(c.grid, c.row, c.column);
        EXPECT_EQ(r.x, c.x) << c.grid << " " << c.row << "," << c.column;
        EXPECT_EQ(r.y, c.y) << c.grid << " " << c.row << "," << c.column;
        // A cell is 30 wide but the step is 29, so neighbouring cells share a line of one pixel.
        EXPECT_EQ(r.width, 30);
        EXPECT_EQ(r.height, 30);
    }
}

TEST_F(CraftingPanelTest, TheGamesPanelSixOpensOnlyOnceTheAnvilsQuestIsDone) {
    // A second set of panels with the game's own crafting panel in place of the anvil double, to
    // check the maker as well. The hero is the shared one, whose quest log SetUp has just emptied.
    Panels game;
    game.setPanelMaker(makeGamePanel);
    ASSERT_NE(dynamic_cast<CraftingPanel*>(game.panel(kCraftingPanel)), nullptr);
    // Toggling does open the panel; it is the following update that finds the quest unfinished,
    // closes it and shows the message.
    game.togglePanel(kCraftingPanel);
    game.update(16);
    EXPECT_EQ(game.leftPanelId(), kNoPanel) << "closed again before it is drawn";
    EXPECT_EQ(craftingMessage(game), "CRAFTING IS NOT YET AVAILABLE");

    craftingHero().quests.complete(CraftingPanel::kAnvilQuest);
    game.togglePanel(kCraftingPanel);
    game.update(16);
    EXPECT_EQ(game.leftPanelId(), kCraftingPanel);
    auto* crafting = static_cast<CraftingPanel*>(game.panel(kCraftingPanel));
    // The panel opens on the list page, which needs no anvil, so the real anvil check does not get
    // in the way here.
    EXPECT_EQ(crafting->page(), CraftingPanel::kListPage);
    // The first number starts at -1 so that the answer must have been written by the call. The
    // letter tells which page receives items: l for the list, c for crafting, s for salvage.
    std::int32_t target[2] = {-1, 0};
    crafting->getTransferTarget(target, 0);
    EXPECT_EQ(target[0], 'l');
}

TEST_F(CraftingPanelTest, WithNoRecipeTheListStaysAndItsArrowsDoNothing) {
    open();
    EXPECT_EQ(panel->recipeWindow().count, 0);
    // With an empty list neither the button nor Enter has a recipe to open, so the page must not
    // change.
    click(CraftingPanel::kSelectRecipe);
    EXPECT_EQ(panel->page(), CraftingPanel::kListPage);
    key(keycode::Enter);
    EXPECT_EQ(panel->page(), CraftingPanel::kListPage);

    // Ids 13 to 33, which makes 21 recipes. They are learned while the panel is already open, so
    // the list has to be shown again to take them in.
    for (int id = 13; id < 13 + 21; ++id) craftingHero().crafting.learn(id);
    panel->showRecipeList();
    click(CraftingPanel::kListDown);
    EXPECT_EQ(panel->recipeWindow().selected, 0) << "all 21 fit: no arrows";
    // The keys move by one row even when the list is too short for its arrow buttons to work.
    key(keycode::Down);
    EXPECT_EQ(panel->recipeWindow().selected, 1);
}

TEST_F(CraftingPanelTest, TheArrowsStepATenthOfTheRecipesAndARowIsChosenThenOpened) {
    // Ids 13 to 37: 25 recipes, more than the 21 that fit, so the arrow buttons work. A tenth in
    // whole numbers is 25 / 10 = 2.
    for (int id = 13; id < 13 + 25; ++id) craftingHero().crafting.learn(id);
    open();
    click(CraftingPanel::kListDown);
    EXPECT_EQ(panel->recipeWindow().selected, 2) << "25 recipes: a step of 2";
    click(CraftingPanel::kListUp);
    EXPECT_EQ(panel->recipeWindow().selected, 0);
    // The second row: chosen by a press, opened by a second one.
    const Rect row{28, 51 + 12, 252, 12};
    // The press lands at y = 63 + 6 = 69, in the second row; ids start at 13, so that row is
    // recipe 14.
    panel->onMouseDown(pressOn(row));
    EXPECT_EQ(panel->selectedRecipe(), 14);
    EXPECT_EQ(panel->page(), CraftingPanel::kListPage);
    // The same press now falls on the row already selected, and that is what opens it. The first
    // press only moved the selection from row 0.
    panel->onMouseDown(pressOn(row));
    EXPECT_EQ(panel->page(), CraftingPanel::kCraftPage);
    std::vector<std::string> text;
    // The expected text is asked from the crafting storage, so the test checks that the page shows
    // it without fixing its wording.
    craftingHero().crafting.recipeDescription(text, 14);
    EXPECT_EQ(panel->textLines(), text);
    std::int32_t target[2] = {-1, 0};
    panel->getTransferTarget(target, 0);
    EXPECT_EQ(target[0], 'c');
    click(CraftingPanel::kCraftListRecipes);
    EXPECT_EQ(panel->page(), CraftingPanel::kListPage);
    EXPECT_EQ(panel->selectedRecipe(), 14) << "the selection is kept";
}

TEST_F(CraftingPanelTest, AwayFromTheAnvilTheCraftPageGoesBackToTheListWithAMessage) {
    openRecipe(kWarriorsWeapon);
    // The hero walks away with the page already open; the check made at each update has to catch
    // this, not just the one on opening.
    panel->nearAnvil = false;
    panels.update(16);
    EXPECT_EQ(panel->page(), CraftingPanel::kListPage);
    EXPECT_EQ(craftingMessage(panels), "CRAFTING REQUIRES AN ANVIL");
    EXPECT_EQ(panels.leftPanelId(), kCraftingPanel) << "the list stays open anywhere";
    // The button on the list still opens the salvage page away from the anvil; the next update
    // sends it back to the list, so the page lasts no longer than that.
    click(CraftingPanel::kOpenSalvage);
    EXPECT_EQ(panel->page(), CraftingPanel::kSalvagePage);
    panels.update(16);
    EXPECT_EQ(panel->page(), CraftingPanel::kListPage);
}

TEST_F(CraftingPanelTest, CraftItemMakesTheRecipeOrSaysWhyNot) {
    openRecipe(kWarriorsWeapon);
    // Three tries in the order of the panel's checks: no item at all, an item without materials,
    // then both. Each failure must leave the page usable for the next try.
    click(CraftingPanel::kCraftItem);
    EXPECT_EQ(craftingMessage(panels), "NO ITEM FOR THIS RECIPE");
    ASSERT_TRUE(craftingHero().crafting.workGrid.place(
        std::make_unique<EquipmentItem>(kShortSword, 1, true), 0, 0));
    click(CraftingPanel::kCraftItem);
    EXPECT_EQ(craftingMessage(panels), "NOT ENOUGH MATERIALS");
    for (auto [gem, count] : {std::pair{26, 2}, {27, 10}, {28, 2}, {0, 10}, {16, 10}, {12, 10}})
        addMaterial(craftingHero().crafting.materialsGrid, gem, count);
    // The materials are exactly what the recipe needs, so the grid has to end up empty. The
    // crafted item takes the place of the short sword in the same cell.
    click(CraftingPanel::kCraftItem);
    EXPECT_NE(dynamic_cast<CraftedItem*>(craftingHero().crafting.workGrid.itemAt(0, 0)), nullptr);
    EXPECT_TRUE(craftingHero().crafting.materialsGrid.empty());
}

TEST_F(CraftingPanelTest, SalvagingFillsTheStoreAndOnlyMaterialsMoveToTheBackpack) {
    open();
    click(CraftingPanel::kOpenSalvage);
    ASSERT_EQ(panel->page(), CraftingPanel::kSalvagePage);
    std::int32_t target[2] = {-1, 0};
    panel->getTransferTarget(target, 0);
    EXPECT_EQ(target[0], 's');
    CraftingStorage& bench = craftingHero().crafting;
    ASSERT_TRUE(
        bench.salvageGrid.place(std::make_unique<MagicItem>(kRing, 1, true, -1, 2, 2, true), 0, 0));
    {
        // Salvaging draws random numbers; these fixed draws make its outcome repeatable, here one
        // piece each of materials 27 and 4. The inner block limits them to this single click.
        crt::ScriptedDraws draws({0, 10, 1, 50, 99});
        click(CraftingPanel::kSalvageItems);
    }
    EXPECT_TRUE(bench.salvageGrid.empty());
    EXPECT_EQ(bench.storeGrid.countStackable(kMaterialLocation, 27), 1);
    EXPECT_EQ(bench.storeGrid.countStackable(kMaterialLocation, 4), 1);

    // The backpack full but for one stack of 95 flawed topazes: 5 of the 30 move.
    ItemGrid& backpack = craftingHero().inventory.backpack;
    // With the one piece from salvaging this makes 30 of material 4.
    addMaterial(bench.storeGrid, 4, 29);
    ASSERT_TRUE(backpack.place(std::make_unique<GemItem>(4, 1, 95), 0, 0));
    // Every other cell is filled with a ring, so nothing but the stack of 95 has room. The
    // assertion also ends the loop if a ring cannot be placed, as the same cell would otherwise be
    // found free again and again.
    GridCell free;
    while (backpack.findFree1x1(free))
        ASSERT_TRUE(
            backpack.place(std::make_unique<EquipmentItem>(kRing, 1, true), free.row, free.column));
    // A plain item in the store is no material and stays.
    ASSERT_TRUE(bench.storeGrid.place(std::make_unique<EquipmentItem>(kRing, 1, true), 3, 9));
    click(CraftingPanel::kMoveMaterials);
    // The stack rises from 95 to its limit of 100, and the remaining 30 - 5 = 25 stay in the
    // store. A partial move must neither lose nor double any piece.
    EXPECT_EQ(backpack.countStackable(kMaterialLocation, 4), 100);
    EXPECT_EQ(bench.storeGrid.countStackable(kMaterialLocation, 4), 25);
    // Material 27 has no stack in the backpack to join and no free cell, so it stays where it is.
    EXPECT_EQ(bench.storeGrid.countStackable(kMaterialLocation, 27), 1);
    EXPECT_NE(bench.storeGrid.itemAt(3, 9), nullptr);
}

TEST_F(CraftingPanelTest, TheStoreGivesItemsByClickButTakesNoneFromTheCursor) {
    open();
    click(CraftingPanel::kOpenSalvage);
    CraftingStorage& bench = craftingHero().crafting;
    addMaterial(bench.storeGrid, 24, 3);
    clickCell(CraftingPanel::kStoreGrid, 0, 0);
    // Stops the test here if nothing was picked up, since the next line reads the held item.
    ASSERT_NE(craftingHero().inventory.cursorItem, nullptr);
    EXPECT_EQ(craftingHero().inventory.cursorItem->stackCount(), 3);
    EXPECT_TRUE(bench.storeGrid.empty());
    // The cell is empty, so room is not the reason for the refusal: the store gives items out and
    // takes none back from the cursor.
    clickCell(CraftingPanel::kStoreGrid, 1, 1);
    EXPECT_NE(craftingHero().inventory.cursorItem, nullptr) << "still held";
    EXPECT_TRUE(bench.storeGrid.empty());
    // The salvage grid takes it.
    clickCell(CraftingPanel::kSalvageGrid, 1, 1);
    EXPECT_EQ(craftingHero().inventory.cursorItem, nullptr);
    EXPECT_NE(bench.salvageGrid.itemAt(1, 1), nullptr);
}

TEST_F(CraftingPanelTest, CraftPageCellsTakePutStackAndSendItems) {
    openRecipe(kWarriorsWeapon);
    CraftingStorage& bench = craftingHero().crafting;
    // The pile lands in the first cell, 0, 0, which the next click aims at. With the 50 held that
    // makes 110, ten over the limit of a stack.
    addMaterial(bench.materialsGrid, 26, 60);
    // A held stack of 50 of the same oil tops the stack up to 100; 10 stay held.
    craftingHero().inventory.holdOnCursor(std::make_unique<GemItem>(26, 1, 50));
    clickCell(CraftingPanel::kMaterialsGrid, 0, 0);
    EXPECT_EQ(bench.materialsGrid.itemAt(0, 0)->stackCount(), 100);
    ASSERT_NE(craftingHero().inventory.cursorItem, nullptr);
    EXPECT_EQ(craftingHero().inventory.cursorItem->stackCount(), 10);
    // Put down on an empty cell, then taken up again.
    clickCell(CraftingPanel::kMaterialsGrid, 2, 5);
    EXPECT_EQ(craftingHero().inventory.cursorItem, nullptr);
    EXPECT_EQ(bench.materialsGrid.itemAt(2, 5)->stackCount(), 10);
    // An empty cursor takes up the whole stack of 10, which then goes into the work grid: that
    // grid accepts a material from the cursor too.
    clickCell(CraftingPanel::kMaterialsGrid, 2, 5);
    ASSERT_NE(craftingHero().inventory.cursorItem, nullptr);
    clickCell(CraftingPanel::kWorkGrid, 0, 0);
    EXPECT_NE(bench.workGrid.itemAt(0, 0), nullptr);

    // With shift and the inventory in the right dock an item goes to the backpack.
    panels.togglePanel(kInventoryPanel);
    ASSERT_EQ(panels.rightPanelId(), kInventoryPanel);
    clickCell(CraftingPanel::kWorkGrid, 0, 0, kLeftButton, true);
    // The item goes straight across and must not end up on the cursor.
    EXPECT_EQ(craftingHero().inventory.cursorItem, nullptr);
    EXPECT_TRUE(bench.workGrid.empty());
    EXPECT_EQ(craftingHero().inventory.backpack.countStackable(kMaterialLocation, 26), 10);

    // A right click on a stack opens the amount dialog for that cell.
    clickCell(CraftingPanel::kMaterialsGrid, 0, 0, kRightButton);
    EXPECT_TRUE(QuantityDialog::instance().isOpen());
    // The key is given to the crafting panel, which has to pass it on to the open dialog. It also
    // closes the shared dialog before the test ends.
    key(keycode::Escape);
    EXPECT_FALSE(QuantityDialog::instance().isOpen());
}

TEST_F(CraftingPanelTest, TheBackpacksShiftClickLandsInTheGridOfThePageShown) {
    // Both panels are open, inventory right and crafting left, as a shift click in the one needs
    // the other to receive the item.
    panels.togglePanel(kInventoryPanel);
    openRecipe(kWarriorsWeapon);
    auto* inventory = static_cast<InventoryPanel*>(panels.panel(kInventoryPanel));
    ItemGrid& backpack = craftingHero().inventory.backpack;
    ASSERT_TRUE(backpack.place(std::make_unique<GemItem>(16, 1, 7), 0, 0));
    ASSERT_TRUE(backpack.place(std::make_unique<EquipmentItem>(kShortSword, 1, true), 0, 1));
    // The press goes to the inventory panel itself. The grid that receives the item is chosen by
    // the crafting page shown, so the same click is used on both pages below.
    auto shiftClick = [&](int row, int column) {
        const Rect cell = InventoryPanel::cellRect(row, column);
        MouseEvent event = pressOn(cell);
        event.shift = true;
        inventory->onMouseDown(event);
    };
    shiftClick(0, 0);
    shiftClick(0, 1);
    // The crafting page sorts by kind: the material goes to the materials grid and the sword to
    // the work grid.
    EXPECT_EQ(craftingHero().crafting.materialsGrid.countStackable(kMaterialLocation, 16), 7);
    ASSERT_NE(craftingHero().crafting.workGrid.itemAt(0, 0), nullptr);
    EXPECT_EQ(craftingHero().crafting.workGrid.itemAt(0, 0)->baseId, kShortSword);
    EXPECT_TRUE(backpack.empty());

    // The salvage page is reached by way of the list. There the same material lands in the salvage
    // grid, since that page does not sort items by kind.
    click(CraftingPanel::kCraftListRecipes);
    click(CraftingPanel::kOpenSalvage);
    ASSERT_TRUE(backpack.place(std::make_unique<GemItem>(16, 1, 2), 0, 0));
    shiftClick(0, 0);
    EXPECT_EQ(craftingHero().crafting.salvageGrid.countStackable(kMaterialLocation, 16), 2)
        << "any item";
}

}  // namespace
