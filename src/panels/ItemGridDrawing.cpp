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
#include "ui/CarriedItemIcon.h"
#include "ui/PanelPopups.h"

std::int32_t griddrawing::spanPixels(std::int32_t cells) {
    return carriedicon::gridSpan(cells);
}

bool griddrawing::broken(const ITM_BASE& item) {
    return itemBroken(item);
}

// The drawing colour stays in force after the rectangle, so it is set back to opaque white;
// otherwise the icon drawn next could take on the backing's tint.
void griddrawing::fillBacking(const Rect& r, bool usable) {
    applyColor(usable ? carriedicon::kUsableBackground : carriedicon::kUnusableBackground);
    drawFilledRect(r.x, r.y, r.width, r.height);
    applyColor(carriedicon::kOpaqueWhite);
}

namespace {

CursorPort* gridCursor() {
    GameHost* host = GameHost::current();
    return host ? host->cursor() : nullptr;
}

}  // namespace

// Without a cursor port nothing is drawn, since the icons come from the cursor's pictures.
void griddrawing::drawItem(const ITM_BASE& item, bool usable, std::int32_t x, std::int32_t y,
                           bool hovered) {
    if (CursorPort* cursor = gridCursor())
        drawCarriedItemIcon(*cursor, item, x, y, hovered, usable);
}

// The view must carry a grid, which is used unchecked, and a cellRect function, which is called
// for each item found. The popup state is only ever set here, so the caller has to clear it
// beforehand.
void griddrawing::drawGrid(RenderContext* context, const GridView& view) {
    const ItemGrid& grid = *view.grid;
    for (std::int32_t row = 0; row < grid.rows(); ++row) {
        for (std::int32_t column = 0; column < grid.columns(); ++column) {
            // Answers only at an item's top-left cell, so an item covering several cells is drawn
            // once.
            const ITM_BASE* item = grid.itemStartingAt(row, column);
            if (!item) continue;
            const Rect cell = view.cellRect(row, column);
            const std::int32_t x = view.originX + cell.x;
            const std::int32_t y = view.originY + cell.y;
            const std::int32_t width = item->footprintColumns();
            const std::int32_t height = item->footprintRows();
            const bool usable = grid.meetsRequirements(*item) && !broken(*item);
            // Any cell under the item counts as hovering it: an item at row 1, column 4, two
            // columns wide and three rows high, answers to rows 1 to 3 and columns 4 to 5. A
            // hovered cell of -1, -1 matches nothing, as rows and columns start at 0.
            const bool hovered = view.hoveredRow >= row && view.hoveredRow < row + height &&
                                 view.hoveredColumn >= column &&
                                 view.hoveredColumn < column + width;
            drawCarriedGridItem(context, gridCursor(), *item, x, y, hovered, usable);
            if (hovered) {
                ItemPopupState& popup = ItemPopupState::current();
                popup.item = item;
                popup.anchor = Rect{x, y, kCellPixels * width, kCellPixels * height};
                popup.ownerPanelId = view.ownerPanelId;
            }
        }
    }
}
