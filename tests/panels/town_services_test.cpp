// The town people's services in the game's own panels: each merchant's trade option opens the
// shop on its store with the inventory beside it, the trader's gamble shows a new offer alone,
// the boy's look is paid for, the elder identifies for 100 gold, and the shop's sell and paid
// repair modes act on the items the hero points at in the inventory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../hero/CarryingHost.h"
#include "../hero/shop/ShopDoubles.h"
#include "../items/AffixIds.h"
#include "../items/BaseItemIds.h"
#include "common/KeyCodes.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "items/LootManager.h"
#include "items/MagicItem.h"
#include "items/RecordItem.h"
#include "panels/GamePanels.h"
#include "panels/InventoryPanel.h"
#include "panels/ShopPanel.h"
#include "panels/TownerDialogFixture.h"
#include "ui/ItemPopup.h"
#include "ui/MessagePanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

using namespace shoptest;

// Kinds as talkTo takes them, the same numbers the quest steps use. The bare 5 and 10 further down
// are the healer and the witch.
constexpr std::int32_t kBlacksmith = 1;
constexpr std::int32_t kBoy = 6;
constexpr std::int32_t kElder = 8;
constexpr std::int32_t kTrader = 11;

// Adds the shared shop stock, hero, loot difficulty, shop cursor and popup state to the dialog
// fixture. These outlive a single test, so they are reset on both sides of it; a test that changes
// another shared object has to reset that too.
class TownServicesTest : public paneltest::TownerDialogTest {
  protected:
    void SetUp() override {
        TownerDialogTest::SetUp();
        ShopManager::instance().clearAllStock();
        // Also empties the hero's inventory, as setGold discards what he carries before it adds
        // the amount.
        setGold(0);
        setLevel(1);
        LootManager::instance().difficulty = 0;
        ShopCursor::installed().cancel();
    }
    // The game's own panels: the dialogs, the shop and the inventory.
    void makePanels() override {
        // The maker has to be in place before the rebuild, which would otherwise build the hero's
        // panels without it.
        panels->setPanelMaker(makeGamePanel);
        panels->rebuildHeroPanels();
    }
    void TearDown() override {
        // The panels close first, while the stock and the items they may be showing still exist.
        panels->closeAll();
        TownerDialogTest::TearDown();
        ShopManager::instance().clearAllStock();
        Player::instance().inventory.discardAll();
        // Needed because a mode survives its use: the paid repair test ends with the mode still
        // on, and the next press on an item would act on it.
        ShopCursor::installed().cancel();
        ItemPopupState::current().shopOpen = false;
    }

    // Writes the base value directly, so no level-up runs and the hero's other values stay.
    static void setLevel(int level) {
        Player::instance().stats.base[CharacterStats::Level].value = level;
    }
    static const ITM_BASE* firstItem(ItemGrid& grid) {
        // Walks the grid row by row: with ten columns, cell 23 is row 2, column 3. A grid without
        // items gives null, which callers have to check.
        for (int cell = 0; cell < grid.rows() * grid.columns(); ++cell) {
            if (const ITM_BASE* item = grid.itemAt(cell / grid.columns(), cell % grid.columns()))
                return item;
        }
        return nullptr;
    }
    static ItemGrid& backpack() { return Player::instance().inventory.backpack; }
    static std::int32_t gold() { return backpack().goldTotal(); }
    static void setGold(std::int32_t amount) {
        PlayerInventory& carried = Player::instance().inventory;
        // Gold lies in the backpack like the items, so the old amount goes together with
        // everything else. Call setGold before placing items, or they are lost.
        carried.discardAll();
        carried.backpack.clear();
        if (amount > 0) carried.backpack.addGold(amount);
    }
    // An unidentified item in the backpack's last column.
    static ITM_BASE* unidentified(int row) {
        auto item = std::make_unique<RecordItem>(2, RecordItem::Body{});
        item->flags &= ~ITM_BASE::kIdentified;
        // The backpack takes ownership below; the plain pointer stays usable for as long as the
        // item lies there.
        ITM_BASE* raw = item.get();
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(backpack().place(std::move(item), row, 9));
        return raw;
    }

    // Moves the cursor to an option of the main page and presses Enter.
    void choose(TownerDialog& dialog, std::int32_t option) {
        // Setting the index directly skips the arrow keys, so the option must be one that the page
        // offers.
        dialog.cursor().setIndex(option);
        key(TownerDialog::kEnterKey);
    }
    // The cast is unchecked: it relies on makePanels having built the slot with the game's own
    // maker.
    ShopPanel& shop() const { return static_cast<ShopPanel&>(*panels->panel(kShopPanel)); }
    std::string message() const {
        // An empty slot or another kind of panel gives null here and is reported as an empty text,
        // so a missing message fails a comparison instead of crashing.
        auto* popup = dynamic_cast<MessagePanel*>(panels->panel(PanelManager::kPopupTextSlot));
        return popup && !popup->lines().empty() ? popup->lines()[0] : "";
    }
    // A press on a backpack cell of the inventory panel in the right dock.
    void pressBackpack(int row, int column, std::int32_t button = 1) {
        // The rectangle is relative to the panel, while the manager expects screen positions, so
        // the dock's origin is added below. The extra 5 puts the press inside the cell and not on
        // its edge.
        const Rect cell = InventoryPanel::cellRect(row, column);
        MouseEvent event;
        event.button = button;
        event.x = cell.x + 5 + 40 + 80;  // the right dock's origin: margin / 2 + margin
        event.y = cell.y + 5 + PanelManager::kDockY;
        panels->onMouseDown(event);
    }
};

// The option differs from person to person: the healer's trade comes third, after talking and
// healing, while the trader has it first. The cases share one manager, so from the second on a
// talk starts with the shop and inventory of the case before.
TEST_F(TownServicesTest, EachMerchantsTradeOptionOpensTheShopOnItsStoreWithTheInventoryBeside) {
    struct Case {
        std::int32_t kind, option, store;
    };
    for (const Case& c : {Case{kBlacksmith, 1, kBlacksmithStore}, Case{5, 2, kHealerStore},
                          Case{10, 2, kWitchStore}, Case{kTrader, 0, kTraderStore}}) {
        TownerDialog& dialog = talkTo(c.kind);
        choose(dialog, c.option);
        EXPECT_FALSE(open()) << c.kind;
        // Stops the test if the shop did not open, before its store code is read.
        ASSERT_EQ(panels->leftPanelId(), kShopPanel) << c.kind;
        EXPECT_EQ(panels->rightPanelId(), kInventoryPanel) << c.kind;
        EXPECT_EQ(shop().storeCode(), c.store);
        EXPECT_EQ(shop().offerFlag(), 0);
    }
}

TEST_F(TownServicesTest, WhileADialogIsOpenThePanelKeysWaitAndAfterItTheyWorkAgain) {
    talkTo(kBlacksmith);
    panels->togglePanel(kInventoryPanel);
    EXPECT_EQ(panels->rightPanelId(), kNoPanel) << "the dialog is modal";
    key(TownerDialog::kEscapeKey);
    ASSERT_FALSE(open());
    // Shows that the earlier toggle was dropped and not kept for later: had it taken effect when
    // the dialog closed, this one would close the inventory again.
    panels->togglePanel(kInventoryPanel);
    EXPECT_EQ(panels->rightPanelId(), kInventoryPanel);
}

TEST_F(TownServicesTest, TheGambleShowsANewOfferAloneEachTimeAndTradeKeepsTheStock) {
    setLevel(10);
    ShopManager& shops = ShopManager::instance();
    shops.restockTrader();
    const ITM_BASE* traded = nullptr;
    // Pages 1 to 3 hold the trader's goods for trade, page 0 the gamble's offer. The search ends
    // at the first page with an item on it.
    for (int page = 1; page <= 3 && !traded; ++page) traded = firstItem(*shops.traderPage(page));
    ASSERT_NE(traded, nullptr);

    choose(talkTo(kTrader), 1);
    ASSERT_EQ(panels->leftPanelId(), kShopPanel);
    EXPECT_EQ(shop().offerFlag(), 1);
    // The offer page on tab 0 and no tab at 1 are what showing the offer alone means here.
    EXPECT_EQ(shop().tabKind(0), ShopPanel::kOfferPage);
    EXPECT_EQ(shop().tabKind(1), ShopPanel::kNoTab);
    const ITM_BASE* offered = firstItem(*shops.traderPage(0));
    ASSERT_NE(offered, nullptr);
    // The id is copied because the next gamble replaces the offer, after which the pointer must
    // not be used.
    const std::int32_t offeredId = offered->entityId;

    choose(talkTo(kTrader), 1);
    const ITM_BASE* again = firstItem(*shops.traderPage(0));
    ASSERT_NE(again, nullptr);
    // Ids are compared and not addresses, since a new item may be given the memory of the old one.
    EXPECT_NE(again->entityId, offeredId) << "a new offer";

    choose(talkTo(kTrader), 0);
    EXPECT_EQ(shop().offerFlag(), 0);
    // The item is looked up in the stock by its pointer; a price other than 0 shows that two
    // gambles did not replace it.
    EXPECT_NE(shops.traderPrice(traded), 0) << "the trading stock stays";
    // TearDown does not touch the level, so it is put back here for tests outside this fixture.
    setLevel(1);
}

// The two cases sit on either side of the price: 49 gold is refused and stays whole, 50 is enough
// and leaves 0.
TEST_F(TownServicesTest, TheBoyShowsHisGoodsOnlyForTheLookPrice) {
    struct Case {
        std::int32_t gold;
        bool shown;
    };
    for (const Case& c : {Case{49, false}, Case{50, true}}) {
        setGold(c.gold);
        TownerDialog& dialog = talkTo(kBoy);
        EXPECT_EQ(TownerDialog::page().labels[2], "BUT IT WILL COST 50 GOLD");
        choose(dialog, 4);
        // The dialog closes when the shop takes over and stays open on its main page after a
        // refusal.
        EXPECT_EQ(open(), !c.shown) << c.gold;
        EXPECT_EQ(gold(), c.shown ? 0 : c.gold);
        if (c.shown) {
            EXPECT_EQ(shop().storeCode(), kBoyStore);
        } else {
            EXPECT_EQ(message(), "YOU DO NOT HAVE ENOUGH GOLD");
            EXPECT_EQ(TownerDialog::page().pageMode, kMainPage);
        }
    }
}

// Follows the gold through the pages: 199 pays once and leaves 99, which is refused; one more
// makes 100, which pays again and leaves 0.
TEST_F(TownServicesTest, TheElderIdentifiesForAHundredGoldAndRefusesLess) {
    setGold(199);
    ITM_BASE* first = unidentified(0);
    ITM_BASE* second = unidentified(1);
    TownerDialog& dialog = talkTo(kElder);
    choose(dialog, 1);
    // A reference to the page block the dialogs share, so p shows the new page after each key
    // without being fetched again.
    DialogPageBlock& p = TownerDialog::page();
    ASSERT_EQ(p.pageMode, kIdentifyListPage);
    ASSERT_EQ(p.listSize(), 2u);
    EXPECT_EQ(dialog.cursor().index(), 0);
    EXPECT_EQ(TownerDialog::countEnabledOptions(), 3) << "two items and BACK";

    // The second item: Enter asks, YES pays and shows the item identified.
    key(keycode::Down);
    key(TownerDialog::kEnterKey);
    ASSERT_EQ(p.pageMode, kConfirmPage);
    // The confirmation opens with the cursor on YES, so Enter alone pays.
    key(TownerDialog::kEnterKey);
    ASSERT_EQ(p.pageMode, kResultPage);
    EXPECT_EQ(p.shownItem, second);
    EXPECT_TRUE(second->flags & ITM_BASE::kIdentified);
    EXPECT_FALSE(first->flags & ITM_BASE::kIdentified);
    EXPECT_EQ(gold(), 99);

    // CONTINUE: the list again, without it; 99 gold is not enough.
    key(TownerDialog::kEnterKey);
    ASSERT_EQ(p.pageMode, kIdentifyListPage);
    ASSERT_EQ(p.listSize(), 1u);
    key(TownerDialog::kEnterKey);
    // The first Enter picks the item and this one says YES. Since Enter also leaves the message
    // page, finding that page after two presses shows that the gold is checked at YES and not when
    // the item is picked.
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(p.pageMode, kMessagePage);
    EXPECT_EQ(p.message, "YOU DO NOT HAVE ENOUGH GOLD");
    EXPECT_EQ(gold(), 99);
    EXPECT_FALSE(first->flags & ITM_BASE::kIdentified);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(p.pageMode, kIdentifyListPage);

    // NO returns to the list; exactly 100 gold identifies and leaves none.
    backpack().addGold(1);
    key(TownerDialog::kEnterKey);
    // Down moves from YES to NO, so the Enter that follows goes back without taking the 100 gold.
    key(keycode::Down);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(p.pageMode, kIdentifyListPage);
    EXPECT_FALSE(first->flags & ITM_BASE::kIdentified);
    key(TownerDialog::kEnterKey);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(p.pageMode, kResultPage);
    EXPECT_TRUE(first->flags & ITM_BASE::kIdentified);
    EXPECT_EQ(gold(), 0);

    // Nothing left: the prompt says so and the cursor is on BACK, which leads to the main page.
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(p.listSize(), 0u);
    EXPECT_EQ(dialog.cursor().index(), DialogPageBlock::kLeaveOption);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(p.pageMode, kMainPage);
}

TEST_F(TownServicesTest, TheEldersRowsShowEachItemsCategoryUnderItsNameIndented) {
    // Comes before the items are placed, because it empties the backpack. The amount pays for
    // exactly one identification.
    setGold(100);
    carrytest::Host host(Player::instance().inventory);  // a hero who meets every requirement
    // Scripted draws replace the random ones, so the ring comes out the same on each run.
    crt::ScriptedDraws draws({0, 0});
    auto ring = std::make_unique<MagicItem>(baseitem::kRing, ITM_BASE::kPlacedCarried, true, -1,
                                            affixid::kSpiders, affixid::kStrength, false);
    // Row 0 puts the ring ahead of the plain item, which goes into row 1; the list is expected in
    // that order.
    ASSERT_TRUE(backpack().place(std::move(ring), 0, 9));
    unidentified(1);  // an item of no category has no second line
    TownerDialog& dialog = talkTo(kElder);
    choose(dialog, 1);
    ASSERT_EQ(TownerDialog::page().pageMode, kIdentifyListPage);

    using Text = TownerDialog::ItemRowText;
    const DialogLayout& l = TownerDialog::layout();
    // Screen position of a list row's text, with drop as the extra distance downwards in pixels.
    const auto at = [&](std::int32_t row, std::int32_t drop) {
        return std::pair{dialog.originX() + l.listRows[row].x,
                         dialog.originY() + l.listRows[row].y + drop};
    };
    const auto [x0, y0] = at(0, 0);
    const auto [x1, y1] = at(1, 0);
    // Prices are aligned to the right, so their x is the row's right edge and not where the text
    // starts.
    const std::int32_t right = l.listRows[0].width;
    std::string plainName;
    (*TownerDialog::page().itemList)[1]->displayName(plainName);
    const auto same = [](const Text& a, const Text& b) {
        return std::tie(a.colour, a.x, a.y, a.text, a.rightAligned) ==
               std::tie(b.colour, b.x, b.y, b.text, b.rightAligned);
    };
    // Texts come row by row: name, price, then the category 16 px to the right and 12 px down. The
    // ring is still listed as plain RING, without its affixes, but its category already shows.
    std::vector<Text> want = {
        {3, x0, y0, "RING", false},
        {0, x0 + right, y0, "100", true},
        {3, x0 + 16, y0 + 12, "MAGIC ITEM", false},
        {0, x1, y1, plainName, false},
        {0, x1 + right, y1, "100", true},
    };
    std::vector<Text> got = dialog.itemRowTexts();
    // Has to stop on a wrong count, since the loop below reads got at each index of want.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(same(got[i], want[i])) << i;

    // Identified, the ring stands under THIS ITEM IS: on row 1, 28 px lower, without a price.
    key(TownerDialog::kEnterKey);
    key(TownerDialog::kEnterKey);
    ASSERT_EQ(TownerDialog::page().pageMode, kResultPage);
    const auto [xs, ys] = at(1, 28);
    want = {{3, xs, ys, "SPIDER'S RING OF STRENGTH", false},
            {3, xs + 16, ys + 12, "MAGIC ITEM", false}};
    got = dialog.itemRowTexts();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(same(got[i], want[i])) << i;

    // The confirmation and message pages draw no item row.
    key(TownerDialog::kEnterKey);
    // The Enter before this one went back to the list, where just the plain item is left; this one
    // picks it and opens the confirmation.
    key(TownerDialog::kEnterKey);
    ASSERT_EQ(TownerDialog::page().pageMode, kConfirmPage);
    EXPECT_TRUE(dialog.itemRowTexts().empty());
}

TEST_F(TownServicesTest, TheShopsSellModeSellsWhatTheHeroPointsAtAndStaysOn) {
    choose(talkTo(kBlacksmith), 1);
    ASSERT_EQ(panels->rightPanelId(), kInventoryPanel);
    std::unique_ptr<ITM_BASE> sword = itemOfKind(kSwordKind, 99);
    // Kept because the sale takes the item out of the backpack: afterwards it can be looked up by
    // id, but no longer through a pointer.
    const std::int32_t swordId = sword->entityId;
    ASSERT_TRUE(backpack().place(std::move(sword), 0, 0));
    ASSERT_TRUE(backpack().place(itemOfKind(kStaffKind), 0, 5));
    // Switches the mode on directly instead of through the shop's buttons. The shop passed along
    // is the smith's, so his store decides what is bought.
    ShopCursor::installed().setModeForItem(ShopCursor::kSell, &shop());

    pressBackpack(0, 0);
    EXPECT_EQ(backpack().registeredItem(swordId), nullptr);
    // The sword was made with a value of 99 and brings 24, a quarter of it with the fraction
    // dropped.
    EXPECT_EQ(gold(), 24);
    EXPECT_EQ(ShopCursor::installed().mode(), ShopCursor::kSell);

    // What the smith does not buy stays where it is.
    pressBackpack(0, 5);
    EXPECT_EQ(message(), "MERCHANT DOESN'T WANT THAT ITEM");
    EXPECT_NE(backpack().itemAt(0, 5), nullptr);
    EXPECT_EQ(ShopCursor::installed().mode(), ShopCursor::kSell);

    // A press on an empty cell ends the mode; a right press ends it too.
    pressBackpack(3, 3);
    EXPECT_EQ(ShopCursor::installed().mode(), ShopCursor::kNone);
    ShopCursor::installed().setModeForItem(ShopCursor::kSell, &shop());
    // Button 3 is the right one. It is pressed on the staff and not on an empty cell, so the
    // button itself is what ends the mode, and the staff stays.
    pressBackpack(0, 5, 3);
    EXPECT_EQ(ShopCursor::installed().mode(), ShopCursor::kNone);
    EXPECT_NE(backpack().itemAt(0, 5), nullptr);
}

// The limit is strict: gold equal to the cost is refused and left alone, while one piece more
// repairs the sword and leaves that one piece.
TEST_F(TownServicesTest, APaidRepairNeedsMoreGoldThanItsCost) {
    choose(talkTo(kBlacksmith), 1);
    std::unique_ptr<ITM_BASE> sword = itemOfKind(kSwordKind, 1000);
    ITM_BASE* raw = sword.get();
    ASSERT_TRUE(raw->flags & ITM_BASE::kHasDurability);
    // The sword is worn before the cost is asked for, since the cost depends on the missing
    // durability.
    raw->durability = 1;
    const std::int32_t cost = raw->repairCost();
    // A cost of 0 would leave nothing to refuse, and the first half of the test would check
    // nothing.
    ASSERT_GT(cost, 0);
    ASSERT_TRUE(backpack().place(std::move(sword), 0, 0));
    ShopCursor::installed().setModeForItem(ShopCursor::kPaidRepair, &shop());

    backpack().addGold(cost);
    pressBackpack(0, 0);
    EXPECT_EQ(message(), "YOU DO NOT HAVE ENOUGH GOLD");
    EXPECT_EQ(raw->durability, 1);
    EXPECT_EQ(gold(), cost);

    backpack().addGold(1);
    pressBackpack(0, 0);
    // Reading through the plain pointer is fine here: a repair changes the item where it lies, and
    // the backpack still owns it.
    EXPECT_EQ(raw->durability, raw->maxDurability);
    EXPECT_EQ(gold(), 1);
    EXPECT_EQ(ShopCursor::installed().mode(), ShopCursor::kPaidRepair);
}

}  // namespace
