// The inventory panel's drawing: the class background, the frame, the weapon-set tabs, the
// backpack's items once each, the worn items, and the item popup of the hovered one.
#include <algorithm>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "gfx/WriteMask.h"
#include "hero/Player.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "panels/GridItemDrawing.h"
#include "panels/InventoryPanel.h"
#include "panels/ItemGridDrawing.h"
#include "panels/QuantityDialog.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/CarriedItemIcon.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

// Full white keeps the icon's own colours; alpha 155 of 255 leaves it about 61 percent opaque.
constexpr Color kTranslucentCopy = carriedicon::rgba(255, 255, 255, 155);

// Null when no game host is current, so callers must test the result before drawing through it.
CursorPort* cursorPort() {
    GameHost* host = GameHost::current();
    return host ? host->cursor() : nullptr;
}

// Keeps a bare pointer to the item, not a copy, in the popup state shared between panels. The
// pointer must not outlive the item, which is why render() clears it at the start of each drawing.
void notePopup(const ITM_BASE& item, const Rect& anchor) {
    ItemPopupState& popup = ItemPopupState::current();
    popup.item = &item;
    popup.anchor = anchor;
    popup.ownerPanelId = kInventoryPanel;
}

}  // namespace

// The popup is cleared first and set again only if the backpack or equipment pass meets the
// hovered item, so an item that has since moved or gone is not shown. Later steps paint over
// earlier ones: the quantity dialog comes last to lie on top.
void InventoryPanel::render(RenderContext* context) {
    loadPictures();
    ItemPopupState::current().item = nullptr;
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    if (background_) background_->draw(ox + kPanelRect.x, oy, false);
    drawFrame(ox + kPanelRect.x, closeHeld_);
    drawBeltPatches();
    const std::int32_t active = inventory().weaponSetSwapped ? 1 : 0;
    for (std::int32_t tab = 0; tab < 2; ++tab) {
        Image* picture = tab == active ? activeTabImage_ : tabImage_;
        if (picture) picture->draw(ox + tabRect(tab).x, oy + tabRect(tab).y, false);
    }
    drawBackpack(context);
    drawEquipment();
    if (quantityDialog_->isOpen()) quantityDialog_->render(context);
}

// Copies two strips of the background picture to another height in the same column: 450 - 320 =
// 130. The first covers rows 176 to 206 and the second rows 201 to 206, so the second must come
// later to replace the first one's bottom six rows.
void InventoryPanel::drawBeltPatches() {
    if (!background_) return;
    background_->drawRegion(0, originX() + 450, originY() + 176, 130, 74, 61, 31, false);
    background_->drawRegion(0, originX() + 450, originY() + 201, 130, 158, 61, 6, false);
}

void InventoryPanel::renderMask(RenderContext*) {
    // The mask may be asked for before the first render(), so the pictures are loaded here too.
    loadPictures();
    writemask::alphaOnly();
    if (background_) background_->draw(originX() + kPanelRect.x, originY(), false);
    drawFrame(originX() + kPanelRect.x, closeHeld_);
    // Colour writing has to be switched on again, or whatever is drawn next would reach only the
    // alpha channel.
    writemask::all();
}

void InventoryPanel::drawItem(const ITM_BASE& item, std::int32_t x, std::int32_t y, bool hovered) {
    griddrawing::drawItem(
        item, inventory().backpack.meetsRequirements(item) && !griddrawing::broken(item), x, y,
        hovered);
}

void InventoryPanel::drawBackpack(RenderContext* context) {
    if (context) context->loadColorMix(carriedicon::kGridColourMix, false);
    // Negative while the mouse is on an equipment place or on nothing; it is used only after the
    // check against kCellPlace below.
    const std::int32_t hover = hoveredPlace_ - kCellPlace;
    griddrawing::GridView view;
    view.grid = &inventory().backpack;
    view.cellRect = [](std::int32_t row, std::int32_t column) { return cellRect(row, column); };
    view.originX = originX();
    view.originY = originY();
    if (hoveredPlace_ >= kCellPlace) {
        // Undoes the cell numbering: hoveredPlace_ 123 gives hover 23, which is row 2, column 3.
        // The 10 has to match kBackpackColumns.
        view.hoveredRow = hover / 10;
        view.hoveredColumn = hover % 10;
    }
    view.ownerPanelId = kInventoryPanel;
    griddrawing::drawGrid(context, view);
}

void InventoryPanel::drawEquipment() {
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    const ITM_BASE* main = inventory().equipped(PlayerInventory::kMainHand);
    // Drawn before the loop, so an item really in the off-hand slot would cover the faded copy.
    // With that slot empty the loop skips it, and hovering the copy raises no popup.
    if (main && main->equipLocation() == itemdata::equip::kTwoHanded) {
        // The off hand shows the weapon that needs it, faded.
        const Rect& off = placeRect(PlayerInventory::kOffHand);
        griddrawing::fillBacking(Rect{ox + off.x, oy + off.y, off.width, off.height}, true);
        if (CursorPort* cursor = cursorPort()) {
            cursor->drawItemIcon(main->iconId(), ox + off.x, oy + off.y, false, kTranslucentCopy,
                                 carriedicon::kOpaqueWhite, -1);
        }
    }
    // The place number serves as equipment slot, rectangle index and hover value alike, so the
    // three numberings must stay in step.
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        const ITM_BASE* item = inventory().equipment[place].get();
        if (!item) continue;
        const Rect& r = placeRect(place);
        const bool usable =
            inventory().backpack.meetsRequirements(*item) && !griddrawing::broken(*item);
        griddrawing::fillBacking(Rect{ox + r.x, oy + r.y, r.width, r.height}, usable);
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        const std::int32_t width = item->footprintColumns();
        const std::int32_t height = item->footprintRows();
        // Smaller items are shifted inwards from the place's top-left corner. A hand item one
        // column wide and two rows high moves 14 right and 16 down; one of two columns by three
        // rows stays at the corner.
        if (place == PlayerInventory::kArmour && height == 2) dy = 9;
        if (place == PlayerInventory::kMainHand || place == PlayerInventory::kOffHand) {
            if (width == 1) dx = 14;
            if (height == 1) dy = 9;
            if (height == 2) dy = 16;
        }
        const bool hovered = hoveredPlace_ == place;
        drawItem(*item, ox + r.x + dx, oy + r.y + dy, hovered);
        // The popup is anchored to the whole place, not to the shifted icon.
        if (hovered) notePopup(*item, Rect{ox + r.x, oy + r.y, r.width, r.height});
    }
}
