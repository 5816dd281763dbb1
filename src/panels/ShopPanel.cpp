// The shop panel's binding to a store, its input, and the buying and selling arithmetic.
#include "panels/ShopPanel.h"

#include <algorithm>
#include <string>

#include "audio/SoundSet.h"
#include "common/Log.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "ui/ItemPopup.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

// Binds one panel to whichever store is opened and trades its stock for the hero's gold. setUp
// chooses the tabs, actions and price factors of the store and runs again after each trade,
// because a page may have emptied or filled. Tabs switch on the press, whereas action buttons act
// on release and put the shop cursor into a mode with this panel as its transfer. Purchases and
// sales, whether from a stock cell or through that transfer, end in buy() and sell(), which check
// everything that can refuse the trade before they move the item.
constexpr std::int32_t kStockCellPixels = 28;

// Each tab's page kind and the store page it shows; -1: no tab there.
struct TabPage {
    // The kind names what a tab offers, while the page is the store's own number for it. The two
    // differ between stores: the weapon page is 1 at the smith, 0 at the witch and 2 at the
    // trader.
    std::int32_t kind;
    int page;
};
using StoreTabs = std::array<TabPage, 4>;
constexpr TabPage kNone{ShopPanel::kNoTab, -1};

// The position in a table is the tab button, 0 to 3 from the left, so kNone entries keep the later
// tabs in place. The offer flag matters to the trader alone: with it he shows just his page 0,
// without it pages 1 to 3. An unknown store gives null.
const StoreTabs* tabsOf(std::int32_t store, std::int32_t offerFlag) {
    using P = ShopPanel;
    static const StoreTabs kSmith{
        {{P::kArmourPage, 0}, {P::kWeaponPage, 1}, {P::kMoreWeaponsPage, 2}, {P::kOtherPage, 3}}};
    static const StoreTabs kHealer{{kNone, kNone, {P::kConsumablesPage, 1}, {P::kOtherPage, 0}}};
    static const StoreTabs kBoy{
        {{P::kArmourPage, 0}, {P::kWeaponPage, 1}, kNone, {P::kOtherPage, 2}}};
    static const StoreTabs kWitch{
        {kNone, {P::kWeaponPage, 0}, {P::kConsumablesPage, 2}, {P::kOtherPage, 1}}};
    static const StoreTabs kTrader{
        {{P::kArmourPage, 1}, {P::kWeaponPage, 2}, kNone, {P::kOtherPage, 3}}};
    static const StoreTabs kOffer{{{P::kOfferPage, 0}, kNone, kNone, kNone}};
    switch (store) {
        case kBlacksmithStore:
            return &kSmith;
        case kHealerStore:
            return &kHealer;
        case kBoyStore:
            return &kBoy;
        case kWitchStore:
            return &kWitch;
        case kTraderStore:
            return offerFlag == 1 ? &kOffer : &kTrader;
        default:
            return nullptr;
    }
}

double buyFactorOf(std::int32_t store) {
    return store == kBoyStore ? 2.5 : store == kTraderStore ? 1.5 : 1.0;
}

// The share of an item's value the store pays: for a value of 1000 the healer, the boy and the
// trader give 100, the other stores 250.
double sellFactorOf(std::int32_t store) {
    return store == kHealerStore || store == kBoyStore || store == kTraderStore ? 0.1 : 0.25;
}

// The shop's trades in the game's log: what changed hands and the hero's gold after.
void logTrade(const char* verb, std::int32_t store, const ITM_BASE& item, std::int32_t price,
              std::int32_t gold) {
    // Leaves before the name is built, so a closed log costs nothing.
    if (!Log::isOpen()) return;
    std::string name;
    item.displayName(name);
    Log::writeLine("SHOP: store " + std::to_string(store) + " " + verb + " " + name + " for " +
                   std::to_string(price) + " gold; the hero has " + std::to_string(gold) + ".");
}

// The right and bottom edges are outside: a rectangle at x = 11 and 73 wide covers 11 to 83.
bool inside(const Rect& r, std::int32_t x, std::int32_t y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

void openShopPanel(std::int32_t store, bool offerPage) {
    // The leading 2 tells activate() that a store and an offer flag follow; it needs all three
    // values before it calls setUp.
    const std::int32_t args[] = {2, store, offerPage ? 1 : 0};
    PanelManager::instance().togglePanel(kShopPanel, args, 3);
}

ShopPanel::ShopPanel(std::int32_t screenX, std::int32_t originY) : Panel(kShopPanel) {
    setPositionLeft(screenX, originY);
}

const std::array<Rect, 90>& ShopPanel::cells() {
    static const std::array<Rect, 90> table = [] {
        std::array<Rect, 90> out{};
        for (int r = 0; r < 9; ++r) {
            // Cells are 30 wide but 29 apart, so neighbours share one line of pixels. Row 2,
            // column 3 is entry 23, at x = 13 + 87 = 100 and y = 43 + 58 = 101.
            for (int c = 0; c < 10; ++c) out[r * 10 + c] = Rect{13 + 29 * c, 43 + 29 * r, 30, 30};
        }
        return out;
    }();
    return table;
}

// Relative to the panel: 0 to 3 are the tabs along the top, 4 to 7 the action buttons at the
// bottom. The index is not checked.
Rect ShopPanel::buttonRect(int button) {
    static const Rect kButtons[8] = {{11, 17, 73, 24},  {85, 17, 73, 24},  {159, 17, 73, 24},
                                     {233, 17, 72, 24}, {11, 307, 33, 32}, {47, 307, 33, 32},
                                     {83, 307, 33, 32}, {119, 307, 33, 32}};
    return kButtons[button];
}

PlayerInventory& ShopPanel::inventory() {
    return Player::instance().inventory;
}

void ShopPanel::message(const char* text) {
    PanelManager::instance().showMessage(text, kMessageMs, 0);
}

// Both offer flags are tried because the trader's offer page stands in a table of its own. For the
// other stores the second pass reads the same table again. The result is null for an unknown
// store, for a kind the store lacks and for kNoTab.
ItemGrid* ShopPanel::pageGrid(std::int32_t store, std::int32_t pageKind) {
    for (std::int32_t offer : {0, 1}) {
        const StoreTabs* tabs = tabsOf(store, offer);
        if (!tabs) return nullptr;
        for (const TabPage& tab : *tabs) {
            if (tab.kind == pageKind && tab.kind != kNoTab) {
                return ShopManager::instance().page(store, tab.page);
            }
        }
    }
    return nullptr;
}

// Null when the current tab has no page, as happens when all of the store's pages are empty;
// callers must check.
ItemGrid* ShopPanel::currentPage() const {
    return pageGrid(storeCode_, tabKinds_[static_cast<std::size_t>(currentTab_)]);
}

// The fraction is cut off, not rounded: a value of 19 at 0.25 is 4.75 and pays 4, and a value of 3
// pays nothing. The cap comes last.
std::int32_t ShopPanel::sellPrice(std::int32_t value, std::int32_t store) {
    const auto price = static_cast<std::int32_t>(value * sellFactorOf(store));
    return std::min(price, kSellPriceCap);
}

// Rebuilds everything from the store and the flag, so it can be called at any time. An unknown
// store ends with no tabs and no actions, since both arrays are cleared first.
void ShopPanel::setUp(std::int32_t store, std::int32_t offerFlag) {
    storeCode_ = store;
    offerFlag_ = offerFlag;
    ShopManager::instance().activeStore = store;
    tabKinds_.fill(kNoTab);
    actions_.fill(kNoAction);

    ShopPrices& prices = ShopPrices::current();
    prices.buyFactor = buyFactorOf(store);
    prices.sellFactor = sellFactorOf(store);
    prices.buyCap = kBuyPriceCap;
    prices.sellCap = kSellPriceCap;

    const StoreTabs* tabs = tabsOf(store, offerFlag);
    if (!tabs) return;
    for (std::size_t i = 0; i < tabs->size(); ++i) {
        const TabPage& tab = (*tabs)[i];
        if (tab.kind == kNoTab) continue;
        const ItemGrid* page = ShopManager::instance().page(store, tab.page);
        // An empty page gets no tab, so the tabs have to be worked out again whenever stock
        // changes.
        if (page && !page->empty()) tabKinds_[i] = tab.kind;
    }
    actions_[0] = kBuy;
    actions_[1] = kSell;
    if (store == kBlacksmithStore) {
        actions_[2] = kRepair;
        actions_[3] = kRepairAll;
    } else if (store == kWitchStore) {
        actions_[2] = kRecharge;
        actions_[3] = kRechargeAll;
    }
    // Keeps the hero on the same tab after a trade. Only if its page has emptied does the first
    // tab with stock take over; if none has any, the index stays and currentPage() gives null.
    if (tabKinds_[static_cast<std::size_t>(currentTab_)] != kNoTab) return;
    for (std::int32_t t = 0; t < 4; ++t) {
        if (tabKinds_[static_cast<std::size_t>(t)] != kNoTab) {
            currentTab_ = t;
            return;
        }
    }
}

bool ShopPanel::activate(const std::int32_t* args, std::int32_t count) {
    if (count == 0 || !args) return false;
    if (args[0] == 0) {
        playInterfaceSound(65);
        // The press is only remembered here; onMouseUp closes the panel.
        pressedButton_ = kCloseButton;
        return true;
    }
    if (args[0] == 2 && count > 2) {
        setUp(args[1], args[2]);
        return true;
    }
    return false;
}

void ShopPanel::onOpen() {
    pressedButton_ = kNoButton;
    hovered_ = kNoHover;
    currentTab_ = 0;
    ItemPopupState::current().shopOpen = true;
}

void ShopPanel::onClose() {
    ShopCursor& cursor = ShopCursor::installed();
    // A shop mode points back at this panel as its transfer, so it must not outlive the visit.
    // Modes outside the shop's range are left alone.
    if (cursor.inShopMode()) cursor.cancel();
    ItemPopupState::current().shopOpen = false;
}

bool ShopPanel::onMouseDown(const MouseEvent& event) {
    const bool inPanel = inside(panelRect(), event.x, event.y);
    ShopCursor& cursor = ShopCursor::installed();
    // Comes before everything else: a right press with a mode on only ends the mode, wherever it
    // lands, and buys nothing.
    if (event.button == kRightButton && cursor.mode() != ShopCursor::kNone) {
        cursor.cancel();
        return inPanel;
    }
    PanelManager* panels = PanelManager::existing();
    if (panels && !panels->panelsEnabled) return false;

    // A held item presses with the centre of its top-left cell.
    std::int32_t hx = event.x, hy = event.y;
    if (const ITM_BASE* held = inventory().cursorItem.get()) {
        // For a held item of 2 columns and 3 rows the point moves by 14 - 28 = -14 across and 14 -
        // 42 = -28 down. A single-cell item does not move it.
        hx += kStockCellPixels / 2 - kStockCellPixels / 2 * held->footprintColumns();
        hy += kStockCellPixels / 2 - kStockCellPixels / 2 * held->footprintRows();
    }
    for (int b = 0; b < 8; ++b) {
        if (!inside(buttonRect(b), hx, hy)) continue;
        if (b < kFirstActionButton && tabKinds_[static_cast<std::size_t>(b)] != kNoTab) {
            currentTab_ = b;
            playInterfaceSound(65);
        } else if (b >= kFirstActionButton &&
                   actions_[static_cast<std::size_t>(b - kFirstActionButton)] != kNoAction) {
            pressedButton_ = b;
            playInterfaceSound(65);
        }
        // A button without a tab or an action still takes the press, but nothing changes.
        return true;
    }
    for (int r = 0; r < ShopManager::kPageRows; ++r) {
        for (int c = 0; c < ShopManager::kPageColumns; ++c) {
            if (!inside(cellRect(r, c), hx, hy)) continue;
            pressStockCell(r, c, event);
            return true;
        }
    }
    return inPanel;
}

void ShopPanel::pressStockCell(int row, int column, const MouseEvent& event) {
    ItemGrid* page = currentPage();
    if (!page) return;
    ShopCursor& cursor = ShopCursor::installed();
    const bool buyMode = cursor.mode() == ShopCursor::kBuy;
    // Pressing stock outside buy mode ends whatever mode was on, so a sale or repair mode does not
    // linger.
    if (!buyMode) cursor.cancel();
    ITM_BASE* item = page->itemAt(row, column);
    if (buyMode && item) buy(item);
    // A right press buys too; in buy mode it is a second try of the same purchase.
    if (event.button == kRightButton && item) buy(page->itemAt(row, column));
    if (event.button != kLeftButton) return;
    PlayerInventory& carried = inventory();
    if (!carried.cursorItem) return;  // stock items are never picked up
    if (!accepts(carried.cursorItem.get())) {
        message("MERCHANT DOESN'T WANT THAT ITEM");
        return;
    }
    // The cursor's own pointer is passed, which sell() recognises by its address. The cursor is
    // released only when the sale went through; otherwise the item stays in hand.
    if (sell(carried.cursorItem)) carried.releaseCursorItem();
}

bool ShopPanel::onMouseUp() {
    const std::int32_t button = pressedButton_;
    // Forgotten before acting, so that one press acts at most once. No position is given here, so
    // the button acts wherever the mouse was let go.
    pressedButton_ = kNoButton;
    if (button == kCloseButton) {
        PanelManager::instance().togglePanel(kShopPanel);
        return true;
    }
    if (button < kFirstActionButton || button > 7) return false;
    // Indexed by the action code, in the same order as kLabels in showActionTooltip; a new action
    // has to be added to both. The kNone entries stand for the two pay-for-all actions, which act
    // at once and set no mode.
    static const std::int32_t kModes[] = {ShopCursor::kBuy,          ShopCursor::kSell,
                                          ShopCursor::kPaidRepair,   ShopCursor::kNone,
                                          ShopCursor::kPaidRecharge, ShopCursor::kNone};
    const std::int32_t action = actions_[static_cast<std::size_t>(button - kFirstActionButton)];
    if (action == kRepairAll || action == kRechargeAll) {
        payForAll(action == kRechargeAll);
    } else if (action != kNoAction) {
        ShopCursor::installed().setModeForItem(kModes[action], this);
    }
    return true;
}

void ShopPanel::payForAll(bool recharge) {
    ItemGrid& backpack = inventory().backpack;
    const std::int32_t cost = recharge ? backpack.rechargeCost() : backpack.repairCost();
    // Nothing to mend or recharge: no gold is taken and no sound is played.
    if (cost <= 0) return;
    if (backpack.goldTotal() <= cost) {
        message("YOU DO NOT HAVE ENOUGH GOLD");
        return;
    }
    backpack.takeGold(cost);
    if (recharge) {
        backpack.rechargeAll();
    } else {
        backpack.repairAll();
    }
    sounds().playItemTypeSound(recharge ? kRechargeSound : kRepairSound);
    sounds().playItemTypeSound(kGoldSound);
}

bool ShopPanel::accepts(const ITM_BASE* item) {
    return ShopManager::instance().storeWants(item, storeCode_);
}

bool ShopPanel::buy(ITM_BASE* stockItem) {
    ItemGrid* page = currentPage();
    if (!stockItem || !page) return false;
    ShopManager& shops = ShopManager::instance();
    PlayerInventory& carried = inventory();
    ItemGrid& backpack = carried.backpack;
    const std::int32_t price = shops.price(storeCode_, stockItem);
    if (backpack.goldTotal() < price) {
        message("YOU DO NOT HAVE ENOUGH GOLD");
        return false;
    }
    if (!carried.canTakeItem(stockItem)) {
        message("YOU DO NOT HAVE ENOUGH ROOM");
        return false;
    }
    GridCell stockCell;
    // The item must lie on the page shown now, since that is the page it will be taken from.
    if (!page->findItemCell(*stockItem, stockCell)) {
        message("INTERNAL SHOP ERROR");
        return false;
    }
    // Where the item goes is settled before anything changes hands, so that a purchase either
    // moves both the gold and the item or neither.
    const std::int32_t location = stockItem->equipLocation();
    // Stacking comes first and counts only if the whole amount fits into the backpack's stacks.
    // Otherwise a potion or scroll, location 1 or 2, tries the belt, and only what neither takes
    // needs a free spot in the backpack.
    const bool stacks =
        (stockItem->flags & ITM_BASE::kStackable) &&
        backpack.canAddStackable(location, stockItem->stackCode(),
                                 ItemGrid::stackLimitOf(*stockItem), stockItem->spellOrAmount);
    const int pocket =
        !stacks && (location == 1 || location == 2) ? carried.findBeltSlot(*stockItem) : -1;
    GridCell spot;
    if (!stacks && pocket < 0 && !backpack.findFreeSpot(*stockItem, spot)) {
        message("INTERNAL SHOP ERROR");
        return false;
    }

    // From here on nothing refuses the purchase. The pointer now owns the item, and the store and
    // the log are told while it still holds it, because each of the three placements below may
    // empty it.
    std::unique_ptr<ITM_BASE> item = page->removeItem(stockItem);
    shops.onItemBought(item.get(), storeCode_);
    backpack.takeGold(price);
    item->setCarried();
    logTrade("sells", storeCode_, *item, price, backpack.goldTotal());
    if (stacks) {
        backpack.pourIntoStacks(item);  // a poured-away item is deleted with the pointer
    } else if (pocket >= 0) {
        carried.putInBelt(pocket, std::move(item));
    } else {
        backpack.placeItem(item, spot);
    }
    setUp(storeCode_, offerFlag_);
    sounds().playItemTypeSound(kGoldSound);
    return true;
}

bool ShopPanel::sell(std::unique_ptr<ITM_BASE>& item) {
    if (!item) return false;
    PlayerInventory& carried = inventory();
    ItemGrid& backpack = carried.backpack;
    const std::int32_t price = sellPrice(item->value(), storeCode_);
    // The room for the gold is checked before the item leaves the hero, while the sale can still
    // be refused without undoing anything.
    if (!backpack.canAddStackable(ItemGrid::kGoldLocation, 0, ItemGrid::kGoldStackLimit, price)) {
        message("YOU DO NOT HAVE ENOUGH ROOM");
        // An item taken out of the inventory for the sale comes back to the hero's hand.
        if (&item != &carried.cursorItem && !carried.cursorItem) {
            carried.holdOnCursor(std::move(item));
        }
        return false;
    }
    // The store may delete what it has no room for: named before it goes.
    logTrade("buys", storeCode_, *item, price, backpack.goldTotal() + price);
    ShopManager::instance().sellItem(price, storeCode_, std::move(item));
    backpack.addGold(price);
    sounds().playItemTypeSound(kGoldSound);
    setUp(storeCode_, offerFlag_);
    return true;
}

bool ShopPanel::onMouseMove(const MouseEvent& event) {
    for (int b = kFirstActionButton; b < 8; ++b) {
        if (actions_[static_cast<std::size_t>(b - kFirstActionButton)] == kNoAction) continue;
        if (!inside(buttonRect(b), event.x, event.y)) continue;
        // One number serves both kinds of hover: a button is stored above kButtonHoverBase, a
        // stock cell as row * 10 + column, so row 2, column 3 is 23.
        hovered_ = kButtonHoverBase + b;
        showActionTooltip();
        return true;
    }
    hovered_ = kNoHover;
    if (ItemGrid* page = currentPage()) {
        // Where two rows overlap the lower one wins.
        for (int r = ShopManager::kPageRows - 1; r >= 0; --r) {
            for (int c = 0; c < ShopManager::kPageColumns; ++c) {
                if (!inside(cellRect(r, c), event.x, event.y)) continue;
                hovered_ = r * 10 + c;
                if (page->itemAt(r, c)) return true;
                // Ends the outer loop along with the inner one: r falls to -2 at its next step.
                // The empty cell stays marked as hovered.
                r = -1;
                break;
            }
        }
    }
    return inside(panelRect(), event.x, event.y);
}

// Works from hovered_, which must already name a button that has an action; onMouseMove sees to
// both before it calls.
void ShopPanel::showActionTooltip() const {
    const int button = hovered_ - kButtonHoverBase;
    const std::int32_t action = actions_[static_cast<std::size_t>(button - kFirstActionButton)];
    static const char* const kLabels[] = {"BUY",      "SELL",
                                          "REPAIR",   "REPAIR ALL EQUIPMENT : ",
                                          "RECHARGE", "RECHARGE ALL EQUIPMENT : "};
    char colour = '0';
    std::string text;
    if (action == kRepairAll || action == kRechargeAll) {
        ItemGrid& backpack = inventory().backpack;
        const std::int32_t cost =
            action == kRepairAll ? backpack.repairCost() : backpack.rechargeCost();
        text = std::to_string(cost);
        // With 100 gold and a cost of 120 the line starts with [2] instead of [0]. Only the two
        // actions for all equipment show a cost.
        if (backpack.goldTotal() < cost) colour = '2';
    }
    Tooltip& tooltip = Tooltip::global();
    tooltip.clear();
    tooltip.addLine(std::string("[") + colour + "]" + kLabels[action] + text);
    Rect anchor = buttonRect(button);
    // Button rectangles are relative to the panel, so the anchor is moved by the panel's origin.
    anchor.x += originX();
    anchor.y += originY();
    tooltip.setAnchor(anchor);
}
