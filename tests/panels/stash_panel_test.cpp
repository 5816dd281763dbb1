// The stashes: the two sets of numbers, the tab buttons paging through the tabs, their
// tooltips, the tab kept with the options, and items moved into, within and out of a tab by
// the inventory's rules, with the trade stash refusing crafting materials. Closing saves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../hero/CarriedItems.h"
#include "../hero/CarryingHost.h"
#include "../items/BaseItemIds.h"
#include "../items/CarriedGear.h"
#include "common/Log.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "items/GoldItem.h"
#include "panels/GamePanels.h"
#include "panels/HeroItemStacks.h"
#include "panels/InventoryPanel.h"
#include "panels/ShopCursor.h"
#include "panels/StashPanel.h"
#include "ports/GameOptions.h"
#include "render/base/ScreenOffsets.h"
#include "saves/SaveManager.h"
#include "saves/SaveTestHero.h"
#include "support/InputCodes.h"
#include "support/TempDir.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"

namespace {

using namespace baseitem;
using inputcode::kLeftButton;
using inputcode::kRightButton;
using itemtest::gear;

// Records the hero's refusals and the saves instead of speaking and writing.
template <class Stash>
class ListeningStash : public Stash {
  public:
    using Stash::Stash;
    // Speech numbers in the order they were asked for. Comparing the whole vector also catches a
    // refusal spoken twice.
    std::vector<std::int32_t> spoken;
    int saves = 0;

  protected:
    void speak(std::int32_t speech) override { spoken.push_back(speech); }
    void saveHero() override { ++saves; }
};

// The position is relative to the panel, in the same frame as cellRect and tabButtonRect, so their
// results can be passed in without adding an origin.
MouseEvent stashEvent(std::int32_t x, std::int32_t y, std::int32_t button = kLeftButton,
                      bool shift = false, bool ctrl = false) {
    MouseEvent event;
    event.button = button;
    event.shift = shift;
    event.ctrl = ctrl;
    event.x = x;
    event.y = y;
    return event;
}

// The hero, his stashes and the options are process-wide singletons, so whatever one test leaves
// there would reach the next. The fixture therefore empties them both before and after each test.
// Tests choose a tab with openAt, press through pressCell or pressButton, and then look at the
// grids and the cursor item directly.
class StashPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The open tab and page of both stashes are kept in the options, so this also puts the
        // stashes back on their default tabs.
        GameOptions::instance() = GameOptions{};
        inv().discardAll();
        for (ItemGrid& tab : hero().privateStash) tab.clear();
        for (ItemGrid& tab : hero().sharedStash) tab.clear();
        // Paired with the install(nullptr) in TearDown, so the stacking rules do not stay
        // installed after the test.
        HeroItemStacks::installForThePanels();
    }
    void TearDown() override {
        inv().discardAll();
        for (ItemGrid& tab : hero().privateStash) tab.clear();
        for (ItemGrid& tab : hero().sharedStash) tab.clear();
        ItemStacks::install(nullptr);
        GameOptions::instance() = GameOptions{};
    }
    static Player& hero() { return Player::instance(); }
    static PlayerInventory& inv() { return hero().inventory; }

    // A press whose held item's top-left cell lands on the cell.
    static bool pressCell(StashPanel& stash, std::int32_t row, std::int32_t column,
                          std::int32_t button = kLeftButton, bool shift = false,
                          bool ctrl = false) {
        // Aims at the middle of the 30 by 30 cell, then takes off the held item's hot point. With
        // an empty cursor the offset is zero, and cell (0, 0) is pressed at (13 + 15, 47 + 15) =
        // (28, 62). The offset is read from the cursor at this moment, so the item must be on it
        // before the call.
        const Rect r = StashPanel::cellRect(row, column);
        std::int32_t dx = 0, dy = 0;
        if (inv().cursorItem) InventoryPanel::hotPoint(inv().cursorItem->iconId(), dx, dy);
        return stash.onMouseDown(stashEvent(r.x + 15 - dx, r.y + 15 - dy, button, shift, ctrl));
    }
    static bool pressButton(StashPanel& stash, std::int32_t button) {
        // The middle of the button is used because neighbours share an edge column: button 1
        // covers x 34 to 59 and button 2 begins at 59.
        const Rect r = StashPanel::tabButtonRect(button);
        return stash.onMouseDown(stashEvent(r.x + r.width / 2, r.y + r.height / 2));
    }
    // Writes the options directly and checks nothing, so a test can also set a page that the stash
    // does not have. The tab counts through all pages, not within one: tab 35 belongs to page 3.
    static void openAt(std::int32_t tab, std::int32_t page, bool privateStash) {
        GameOptions& o = GameOptions::instance();
        (privateStash ? o.privateStashTab : o.tradeStashTab) = std::int8_t(tab);
        (privateStash ? o.privateStashGroup : o.tradeStashGroup) = std::int8_t(page);
    }

    carrytest::Host host{inv()};
    // Both panels are constructed before SetUp runs, and tests call openAt later still. This works
    // because a panel takes its open tab from the options when it is used, not when it is built.
    ListeningStash<PrivateStashPanel> privateStash{hero()};
    ListeningStash<TradeStashPanel> tradeStash{hero()};
};

// Fifty tabs on five pages and ten on one both make ten tabs a page. The hero's vectors have the
// same sizes as the tab counts, so an open tab number indexes them directly.
TEST_F(StashPanelTest, TheTwoStashesDifferOnlyInTheirNumbers) {
    EXPECT_EQ(privateStash.id(), kPrivateStashPanel);
    EXPECT_EQ(privateStash.tabCount(), 50);
    EXPECT_EQ(privateStash.pageCount(), 5);
    EXPECT_TRUE(privateStash.privateStash());
    EXPECT_EQ(tradeStash.id(), kTradeStashPanel);
    EXPECT_EQ(tradeStash.tabCount(), 10);
    EXPECT_EQ(tradeStash.pageCount(), 1);
    EXPECT_FALSE(tradeStash.privateStash());
    EXPECT_EQ(hero().privateStash.size(), 50u);
    EXPECT_EQ(hero().sharedStash.size(), 10u);
    EXPECT_EQ(hero().privateStash[0].rows(), 10);
    EXPECT_EQ(hero().privateStash[0].columns(), 10);
}

TEST_F(StashPanelTest, TheButtonsAndCellsLieWhereTheLayoutPutsThem) {
    struct Case {
        std::int32_t button;
        Rect rect;
    } buttons[] = {
        {0, {5, 17, 28, 28}},   {1, {34, 18, 26, 26}},   {2, {59, 18, 26, 26}},
        {5, {134, 18, 26, 26}}, {10, {259, 18, 26, 26}}, {11, {286, 17, 28, 28}},
    };
    // The ten tab buttons are 25 apart, so button 5 starts at 34 + 4 * 25 = 134. The two arrows at
    // the ends are slightly larger and sit one pixel higher.
    for (const Case& c : buttons) {
        const Rect r = StashPanel::tabButtonRect(c.button);
        EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}),
                  std::vector<int>({c.rect.x, c.rect.y, c.rect.width, c.rect.height}))
            << "button " << c.button;
    }
    struct Cell {
        std::int32_t row, column;
        Rect rect;
    } cells[] = {
        {0, 0, {13, 47, 30, 30}},
        {0, 9, {274, 47, 30, 30}},
        {9, 0, {13, 308, 30, 30}},
        {3, 7, {216, 134, 30, 30}},
    };
    // Cells are 30 wide but only 29 apart, so neighbours overlap by one pixel. Row 3, column 7
    // lies at x 13 + 7 * 29 = 216 and y 47 + 3 * 29 = 134; the column gives x and the row gives y.
    for (const Cell& c : cells) {
        const Rect r = StashPanel::cellRect(c.row, c.column);
        EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}),
                  std::vector<int>({c.rect.x, c.rect.y, c.rect.width, c.rect.height}))
            << c.row << "," << c.column;
    }
}

// The arrows move the tab by ten and keep its place within the page, wrapping round the tab count:
// 3 - 10 + 50 = 43, and 47 + 10 - 50 = 7. Buttons 1 to 10 open page * 10 + button - 1, so button 5
// on page 2 opens tab 24. With a single page an arrow wraps to the same tab.
TEST_F(StashPanelTest, TheTabButtonsPageThroughTheTabs) {
    struct Case {
        bool privateStash;
        std::int32_t tab, page, button, newTab, newPage;
    } cases[] = {
        {true, 3, 0, 0, 43, 4},   // previous from the first page wraps to the last
        {true, 47, 4, 11, 7, 0},  // next from the last page wraps to the first
        {true, 15, 1, 11, 25, 2}, {true, 25, 2, 0, 15, 1},
        {true, 20, 2, 5, 24, 2},  // button 5 on page 2
        {true, 0, 0, 10, 9, 0},   {true, 45, 4, 1, 40, 4},
        {false, 4, 0, 0, 4, 0},  // the trade stash has one page
        {false, 4, 0, 11, 4, 0},  {false, 4, 0, 7, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.privateStash ? "private " : "trade ") << c.tab
                                        << " button " << c.button);
        // The cast gives the conditional a common base type; the two listening stashes are
        // unrelated classes otherwise.
        StashPanel& stash = c.privateStash ? static_cast<StashPanel&>(privateStash) : tradeStash;
        openAt(c.tab, c.page, c.privateStash);
        EXPECT_TRUE(pressButton(stash, c.button));
        EXPECT_EQ(stash.openTab(), c.newTab);
        EXPECT_EQ(stash.openPage(), c.newPage);
        // Must be read before onMouseUp, which sets the pressed button back to kNone.
        EXPECT_EQ(stash.pressedButton(), c.button);
        EXPECT_FALSE(stash.onMouseUp()) << "a tab button does not close";
        EXPECT_EQ(stash.pressedButton(), StashPanel::kNone);
    }
}

// The text counts tabs from 1 while the tab index counts from 0: button 5 on page 2 reads 25 but
// opens tab 24. The arrows keep their text on the first page, since they wrap, and have none where
// there is only one page to show.
TEST_F(StashPanelTest, TabButtonTooltips) {
    struct Case {
        bool privateStash;
        std::int32_t page, button;
        const char* text;
    } cases[] = {
        {true, 2, 5, "OPEN STASH TAB NR. 25"},
        {true, 0, 1, "OPEN STASH TAB NR. 1"},
        {true, 4, 10, "OPEN STASH TAB NR. 50"},
        {true, 0, 0, "PREVIOUS 10 TABS"},
        {true, 0, 11, "NEXT 10 TABS"},
        {false, 0, 0, ""},
        {false, 0, 11, ""},
        {false, 0, 10, "OPEN STASH TAB NR. 10"},
    };
    for (const Case& c : cases) {
        StashPanel& stash = c.privateStash ? static_cast<StashPanel&>(privateStash) : tradeStash;
        openAt(c.page * 10, c.page, c.privateStash);
        EXPECT_EQ(stash.tabTooltip(StashPanel::kTabButtonHover + c.button), c.text)
            << c.privateStash << " page " << c.page << " button " << c.button;
    }
}

TEST_F(StashPanelTest, OpeningKeepsTheSavedTabButTheTradeStashFallsBackFromAFarPage) {
    openAt(35, 3, true);
    // Tab 7 exists in the trade stash but page 3 does not, and opening then resets both numbers to
    // 0. With page 0 below, the same tab 7 is kept.
    openAt(7, 3, false);
    privateStash.onOpen();
    tradeStash.onOpen();
    EXPECT_EQ(privateStash.openTab(), 35);
    EXPECT_EQ(privateStash.openPage(), 3);
    EXPECT_EQ(tradeStash.openTab(), 0);
    EXPECT_EQ(tradeStash.openPage(), 0);
    openAt(7, 0, false);
    tradeStash.onOpen();
    EXPECT_EQ(tradeStash.openTab(), 7);
}

TEST_F(StashPanelTest, ItemsArePutDownTakenUpAndSwappedInTheOpenTab) {
    openAt(12, 1, true);
    ItemGrid& tab = hero().privateStash[12];
    // The raw pointer is kept because ownership passes to the cursor and then to the tab;
    // comparing addresses proves that the very same object arrived.
    ITM_BASE* club = gear(kClub).release();
    inv().holdOnCursor(std::unique_ptr<ITM_BASE>(club));
    EXPECT_TRUE(pressCell(privateStash, 4, 6));
    EXPECT_EQ(inv().cursorItem, nullptr);
    EXPECT_EQ(tab.itemAt(4, 6), club);
    EXPECT_EQ(hero().privateStash[0].itemAt(4, 6), nullptr) << "only the open tab";

    ITM_BASE* ring = gear(kRing).release();
    // The club put down at row 4 also covers row 5 of this column, so the ring lands on it and the
    // two change places.
    inv().holdOnCursor(std::unique_ptr<ITM_BASE>(ring));
    EXPECT_TRUE(pressCell(privateStash, 5, 6, kRightButton)) << "a right press while holding";
    EXPECT_EQ(tab.itemAt(5, 6), ring);
    EXPECT_EQ(inv().cursorItem.get(), club) << "swapped";

    // These two lines empty the cursor and destroy the club, so its pointer must not be used
    // afterwards. With an item still held, the next press would put down or swap instead of taking
    // the ring up.
    inv().holdOnCursor(nullptr);
    inv().releaseCursorItem().reset();
    EXPECT_TRUE(pressCell(privateStash, 5, 6));
    EXPECT_EQ(inv().cursorItem.get(), ring);
    EXPECT_EQ(tab.itemAt(5, 6), nullptr);
}

// The pile in the stash takes the held amount, 100 + 50 = 150, and the held pile is gone instead
// of being swapped.
TEST_F(StashPanelTest, GoldPoursIntoAStashPile) {
    openAt(0, 0, false);
    ItemGrid& tab = hero().sharedStash[0];
    tab.place(std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, 100), 0, 0);
    inv().holdOnCursor(std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, 50));
    pressCell(tradeStash, 0, 0);
    EXPECT_EQ(inv().cursorItem, nullptr);
    EXPECT_EQ(tab.itemAt(0, 0)->spellOrAmount, 150);
}

TEST_F(StashPanelTest, CtrlMovesAnItemToTheBackpackOnlyWhileTheInventoryIsOpen) {
    ScreenOffsets::setUp(800, 600, 800, 600);
    paneltest::Panels panels;
    // The panel manager owns its panels, so the test gives it a stash of its own; the fixture's
    // two stashes are not registered with it.
    panels.setPanel(kPrivateStashPanel,
                    std::make_unique<ListeningStash<PrivateStashPanel>>(hero()));
    StashPanel& stash = static_cast<StashPanel&>(*panels.panel(kPrivateStashPanel));
    openAt(0, 0, true);
    ItemGrid& tab = hero().privateStash[0];
    // The first pass has no inventory panel, and the ring goes to the cursor. The second pass
    // opens one, and the same press sends the ring to the backpack. Each pass puts a new ring in
    // cell (2, 2), which the previous press has emptied.
    for (bool inventoryOpen : {false, true}) {
        SCOPED_TRACE(inventoryOpen);
        if (inventoryOpen) panels.setPanel(kInventoryPanel, makeGamePanel(kInventoryPanel));
        if (inventoryOpen) panels.togglePanel(kInventoryPanel);
        ITM_BASE* ring = gear(kRing).release();
        tab.place(std::unique_ptr<ITM_BASE>(ring), 2, 2);
        pressCell(stash, 2, 2, kLeftButton, false, true);
        EXPECT_EQ(tab.itemAt(2, 2), nullptr);
        if (inventoryOpen) {
            EXPECT_EQ(inv().cursorItem, nullptr);
            GridCell at;
            EXPECT_TRUE(inv().backpack.findItemCell(*ring, at));
        } else {
            EXPECT_EQ(inv().cursorItem.get(), ring);
            // Clears the cursor for the second pass, whose press must start with nothing held.
            inv().releaseCursorItem().reset();
        }
    }
    ScreenOffsets::release();
}

TEST_F(StashPanelTest, TheTradeStashRefusesCraftingMaterialsWhichThePrivateOneTakes) {
    std::unique_ptr<ITM_BASE> gem = std::make_unique<carrytest::Material>(1, 3);
    // A precondition of the test: the refusal below means something only if this item really
    // counts as a crafting material.
    ASSERT_EQ(gem->equipLocation(), StashPanel::kCraftingMaterial);
    ITM_BASE* raw = gem.get();
    inv().holdOnCursor(std::move(gem));
    openAt(0, 0, false);
    pressCell(tradeStash, 0, 0);
    // A refused item stays on the cursor, which lets the same object be offered to the private
    // stash next.
    EXPECT_EQ(inv().cursorItem.get(), raw);
    EXPECT_EQ(tradeStash.spoken, std::vector<std::int32_t>{38});
    EXPECT_EQ(hero().sharedStash[0].itemAt(0, 0), nullptr);
    openAt(0, 0, true);
    pressCell(privateStash, 0, 0);
    EXPECT_EQ(inv().cursorItem, nullptr);
    EXPECT_EQ(hero().privateStash[0].itemAt(0, 0), raw);
}

// The press is used up by ending the mode: the ring is neither sold nor lifted. The shop's mode
// and the hero's own cursor mode are held in different objects, so each is set and checked
// separately.
TEST_F(StashPanelTest, APressInAShopsSellModeEndsTheModeAndSellsNothing) {
    openAt(0, 0, true);
    ITM_BASE* ring = gear(kRing).release();
    hero().privateStash[0].place(std::unique_ptr<ITM_BASE>(ring), 0, 0);
    ShopCursor& cursor = ShopCursor::installed();
    cursor.setModeForItem(ShopCursor::kSell, nullptr);
    ASSERT_EQ(cursor.mode(), ShopCursor::kSell);
    pressCell(privateStash, 0, 0);
    EXPECT_EQ(cursor.mode(), ShopCursor::kNone);
    EXPECT_EQ(hero().privateStash[0].itemAt(0, 0), ring);
    EXPECT_EQ(inv().cursorItem, nullptr);

    PlayerController::instance().cursorMode = PlayerController::kIdentifyMode;
    pressCell(privateStash, 5, 5);
    EXPECT_EQ(PlayerController::instance().cursorMode, PlayerController::kNoCursorMode)
        << "an empty cell ends the hero's mode too";
}

TEST_F(StashPanelTest, TheCloseButtonClosesOnReleaseAndClosingSaves) {
    paneltest::Panels panels;
    auto made = std::make_unique<ListeningStash<TradeStashPanel>>(hero());
    // The reference is taken before the pointer is moved into the manager. The move changes the
    // owner but not the object's address, so it stays valid while the manager keeps the panel.
    auto& stash = *made;
    panels.setPanel(kTradeStashPanel, std::move(made));
    panels.setPanel(kInventoryPanel, makeGamePanel(kInventoryPanel));
    panels.togglePanel(kTradeStashPanel);
    EXPECT_EQ(panels.leftPanelId(), kTradeStashPanel);
    EXPECT_EQ(panels.rightPanelId(), kInventoryPanel) << "the bag opens beside it";
    const std::int32_t notClose[] = {4};
    EXPECT_FALSE(stash.activate(notClose, 1));
    // Entry 0 stands for the close button. Activating it only marks it as pressed; onMouseUp then
    // closes the panel, and that close makes the single save counted below.
    const std::int32_t close[] = {0};
    EXPECT_TRUE(stash.activate(close, 1));
    EXPECT_EQ(stash.pressedButton(), StashPanel::kCloseButton);
    EXPECT_EQ(stash.saves, 0);
    EXPECT_TRUE(stash.onMouseUp());
    EXPECT_EQ(panels.leftPanelId(), kNoPanel);
    EXPECT_EQ(stash.saves, 1);
    // Starts at -1 so that the 6 checked below can only have been written by the call.
    std::int32_t target[2] = {-1, 0};
    openAt(6, 0, false);
    stash.getTransferTarget(target, 0);
    EXPECT_EQ(target[0], 6);
}

TEST(StashPanelsInTheGameTest, TheGamesPanelMakerBuildsBothStashes) {
    ASSERT_NE(dynamic_cast<PrivateStashPanel*>(makeGamePanel(kPrivateStashPanel).get()), nullptr);
    ASSERT_NE(dynamic_cast<TradeStashPanel*>(makeGamePanel(kTradeStashPanel).get()), nullptr);
}

}  // namespace

namespace {

// Closing the trade stash writes the hero and the shared stash through the game's save
// manager: a hero saved earlier and loaded afterwards finds what was put there.
TEST(StashPanelSaveTest, ClosingTheTradeStashSharesItsTabsWithTheNextHeroLoaded) {
    testsupport::TempDir dir;
    Log::open();
    savetest::resetGlobals();
    savetest::TestHero other;
    savetest::fillHero(other, 5, "BRAN");
    {
        // This manager exists only for this block: it stores BRAN in slot 1 before the game's own
        // manager scans the folder.
        SaveManager writer;
        ASSERT_TRUE(writer.claimSlot(1));
        ASSERT_TRUE(writer.saveCharacter(other, false));
    }
    savetest::TestHero first;
    savetest::fillHero(first, 3, "ARKANOS");
    // The game's manager lists this folder's heroes, as at the start of a game, not the slots
    // an earlier test of the process left it.
    SaveManager::instance().scanSlots();
    ASSERT_TRUE(SaveManager::instance().claimSlot(0));
    // A new hero's first save, as the game makes it: his file alone, the shared stash read back,
    // so that what an earlier test's hero left unloaded does not keep this one's stash unwritten.
    ASSERT_TRUE(SaveManager::instance().saveCharacter(first, true));
    // Done after the first save, which reads the shared stash back, so that the ring placed next
    // is the only item in it.
    for (ItemGrid& tab : first.sharedStash) tab.clear();
    first.sharedStash[4].place(gear(kRing), 2, 3);

    paneltest::Panels panels;
    // The real panel is used here, not the listening one, because its save has to reach the files.
    panels.setPanel(kTradeStashPanel, std::make_unique<TradeStashPanel>(first));
    panels.togglePanel(kTradeStashPanel);
    const std::int32_t close[] = {0};
    ASSERT_TRUE(panels.panel(kTradeStashPanel)->activate(close, 1));
    ASSERT_TRUE(panels.panel(kTradeStashPanel)->onMouseUp());
    EXPECT_EQ(panels.leftPanelId(), kNoPanel);

    // A fresh manager has to find the heroes by scanning the folder, so the result rests on what
    // was written and not on the state of the manager that wrote it.
    SaveManager reader;
    reader.scanSlots();
    ASSERT_TRUE(reader.selectSlot(1));
    ASSERT_TRUE(reader.loadCharacter(other, false));
    EXPECT_EQ(other.name, "BRAN");
    ASSERT_NE(other.sharedStash[4].itemAt(2, 3), nullptr);
    // Compares the base id and not the address, because loading creates a new item.
    EXPECT_EQ(other.sharedStash[4].itemAt(2, 3)->baseId, kRing);
    savetest::resetGlobals();
    Log::close();
}

}  // namespace
