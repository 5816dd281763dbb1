// The shop panel's drawing: backdrop and frame, the gold line, the tabs and action buttons from
// the frame sheet, and the stock of the current page with the hovered item's buy price.
#include <GL/glew.h>

#include <string>

#include "gfx/Color.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "gfx/WriteMask.h"
#include "hero/ItemGrid.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "panels/ShopPanel.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/CarriedItemIcon.h"
#include "ui/FrameTexturePieces.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

namespace ft = frametexture;
// The bound is inclusive: drawButtons switches the gold line's colour at exactly this amount.
constexpr std::int32_t kRichGold = 4000000;

// One label for armour, one for both weapon pages, one for the offer, one for the rest.
int labelOf(std::int32_t pageKind) {
    // The default takes kOtherPage and kConsumablesPage. It would also take kNoTab, so drawButtons
    // skips empty tabs before asking for a label.
    switch (pageKind) {
        case ShopPanel::kArmourPage:
            return 0;
        case ShopPanel::kWeaponPage:
        case ShopPanel::kMoreWeaponsPage:
            return 1;
        case ShopPanel::kOfferPage:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

// Repair all and recharge all show the icons of repair and recharge; their tooltips name the
// total cost.
std::int32_t ShopPanel::actionIcon(std::int32_t action) {
    // The default is meant for kSell but would also catch kNoAction; drawButtons leaves empty
    // slots out before it gets here.
    switch (action) {
        case ShopPanel::kRepair:
        case ShopPanel::kRepairAll:
            return 0;
        case ShopPanel::kRecharge:
        case ShopPanel::kRechargeAll:
            return 1;
        case ShopPanel::kBuy:
            return 2;
        default:
            return 3;
    }
}

// Later steps paint over earlier ones, so the backdrop comes first and the stock last. A backdrop
// picture that is not available is skipped and the rest is still drawn.
void ShopPanel::render(RenderContext* context) {
    if (Image* background = pictureOf(kBackgroundPicture)) {
        background->drawRegion(0, originX(), originY(), 0, 0, kDockWidth, kDockHeight, false);
    }
    drawFrame(originX(), pressedButton_ == kCloseButton);
    drawButtons(context);
    drawStock(context);
}

void ShopPanel::renderMask(RenderContext*) {
    writemask::alphaOnly();
    drawAlphaRect(originX(), originY(), kDockWidth, kDockHeight);
    drawFrame(originX(), pressedButton_ == kCloseButton);
    // The write mask is state that outlives this call, so it must be put back before returning or
    // whatever is drawn next would still be limited by it.
    writemask::all();
}

void ShopPanel::drawButtons(RenderContext* context) const {
    const std::int32_t ox = originX(), oy = originY();
    if (context) {
        const std::int32_t gold = Player::instance().inventory.backpack.goldTotal();
        // Worked values: -1 gives colour 2, 3999999 gives 0 and 4000000 gives 4.
        const TextColor colour = gold < 0 ? 2 : gold >= kRichGold ? 4 : 0;
        const Rect box = goldRect();
        // Centred across the box, five pixels above its middle row.
        context->drawText(colour, ox + box.x + box.width / 2, oy + box.y + box.height / 2 - 5,
                          "GOLD : " + std::to_string(gold), true);
    }
    Image* sheet = pictureOf(kButtonSheetPicture);
    if (!sheet) return;
    for (int t = 0; t < 4; ++t) {
        const std::int32_t kind = tabKinds_[static_cast<std::size_t>(t)];
        // An empty slot is passed over without closing the gap, because the slot index also picks
        // the button rectangle and is compared with currentTab_.
        if (kind == kNoTab) continue;
        const Rect r = buttonRect(t);
        const bool current = t == currentTab_;
        // Tabs in the background are dimmed to 65 percent. The colour is reset before the label,
        // so labels keep full brightness and the dimming does not leak into the next tab.
        if (!current) glColor4f(0.65f, 0.65f, 0.65f, 1.0f);
        const Rect piece = ft::shopTab(current);
        sheet->drawRegion(0, ox + r.x, oy + r.y, piece.x, piece.y, r.width, r.height, false);
        resetColor();
        const Rect label = ft::shopLabel(labelOf(kind));
        sheet->drawRegion(0, ox + r.x + (r.width - label.width) / 2, oy + r.y + 5, label.x, label.y,
                          label.width, label.height, false);
    }
    for (int b = 0; b < 4; ++b) {
        const std::int32_t action = actions_[static_cast<std::size_t>(b)];
        if (action == kNoAction) continue;
        // Slots count from 0 while buttonRect and pressedButton_ number the action buttons from 4,
        // so slot 2 is button 6.
        const Rect r = buttonRect(b + 4);
        const bool pressed = pressedButton_ == b + 4;
        const Rect icon = ft::shopIcon(actionIcon(action), pressed);
        sheet->drawRegion(0, ox + r.x, oy + r.y, icon.x, icon.y, icon.width, icon.height, false);
    }
}

void ShopPanel::drawStock(RenderContext* context) {
    // Emptied before the early return, so a panel without a page does not keep the ids of the
    // previous drawing.
    drawnItems_.clear();
    ItemGrid* page = currentPage();
    if (!page) return;
    GameHost* host = GameHost::current();
    CursorPort* icons = host ? host->cursor() : nullptr;
    // A cell is coded as 10 x row + column, so 37 means row 3, column 7. Values from 100 up are
    // action buttons and -1 is no hover; both leave this null.
    const ITM_BASE* hoveredItem =
        hovered_ >= 0 && hovered_ < 90 ? page->itemAt(hovered_ / 10, hovered_ % 10) : nullptr;
    const std::int32_t ox = originX(), oy = originY();
    if (context) context->loadColorMix(carriedicon::kGridColourMix, false);
    for (int r = 0; r < page->rows(); ++r) {
        for (int c = 0; c < page->columns(); ++c) {
            // Only the cell where an item starts yields it here, so an item covering several cells
            // is drawn and listed once.
            const ITM_BASE* item = page->itemStartingAt(r, c);
            if (!item) continue;
            drawnItems_.push_back(item->entityId);
            // The cell table holds 9 rows of 10, so a page must not exceed those dimensions.
            const Rect cell = cellRect(r, c);
            // As the backpack draws its items, so the hero sees at once what he could use.
            drawCarriedGridItem(
                context, icons, *item, ox + cell.x, oy + cell.y, item == hoveredItem,
                inventory().backpack.meetsRequirements(*item) && !itemBroken(*item));
        }
    }
    // Without a hovered item the shared popup state is left untouched.
    if (!hoveredItem) return;
    GridCell top;
    // The pointer may be over any cell of a large item, so the popup is anchored at the item's own
    // cell instead of the hovered one.
    if (!page->findItemCell(*hoveredItem, top)) return;
    const Rect cell = cellRect(top.row, top.column);
    ItemPopupState& popup = ItemPopupState::current();
    popup.item = hoveredItem;
    // Each cell counts 29 pixels, so an item 2 columns wide and 3 rows high gives an anchor of 58
    // by 87.
    popup.anchor = Rect{ox + cell.x, oy + cell.y, 29 * hoveredItem->footprintColumns(),
                        29 * hoveredItem->footprintRows()};
    popup.ownerPanelId = kShopPanel;
    // The shown price is capped: a store price of 1200000 appears as 1000000.
    popup.explicitPrice =
        std::min(ShopManager::instance().price(storeCode_, hoveredItem), kBuyPriceCap);
    popup.inShopPage = tabKinds_[static_cast<std::size_t>(currentTab_)] == kOfferPage;
}
