// The shop panel: tabs by store and stock, the buying and selling arithmetic, refusals that
// change nothing, the sell, repair and recharge modes and the price lines of the item popup.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../hero/shop/ShopDoubles.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "items/PotionItem.h"
#include "items/RecordItem.h"
#include "panels/GamePanels.h"
#include "panels/ShopPanel.h"
#include "render/base/ScreenOffsets.h"
#include "support/InputCodes.h"
#include "ui/ItemPopup.h"
#include "ui/MessagePanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

using namespace shoptest;

using inputcode::kLeftButton;
using inputcode::kRightButton;

// Runs one ShopPanel against the process-wide ShopManager, Player, ShopCursor, ItemPopupState and
// PanelManager. The usual course is to put items on a store's pages, bind the panel to that store
// with setUp, then press cells or buttons and read back gold, stock, cursor and the last message.
// Stock goes in before setUp because the tabs are worked out from the pages that hold something.
// As all that state outlives a test, the fixture empties it before and after each one, and two
// plain tests at the edges need less or build their own manager.
class ShopPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScreenOffsets::setUp(800, 600, 800, 600);
        ShopManager::instance().clearAllStock();
        resetHero(0);
        ShopCursor::installed().cancel();
    }
    // Puts the singletons back for whatever test runs next. The popup's shopOpen flag is cleared
    // by hand, since a test may open the panel and leave before it reaches onClose.
    void TearDown() override {
        ShopManager::instance().clearAllStock();
        Player::instance().inventory.discardAll();
        // Once a mode is set the cursor holds a pointer to this fixture's panel, so it is
        // cancelled while that panel still exists.
        ShopCursor::installed().cancel();
        ItemPopupState::current().shopOpen = false;
        ScreenOffsets::release();
    }
    // The gold lies in the backpack itself, so clearing the backpack also brings the sum to zero
    // and the new amount has to be added last. For zero nothing is added, which leaves the hero
    // without any gold to add to.
    static void resetHero(std::int32_t gold) {
        PlayerInventory& carried = Player::instance().inventory;
        carried.discardAll();
        carried.backpack.clear();
        if (gold > 0) carried.backpack.addGold(gold);
    }
    static ItemGrid& backpack() { return Player::instance().inventory.backpack; }
    static std::int32_t gold() { return backpack().goldTotal(); }
    // Fills every free backpack cell with a one-cell item that is not gold.
    static void fillBackpack() {
        GridCell cell;
        // Each turn occupies the cell it has just found, and that is what ends the loop. Gold
        // already in the backpack keeps its place, so a test that wants both gold and a full
        // backpack adds the gold first.
        while (backpack().findFree1x1(cell)) {
            backpack().place(std::make_unique<RecordItem>(2, RecordItem::Body{}), cell.row,
                             cell.column);
        }
    }
    // A sentinel message, so that the next refusal shows as a change.
    static void markMessages() { PanelManager::instance().showMessage("-", 60000, 0); }
    static std::string lastMessage() {
        // The cast gives null when the slot holds no panel or one of another type; that and a
        // message without lines both read as an empty string.
        auto* message = dynamic_cast<MessagePanel*>(
            PanelManager::instance().panel(PanelManager::kPopupTextSlot));
        return message && !message->lines().empty() ? message->lines()[0] : "";
    }
    // Aims two pixels inside the corner, so that the point falls within the rectangle. Calls to
    // pressStockCell name the cell by row and column and pass an empty rectangle here.
    static MouseEvent press(std::int32_t button, const Rect& r) {
        MouseEvent event;
        event.button = button;
        event.x = r.x + 2;
        event.y = r.y + 2;
        return event;
    }
    // Puts an item on a store page at its price; the item stays reachable by pointer.
    static ITM_BASE* stock(std::int32_t store, std::unique_ptr<ITM_BASE> item, std::int32_t price) {
        // The pointer is taken before the move, because the unique_ptr gives the item up to the
        // store. It stays usable as long as some owner, be it store, backpack, belt or cursor,
        // keeps the item.
        ITM_BASE* raw = item.get();
        // sellItem takes the price first and the store second, the reverse of this helper; both
        // are integers, so a swap would still compile.
        ShopManager::instance().sellItem(price, store, std::move(item));
        return raw;
    }

    // Built with the fixture, before SetUp has set the screen offsets, and destroyed after
    // TearDown. It has no store of its own until a test calls setUp on it.
    ShopPanel panel{0, 60};
};

TEST_F(ShopPanelTest, SellPricesAreTheValueTimesTheStoresFactorTruncatedAndCapped) {
    struct Case {
        std::int32_t value, store, price;
    };
    // With a factor of 0.25 a value of 99 gives 24.75 and so 24; with 0.1 it gives 9.9 and so 9,
    // and a value of 9 gives 0.9 and so nothing. The cap is 50000: 250000 would give 62500 and is
    // cut, 200000 meets it exactly, and 199999 gives 49999.75, which is truncated to 49999 and not
    // rounded up to the cap.
    const Case cases[] = {
        {99, kHealerStore, 9},
        {99, kBlacksmithStore, 24},
        {99, kWitchStore, 24},
        {99, kBoyStore, 9},
        {99, kTraderStore, 9},
        {9, kHealerStore, 0},
        {250000, kBlacksmithStore, 50000},
        {200000, kBlacksmithStore, 50000},
        {199999, kBlacksmithStore, 49999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopPanel::sellPrice(c.value, c.store), c.price)
            << "value " << c.value << " store " << c.store;
    }
}

TEST_F(ShopPanelTest, TabsExistOnlyForPagesWithStockAndFollowTheStore) {
    // With no stock at all there is no tab and no current page, yet the actions remain, as they
    // depend on the store alone.
    panel.setUp(kBoyStore, 0);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(panel.tabKind(t), ShopPanel::kNoTab) << t;
    EXPECT_EQ(panel.action(0), ShopPanel::kBuy);
    EXPECT_EQ(panel.action(1), ShopPanel::kSell);
    EXPECT_EQ(panel.action(2), ShopPanel::kNoAction);
    EXPECT_EQ(panel.currentPage(), nullptr);

    // The blacksmith files the sword under weapons and the staff under the other goods, so tabs 1
    // and 3 exist while 0 and 2 stay empty.
    stock(kBlacksmithStore, itemOfKind(kSwordKind), 10);
    stock(kBlacksmithStore, itemOfKind(kStaffKind), 10);
    panel.setUp(kBlacksmithStore, 0);
    EXPECT_EQ(panel.tabKind(0), ShopPanel::kNoTab);
    EXPECT_EQ(panel.tabKind(1), ShopPanel::kWeaponPage);
    EXPECT_EQ(panel.tabKind(3), ShopPanel::kOtherPage);
    EXPECT_EQ(panel.currentTab(), 1) << "the first existing tab";
    EXPECT_EQ(panel.action(2), ShopPanel::kRepair);
    EXPECT_EQ(panel.action(3), ShopPanel::kRepairAll);
    EXPECT_EQ(ShopManager::instance().activeStore, kBlacksmithStore);
    EXPECT_DOUBLE_EQ(ShopPrices::current().sellFactor, 0.25);

    // The same kind of item can land on another page in another store: the witch keeps a staff
    // under weapons.
    stock(kWitchStore, itemOfKind(kStaffKind), 10);
    panel.setUp(kWitchStore, 0);
    EXPECT_EQ(panel.tabKind(1), ShopPanel::kWeaponPage);
    EXPECT_EQ(panel.action(2), ShopPanel::kRecharge);
    EXPECT_EQ(panel.action(3), ShopPanel::kRechargeAll);

    // The offer is the trader's page 0 and is filled directly, while the armour goes through
    // sellItem to his ordinary stock. Flag 1 then shows the offer as the single page in tab 0, and
    // flag 0 shows the armour there instead.
    ShopManager::instance().traderPage(0)->place(itemOfKind(kSwordKind), 0, 0);
    stock(kTraderStore, itemOfKind(kArmourKind), 10);
    panel.setUp(kTraderStore, 1);
    EXPECT_EQ(panel.tabKind(0), ShopPanel::kOfferPage);
    EXPECT_EQ(panel.tabKind(1), ShopPanel::kNoTab);
    EXPECT_DOUBLE_EQ(ShopPrices::current().buyFactor, 1.5);
    EXPECT_DOUBLE_EQ(ShopPrices::current().sellFactor, 0.1);
    panel.setUp(kTraderStore, 0);
    EXPECT_EQ(panel.tabKind(0), ShopPanel::kArmourPage);

    // A page kind the store does not keep and the store code 7 both give null instead of some
    // other page.
    EXPECT_EQ(ShopPanel::pageGrid(kHealerStore, ShopPanel::kArmourPage), nullptr);
    EXPECT_EQ(ShopPanel::pageGrid(kTraderStore, ShopPanel::kOfferPage),
              ShopManager::instance().traderPage(0));
    EXPECT_EQ(ShopPanel::pageGrid(7, ShopPanel::kOtherPage), nullptr);
}

// Every store's pages by page kind, its actions and its price factors; the trader's offer is a
// store of its own.
TEST_F(ShopPanelTest, EveryStoreHasItsPagesActionsAndFactors) {
    using P = ShopPanel;
    constexpr std::int32_t kNoPage = -1;
    // The trader stands here twice, with the offer flag off and on: the flag changes which tabs
    // are shown, but not his pages, actions or factors.
    const struct {
        std::int32_t store, offerFlag;
        // Indexed by page kind, holding the store's own page number. The two differ: at the witch
        // kind 1 is page 0, and at the trader kind 3, the offer, is page 0 while kind 0 is page 1.
        std::array<std::int32_t, 6> pageOfKind;  // by page kind 0..5
        std::array<std::int32_t, 4> actions;
        double buyFactor, sellFactor;
    } stores[] = {
        {kBlacksmithStore, 0, {0, 1, 2, kNoPage, 3, kNoPage},
         {P::kBuy, P::kSell, P::kRepair, P::kRepairAll}, 1.0, 0.25},
        {kHealerStore, 0, {kNoPage, kNoPage, kNoPage, kNoPage, 0, 1},
         {P::kBuy, P::kSell, P::kNoAction, P::kNoAction}, 1.0, 0.1},
        {kBoyStore, 0, {0, 1, kNoPage, kNoPage, 2, kNoPage},
         {P::kBuy, P::kSell, P::kNoAction, P::kNoAction}, 2.5, 0.1},
        {kWitchStore, 0, {kNoPage, 0, kNoPage, kNoPage, 1, 2},
         {P::kBuy, P::kSell, P::kRecharge, P::kRechargeAll}, 1.0, 0.25},
        {kTraderStore, 0, {1, 2, kNoPage, 0, 3, kNoPage},
         {P::kBuy, P::kSell, P::kNoAction, P::kNoAction}, 1.5, 0.1},
        {kTraderStore, 1, {1, 2, kNoPage, 0, 3, kNoPage},
         {P::kBuy, P::kSell, P::kNoAction, P::kNoAction}, 1.5, 0.1},
    };
    for (const auto& want : stores) {
        SCOPED_TRACE("store " + std::to_string(want.store) + " offer " +
                     std::to_string(want.offerFlag));
        for (std::int32_t kind = 0; kind < 6; ++kind) {
            const std::int32_t page = want.pageOfKind[static_cast<std::size_t>(kind)];
            // Grids are compared by address, so the check also holds for empty pages.
            EXPECT_EQ(ShopPanel::pageGrid(want.store, kind),
                      page == kNoPage ? nullptr : ShopManager::instance().page(want.store, page))
                << "page kind " << kind;
        }
        panel.setUp(want.store, want.offerFlag);
        for (int button = 0; button < 4; ++button) {
            EXPECT_EQ(panel.action(button), want.actions[static_cast<std::size_t>(button)])
                << "action " << button;
        }
        // setUp writes the factors into the shared ShopPrices, so they are read before the next
        // store is set up and overwrites them.
        EXPECT_DOUBLE_EQ(ShopPrices::current().buyFactor, want.buyFactor);
        EXPECT_DOUBLE_EQ(ShopPrices::current().sellFactor, want.sellFactor);
    }
}

TEST(ShopPanelIcons, RepairAllAndRechargeAllShowTheIconsOfRepairAndRecharge) {
    struct Row {
        std::int32_t action;
        std::int32_t icon;
    };
    const Row rows[] = {{ShopPanel::kBuy, 2},    {ShopPanel::kSell, 3},
                        {ShopPanel::kRepair, 0}, {ShopPanel::kRepairAll, 0},
                        {ShopPanel::kRecharge, 1}, {ShopPanel::kRechargeAll, 1}};
    for (const Row& row : rows) EXPECT_EQ(ShopPanel::actionIcon(row.action), row.icon) << row.action;
}

TEST_F(ShopPanelTest, GoldEqualToThePriceBuysAndLessChangesNothing) {
    struct Case {
        std::int32_t gold;
        bool bought;
    };
    for (const Case& c : {Case{99, false}, Case{100, true}, Case{150, true}}) {
        // Each case starts from an empty store, so that its sword is the one lying in cell 0, 0
        // and not one left unsold by the case before.
        ShopManager::instance().clearAllStock();
        resetHero(c.gold);
        ITM_BASE* sword = stock(kBlacksmithStore, itemOfKind(kSwordKind), 100);
        panel.setUp(kBlacksmithStore, 0);
        markMessages();
        // The cursor has no mode here, so the right press by itself makes the purchase.
        panel.pressStockCell(0, 0, press(kRightButton, {}));
        EXPECT_EQ(backpack().registeredItem(sword->entityId) != nullptr, c.bought) << c.gold;
        EXPECT_EQ(gold(), c.bought ? c.gold - 100 : c.gold);
        // After a purchase the sentinel must still stand, which shows that no message was given at
        // all.
        EXPECT_EQ(lastMessage(), c.bought ? "-" : "YOU DO NOT HAVE ENOUGH GOLD");
        // The price doubles as the sign of stock: it reads 0 once the item has left the store.
        EXPECT_EQ(ShopManager::instance().blacksmithPrice(sword), c.bought ? 0 : 100);
    }
}

TEST_F(ShopPanelTest, ABuyWithoutRoomIsRefusedAndKeepsGoldAndStock) {
    // The gold goes in before the filler takes the remaining cells. With 500 against a price of
    // 100, lack of room is the one thing left to refuse the purchase.
    resetHero(500);
    fillBackpack();
    ITM_BASE* sword = stock(kBlacksmithStore, itemOfKind(kSwordKind), 100);
    panel.setUp(kBlacksmithStore, 0);
    markMessages();
    EXPECT_FALSE(panel.buy(sword));
    EXPECT_EQ(lastMessage(), "YOU DO NOT HAVE ENOUGH ROOM");
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(panel.currentPage()->itemAt(0, 0), sword);
}

TEST_F(ShopPanelTest, BuyingTheLastItemOfATabMovesToTheFirstRemainingTab) {
    resetHero(1000);
    ITM_BASE* armour = stock(kBoyStore, itemOfKind(kArmourKind), 10);
    stock(kBoyStore, itemOfKind(kStaffKind), 10);
    panel.setUp(kBoyStore, 0);
    ASSERT_EQ(panel.currentTab(), 0);
    // The sale empties the armour page, and the panel must work out its tabs again by itself,
    // without another setUp; the staff's page in tab 1 is the one that remains.
    ASSERT_TRUE(panel.buy(armour));
    EXPECT_EQ(panel.tabKind(0), ShopPanel::kNoTab);
    EXPECT_EQ(panel.currentTab(), 1);
}

TEST_F(ShopPanelTest, AnItemSoldToTheHealerForNineIsOfferedForNine) {
    resetHero(0);
    panel.setUp(kHealerStore, 0);
    std::unique_ptr<ITM_BASE> potion = itemOfKind(kSwordKind, 99);
    const ITM_BASE* raw = potion.get();
    // Called directly, sell takes this sword although the healer turns one away when it is dropped
    // on his stock, so the store's taste is judged on the way to sell and not in it. The value of
    // 99 times 0.1 pays 9, and that sum, not the value, becomes the new price.
    ASSERT_TRUE(panel.sell(potion));
    // The item is passed by reference, and a null pointer afterwards tells the caller that the
    // store has taken it.
    EXPECT_EQ(potion, nullptr);
    EXPECT_EQ(gold(), 9);
    EXPECT_EQ(ShopManager::instance().healerPrice(raw), 9);
}

TEST_F(ShopPanelTest, ASaleWhoseGoldDoesNotFitReturnsTheItemToTheCursorAndPaysNothing) {
    // The hero has no gold yet, so the 100 that a value of 400 brings at the blacksmith's would
    // need a free cell, and there is none.
    fillBackpack();
    panel.setUp(kBlacksmithStore, 0);
    markMessages();
    std::unique_ptr<ITM_BASE> sword = itemOfKind(kSwordKind, 400);
    const ITM_BASE* raw = sword.get();
    EXPECT_FALSE(panel.sell(sword));
    EXPECT_EQ(lastMessage(), "YOU DO NOT HAVE ENOUGH ROOM");
    EXPECT_EQ(Player::instance().inventory.cursorItem.get(), raw);
    EXPECT_EQ(gold(), 0);
    // No price means that the item was not left on the store's page while it is also in the hand.
    EXPECT_EQ(ShopManager::instance().blacksmithPrice(raw), 0);

    // Dropped from the cursor on the stock: it stays in the hand.
    markMessages();
    panel.pressStockCell(0, 0, press(kLeftButton, {}));
    EXPECT_EQ(Player::instance().inventory.cursorItem.get(), raw);
}

TEST_F(ShopPanelTest, DroppingAnItemOnTheStockSellsItOrIsRefusedByTheStore) {
    // Stock is needed first, since a store without any has no current page to drop on. sellItem
    // places the sword without asking whether the healer wants it.
    stock(kHealerStore, itemOfKind(kSwordKind), 5);
    panel.setUp(kHealerStore, 0);
    PlayerInventory& carried = Player::instance().inventory;
    carried.holdOnCursor(itemOfKind(kSwordKind, 500));
    markMessages();
    panel.pressStockCell(0, 0, press(kLeftButton, {}));
    EXPECT_EQ(lastMessage(), "MERCHANT DOESN'T WANT THAT ITEM");
    EXPECT_NE(carried.cursorItem, nullptr);

    // The refused item is released and destroyed, so that the hand is empty before the potion is
    // put in it.
    carried.releaseCursorItem().reset();
    carried.holdOnCursor(std::make_unique<PotionItem>(2, ITM_BASE::kPlacedCarried));
    panel.pressStockCell(0, 0, press(kLeftButton, {}));
    EXPECT_EQ(carried.cursorItem, nullptr);
    EXPECT_GT(gold(), 0);
}

TEST_F(ShopPanelTest, ActionButtonsSetTheCursorModesAndClosingEndsThem) {
    panel.setUp(kBlacksmithStore, 0);
    panel.onOpen();
    EXPECT_TRUE(ItemPopupState::current().shopOpen);
    struct Case {
        int button;
        std::int32_t mode;
    };
    // Buttons 4 to 7 carry actions 0 to 3, so button 6 is the blacksmith's repair and sets the
    // cursor's paid repair mode. The mode is read after the release, which completes the click.
    for (const Case& c : {Case{4, ShopCursor::kBuy}, Case{5, ShopCursor::kSell},
                          Case{6, ShopCursor::kPaidRepair}}) {
        EXPECT_TRUE(panel.onMouseDown(press(kLeftButton, ShopPanel::buttonRect(c.button))));
        EXPECT_EQ(panel.pressedButton(), c.button);
        EXPECT_TRUE(panel.onMouseUp());
        EXPECT_EQ(ShopCursor::installed().mode(), c.mode);
        EXPECT_EQ(ShopCursor::installed().transfer(), &panel);
    }
    panel.onClose();
    EXPECT_EQ(ShopCursor::installed().mode(), ShopCursor::kNone);
    EXPECT_FALSE(ItemPopupState::current().shopOpen);
}

TEST_F(ShopPanelTest, RightPressInBuyModeTriesTwiceWhenTooPoorAndBuysOnceOtherwise) {
    resetHero(150);
    ITM_BASE* first = stock(kBlacksmithStore, itemOfKind(kSwordKind), 100);
    ITM_BASE* second = stock(kBlacksmithStore, itemOfKind(kSwordKind), 100);
    panel.setUp(kBlacksmithStore, 0);
    ShopCursor::installed().setModeForItem(ShopCursor::kBuy, &panel);
    GridCell at;
    ASSERT_TRUE(panel.currentPage()->findItemCell(*first, at));
    panel.pressStockCell(at.row, at.column, press(kRightButton, {}));
    // In buy mode one right press tries to buy twice. From 150 gold the first try pays 100 and
    // empties the cell, and the second finds nothing there; without that the press would ask for
    // another 100.
    EXPECT_EQ(gold(), 50) << "one purchase: the second try finds the cell empty";

    // The cell is looked up again, because the second sword lies elsewhere on the page. With 50
    // gold left both tries are refused and the item stays.
    ASSERT_TRUE(panel.currentPage()->findItemCell(*second, at));
    markMessages();
    panel.pressStockCell(at.row, at.column, press(kRightButton, {}));
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(lastMessage(), "YOU DO NOT HAVE ENOUGH GOLD");
    EXPECT_EQ(panel.currentPage()->itemAt(at.row, at.column), second);
    EXPECT_EQ(ShopCursor::installed().mode(), ShopCursor::kBuy) << "the mode stays";
}

TEST_F(ShopPanelTest, APotionBoughtWithAFreeBeltPocketGoesIntoTheBelt) {
    resetHero(1000);
    PlayerInventory& carried = Player::instance().inventory;
    // One row of belt pockets is opened, so that the potion has a free pocket to go to before the
    // backpack is considered.
    carried.beltRows = 1;
    ShopManager& shops = ShopManager::instance();
    shops.refillHealerStandard();
    panel.setUp(kHealerStore, 0);
    ASSERT_EQ(panel.tabKind(3), ShopPanel::kOtherPage);
    ITM_BASE* potion = shops.healerPage(0)->itemAt(0, 9);
    ASSERT_NE(potion, nullptr);
    // Read while the potion is still in stock, for the check of the gold afterwards.
    const std::int32_t price = shops.healerPrice(potion);
    ASSERT_TRUE(panel.buy(potion));
    // The very same object must have moved, so whatever lies in its old cell afterwards is a new
    // potion.
    EXPECT_EQ(carried.belt[0].get(), potion);
    EXPECT_EQ(gold(), 1000 - price);
    EXPECT_NE(shops.healerPage(0)->itemAt(0, 9), nullptr) << "the standard potion is put back";
    carried.beltRows = 0;
}

TEST_F(ShopPanelTest, RepairAllNeedsMoreGoldThanTheCost) {
    std::unique_ptr<ITM_BASE> sword = itemOfKind(kSwordKind);
    ASSERT_GT(sword->maxDurability, 1);
    // Worn below its maximum, so that the repair costs something.
    sword->durability = 1;
    ITM_BASE* worn = sword.get();
    backpack().place(std::move(sword), 0, 0);
    const std::int32_t cost = backpack().repairCost();
    ASSERT_GT(cost, 0);
    // Gold equal to the cost is refused, unlike in a purchase, where the exact price is enough.
    // One coin more lets the repair through and is what remains after it.
    backpack().addGold(cost);
    panel.setUp(kBlacksmithStore, 0);
    markMessages();
    panel.onMouseDown(press(kLeftButton, ShopPanel::buttonRect(7)));
    panel.onMouseUp();
    EXPECT_EQ(lastMessage(), "YOU DO NOT HAVE ENOUGH GOLD");
    EXPECT_EQ(worn->durability, 1);

    backpack().addGold(1);
    panel.onMouseDown(press(kLeftButton, ShopPanel::buttonRect(7)));
    panel.onMouseUp();
    EXPECT_EQ(worn->durability, worn->maxDurability);
    EXPECT_EQ(gold(), 1);
}

TEST_F(ShopPanelTest, TheCloseCommandClosesOnRelease) {
    const std::int32_t close[] = {0};
    EXPECT_TRUE(panel.activate(close, 1));
    EXPECT_EQ(panel.pressedButton(), ShopPanel::kCloseButton);
    // The first value is the command: 0 presses the close button, 2 binds the panel to the store
    // and offer flag that follow. The count is checked, so the same array cut to two values, or to
    // none, is refused.
    const std::int32_t bind[] = {2, kWitchStore, 0};
    EXPECT_TRUE(panel.activate(bind, 3));
    EXPECT_EQ(panel.storeCode(), kWitchStore);
    EXPECT_FALSE(panel.activate(bind, 2));
    EXPECT_FALSE(panel.activate(bind, 0));
}

TEST(ShopPanelMaker, TheShopIsTheLeftDockedPanelTen) {
    ScreenOffsets::setUp(800, 600, 800, 600);
    {
        // The manager lives in its own block, so that its panels are destroyed before the screen
        // offsets are released.
        struct Panels : PanelManager {
        } panels;
        panels.setPanelMaker(makeGamePanel);
        ASSERT_NE(dynamic_cast<ShopPanel*>(panels.panel(kShopPanel)), nullptr);
        const std::int32_t bind[] = {2, kHealerStore, 0};
        panels.togglePanel(kShopPanel, bind, 3);
        EXPECT_EQ(panels.leftPanelId(), kShopPanel);
        EXPECT_EQ(static_cast<ShopPanel*>(panels.panel(kShopPanel))->storeCode(), kHealerStore);
        // The second toggle closes the shop again while the manager is still there.
        panels.togglePanel(kShopPanel);
    }
    ScreenOffsets::release();
    ItemPopupState::current().shopOpen = false;
}

}  // namespace
