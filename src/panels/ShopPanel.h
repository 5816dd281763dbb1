// The shop (left dock): one page of a merchant's stock by tab, the hero's gold and the action
// buttons. Buying pays the store's recorded price; selling pays the item's value times the
// store's sell factor; sell, repair and recharge put the cursor into a mode that acts on the
// inventory panel's items through the panel's item transfer.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "panels/ShopCursor.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

class ItemGrid;
class PlayerInventory;

// Opens the shop panel bound to a store (the town person's kind); the trader's gamble page
// alone with offerPage. What the town dialogs call for their shop options.
void openShopPanel(std::int32_t store, bool offerPage);

class ShopPanel : public Panel, public ItemTransfer {
  public:
    // The page kind of a tab; each store maps the kinds it shows to its pages.
    enum PageKind : std::int32_t {
        kArmourPage = 0,
        kWeaponPage = 1,
        kMoreWeaponsPage = 2,
        kOfferPage = 3,
        kOtherPage = 4,
        kConsumablesPage = 5,
        kNoTab = 6,
    };
    enum Action : std::int32_t {
        kBuy = 0,
        kSell = 1,
        kRepair = 2,
        kRepairAll = 3,
        kRecharge = 4,
        kRechargeAll = 5,
        kNoAction = 6,
    };
    // Buttons 0 to 3 are the tabs, 4 to 7 the action buttons.
    static constexpr std::int32_t kFirstActionButton = 4;
    // pressedButton: an action button 4-7, or the close button.
    static constexpr std::int32_t kNoButton = -1;
    static constexpr std::int32_t kCloseButton = 9;
    // hovered: a stock cell 10 x row + column, or 100 + an action button's index.
    static constexpr std::int32_t kNoHover = -1;
    static constexpr std::int32_t kButtonHoverBase = 100;
    static constexpr std::int32_t kMessageMs = 2500;
    static constexpr std::int32_t kBuyPriceCap = 1000000;
    static constexpr std::int32_t kSellPriceCap = 50000;
    // Interface pictures: the frame sheet with the tab pieces, labels and icons; the backdrop.
    static constexpr int kButtonSheetPicture = 41;
    static constexpr int kBackgroundPicture = 42;
    // Item type sounds.
    static constexpr int kGoldSound = 23;
    static constexpr int kRepairSound = 0;
    static constexpr int kRechargeSound = 31;

    ShopPanel(std::int32_t screenX, std::int32_t originY);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    bool onMouseUp() override;
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    void onOpen() override;
    void onClose() override;
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionLeft(x, y); }

    // ---- the item transfer ----
    bool accepts(const ITM_BASE* item) override;
    bool buy(ITM_BASE* stockItem) override;
    bool sell(std::unique_ptr<ITM_BASE>& item) override;

    // Binds the panel to a store: tabs of the pages that hold items, the action buttons, the
    // price factors of the item popup.
    void setUp(std::int32_t store, std::int32_t offerFlag);
    // The store's page shown under a page kind; null for a pair the store does not show.
    static ItemGrid* pageGrid(std::int32_t store, std::int32_t pageKind);
    // The frame sheet's icon of an action button: 0 repair, 1 recharge, 2 buy, 3 sell.
    static std::int32_t actionIcon(std::int32_t action);
    // What a store pays for an item of the value.
    static std::int32_t sellPrice(std::int32_t value, std::int32_t store);
    void pressStockCell(int row, int column, const MouseEvent& event);

    // The rectangles, in panel coordinates.
    static Rect panelRect() { return {0, 0, kDockWidth, kDockHeight}; }
    static Rect buttonRect(int button);
    static Rect goldRect() { return {161, 311, 143, 23}; }
    static Rect cellRect(int row, int column) { return cells()[row * 10 + column]; }

    std::int32_t storeCode() const { return storeCode_; }
    std::int32_t offerFlag() const { return offerFlag_; }
    std::int32_t currentTab() const { return currentTab_; }
    std::int32_t pressedButton() const { return pressedButton_; }
    std::int32_t hovered() const { return hovered_; }
    std::int32_t tabKind(int tab) const { return tabKinds_[tab]; }
    std::int32_t action(int button) const { return actions_[button]; }
    // The page under the current tab, null without one.
    ItemGrid* currentPage() const;

  private:
    static const std::array<Rect, 90>& cells();
    static PlayerInventory& inventory();
    static void message(const char* text);
    void showActionTooltip() const;
    void payForAll(bool recharge);
    void drawButtons(RenderContext* context) const;
    void drawStock(RenderContext* context);

    std::vector<std::int32_t> drawnItems_;
    std::array<std::int32_t, 4> tabKinds_{kNoTab, kNoTab, kNoTab, kNoTab};
    std::array<std::int32_t, 4> actions_{kNoAction, kNoAction, kNoAction, kNoAction};
    std::int32_t currentTab_ = 0;
    std::int32_t pressedButton_ = kNoButton;
    std::int32_t storeCode_ = 12;
    std::int32_t offerFlag_ = 0;
    std::int32_t hovered_ = kNoHover;
};
