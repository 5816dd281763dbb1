// The items of a grid as the inventory and crafting panels draw them.
#include "panels/ItemGridDrawing.h"

#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/RenderContext.h"
#include "hero/ItemGrid.h"
#include "items/ItemBase.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/PanelPopups.h"

namespace {

constexpr Color gridRgba(float r, float g, float b, float a) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
constexpr Color kUsableBacking = gridRgba(19, 19, 174, 30);
constexpr Color kUnusableBacking = gridRgba(174, 19, 19, 30);
constexpr Color kSpecialOutline = gridRgba(121, 127, 160, 150);
constexpr Color kPlainOutline = gridRgba(193, 179, 131, 130);
constexpr Color kUnusableIconTint = gridRgba(255, 0, 0, 255);
constexpr Color kUnusableOutline = gridRgba(255, 0, 0, 100);
constexpr Color kOpaqueIcon = gridRgba(255, 255, 255, 255);
// The colour-mix table of an unusable icon.
constexpr int kUnusableColourMix = 144;

}  // namespace

std::int32_t griddrawing::spanPixels(std::int32_t cells) {
    return kCellPixels * cells - (cells - 1);
}

bool griddrawing::broken(const ITM_BASE& item) {
    return (item.flags & ITM_BASE::kHasDurability) && item.durability == 0 &&
           item.durability < item.maxDurability;
}

void griddrawing::fillBacking(const Rect& r, bool usable) {
    applyColor(usable ? kUsableBacking : kUnusableBacking);
    drawFilledRect(r.x, r.y, r.width, r.height);
    applyColor(kOpaqueIcon);
}

void griddrawing::drawItem(const ITM_BASE& item, bool usable, std::int32_t x, std::int32_t y,
                           bool hovered) {
    GameHost* host = GameHost::current();
    CursorPort* cursor = host ? host->cursor() : nullptr;
    if (!cursor) return;
    if (usable) {
        const bool special =
            item.flags & (ITM_BASE::kUnique | ITM_BASE::kRare | ITM_BASE::kMagic | ITM_BASE::kSet);
        cursor->drawItemIcon(item.iconId(), x, y, hovered, kOpaqueIcon,
                             special ? kSpecialOutline : kPlainOutline, item.colourVariantId());
    } else {
        cursor->drawItemIcon(item.iconId(), x, y, true, kUnusableIconTint, kUnusableOutline,
                             kUnusableColourMix);
    }
}

void griddrawing::drawGrid(RenderContext* context, const GridView& view) {
    const ItemGrid& grid = *view.grid;
    for (std::int32_t row = 0; row < grid.rows(); ++row) {
        for (std::int32_t column = 0; column < grid.columns(); ++column) {
            const ITM_BASE* item = grid.itemStartingAt(row, column);
            if (!item) continue;
            const Rect cell = view.cellRect(row, column);
            const std::int32_t x = view.originX + cell.x;
            const std::int32_t y = view.originY + cell.y;
            const std::int32_t width = item->footprintColumns();
            const std::int32_t height = item->footprintRows();
            const bool usable = grid.meetsRequirements(*item) && !broken(*item);
            fillBacking(Rect{x, y, spanPixels(width), spanPixels(height)}, usable);
            const bool hovered = view.hoveredRow >= row && view.hoveredRow < row + height &&
                                 view.hoveredColumn >= column &&
                                 view.hoveredColumn < column + width;
            drawItem(*item, usable, x, y, hovered);
            const std::int32_t count =
                (item->flags & ITM_BASE::kStackable) ? item->spellOrAmount : 0;
            if (count > 1 && context) {
                char text[16];
                std::snprintf(text, sizeof text, "%i", count);
                const std::int32_t right = x + spanPixels(width) - 2;
                context->drawText(static_cast<TextColor>(0), right - Font::textWidth(text, 0),
                                  y + kCellPixels * height - 12, text, false);
            }
            if (hovered) {
                ItemPopupState& popup = ItemPopupState::current();
                popup.item = item;
                popup.anchor = Rect{x, y, kCellPixels * width, kCellPixels * height};
                popup.ownerPanelId = view.ownerPanelId;
            }
        }
    }
}
