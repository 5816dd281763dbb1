// The inventory panel's drawing: the class background, the frame, the weapon-set tabs, the
// backpack's items once each, the worn items, and the item popup of the hovered one.
#include <GL/glew.h>

#include <algorithm>
#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "panels/InventoryPanel.h"
#include "panels/QuantityDialog.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/CarriedItemIcon.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

constexpr Color rgba(float r, float g, float b, float a) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
constexpr Color kUsableBackground = rgba(19, 19, 174, 30);
constexpr Color kUnusableBackground = rgba(174, 19, 19, 30);
constexpr Color kTranslucentCopy = rgba(255, 255, 255, 155);
constexpr Color kOpaqueWhite = rgba(255, 255, 255, 255);
// The colour-mix table of the backpack.
constexpr int kBackpackColourMix = 109;
constexpr int kCellPixels = 30;

// n cells share n - 1 edge pixels.
std::int32_t spanPixels(std::int32_t cells) {
    return kCellPixels * cells - (cells - 1);
}

CursorPort* cursorPort() {
    GameHost* host = GameHost::current();
    return host ? host->cursor() : nullptr;
}

void fill(const Rect& r, const Color& colour) {
    applyColor(colour);
    drawFilledRect(r.x, r.y, r.width, r.height);
    applyColor(kOpaqueWhite);
}

void notePopup(const ITM_BASE& item, const Rect& anchor) {
    ItemPopupState& popup = ItemPopupState::current();
    popup.item = &item;
    popup.anchor = anchor;
    popup.ownerPanelId = kInventoryPanel;
}

}  // namespace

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

void InventoryPanel::drawBeltPatches() {
    if (!background_) return;
    background_->drawRegion(0, originX() + 450, originY() + 176, 130, 74, 61, 31, false);
    background_->drawRegion(0, originX() + 450, originY() + 201, 130, 158, 61, 6, false);
}

void InventoryPanel::renderMask(RenderContext*) {
    loadPictures();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    if (background_) background_->draw(originX() + kPanelRect.x, originY(), false);
    drawFrame(originX() + kPanelRect.x, closeHeld_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void InventoryPanel::drawItem(const ITM_BASE& item, std::int32_t x, std::int32_t y, bool hovered) {
    CursorPort* cursor = cursorPort();
    if (!cursor) return;
    drawCarriedItemIcon(*cursor, item, x, y, hovered,
                        inventory().backpack.meetsRequirements(item) && !itemBroken(item));
}

void InventoryPanel::drawBackpack(RenderContext* context) {
    drawnItems_.clear();
    if (context) context->loadColorMix(kBackpackColourMix, false);
    const ItemGrid& backpack = inventory().backpack;
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    for (std::int32_t row = 0; row < kBackpackRows; ++row) {
        for (std::int32_t column = 0; column < kBackpackColumns; ++column) {
            const ITM_BASE* item = backpack.itemAt(row, column);
            if (!item) continue;
            if (std::find(drawnItems_.begin(), drawnItems_.end(), item->entityId) !=
                drawnItems_.end()) {
                continue;
            }
            drawnItems_.push_back(item->entityId);
            // Row by row, the first cell met is the item's top-left one.
            const Rect cell = cellRect(row, column);
            const std::int32_t width = item->footprintColumns();
            const std::int32_t height = item->footprintRows();
            const bool usable = backpack.meetsRequirements(*item) && !itemBroken(*item);
            fill(Rect{ox + cell.x, oy + cell.y, spanPixels(width), spanPixels(height)},
                 usable ? kUsableBackground : kUnusableBackground);
            const std::int32_t hover = hoveredPlace_ - kCellPlace;
            const bool hovered = hoveredPlace_ >= kCellPlace && hover / 10 >= row &&
                                 hover / 10 < row + height && hover % 10 >= column &&
                                 hover % 10 < column + width;
            drawItem(*item, ox + cell.x, oy + cell.y, hovered);
            const std::int32_t count =
                (item->flags & ITM_BASE::kStackable) ? item->spellOrAmount : 0;
            if (count > 1 && context) {
                char text[16];
                std::snprintf(text, sizeof text, "%i", count);
                const std::int32_t right = ox + cell.x + spanPixels(width) - 2;
                context->drawText(static_cast<TextColor>(0), right - Font::textWidth(text, 0),
                                  oy + cell.y + kCellPixels * height - 12, text, false);
            }
            if (hovered) {
                notePopup(*item, Rect{ox + cell.x, oy + cell.y, kCellPixels * width,
                                      kCellPixels * height});
            }
        }
    }
}

void InventoryPanel::drawEquipment() {
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    const ITM_BASE* main = inventory().equipped(PlayerInventory::kMainHand);
    if (main && main->equipLocation() == itemdata::equip::kTwoHanded) {
        // The off hand shows the weapon that needs it, faded.
        const Rect& off = placeRect(PlayerInventory::kOffHand);
        fill(Rect{ox + off.x, oy + off.y, off.width, off.height}, kUsableBackground);
        if (CursorPort* cursor = cursorPort()) {
            cursor->drawItemIcon(main->iconId(), ox + off.x, oy + off.y, false, kTranslucentCopy,
                                 kOpaqueWhite, -1);
        }
    }
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        const ITM_BASE* item = inventory().equipment[place].get();
        if (!item) continue;
        const Rect& r = placeRect(place);
        const bool usable = inventory().backpack.meetsRequirements(*item) && !itemBroken(*item);
        fill(Rect{ox + r.x, oy + r.y, r.width, r.height},
             usable ? kUsableBackground : kUnusableBackground);
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        const std::int32_t width = item->footprintColumns();
        const std::int32_t height = item->footprintRows();
        if (place == PlayerInventory::kArmour && height == 2) dy = 9;
        if (place == PlayerInventory::kMainHand || place == PlayerInventory::kOffHand) {
            if (width == 1) dx = 14;
            if (height == 1) dy = 9;
            if (height == 2) dy = 16;
        }
        const bool hovered = hoveredPlace_ == place;
        drawItem(*item, ox + r.x + dx, oy + r.y + dy, hovered);
        if (hovered) notePopup(*item, Rect{ox + r.x, oy + r.y, r.width, r.height});
    }
}
