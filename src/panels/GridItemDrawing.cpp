// The grid items' drawing shared by the backpack and the stash tabs.
#include "panels/GridItemDrawing.h"

#include <algorithm>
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

namespace {

using carriedicon::kGridCellPixels;
using carriedicon::kGridColourMix;

}  // namespace

// Walks every cell of the rows and columns given. An item covering several cells is met several
// times, and its entity id in drawn keeps it to one drawing.
void drawGridItems(RenderContext* context, const GridItemDrawing& what,
                   std::vector<std::int32_t>& drawn) {
    // Cleared before the grid is tested, so without a grid the caller gets an empty list and not
    // the ids of an earlier call.
    drawn.clear();
    if (!what.grid) return;
    // Without a context only this step is skipped; the walk still fills drawn and the popup.
    if (context) context->loadColorMix(kGridColourMix, false);
    GameHost* host = GameHost::current();
    CursorPort* cursor = host ? host->cursor() : nullptr;
    // Without a separate grid for the requirements, the drawn grid judges its own items.
    const ItemGrid& requirements = what.requirementsOf ? *what.requirementsOf : *what.grid;
    for (std::int32_t row = 0; row < what.rows; ++row) {
        for (std::int32_t column = 0; column < what.columns; ++column) {
            const ITM_BASE* item = what.grid->itemAt(row, column);
            if (!item) continue;
            if (std::find(drawn.begin(), drawn.end(), item->entityId) != drawn.end()) continue;
            drawn.push_back(item->entityId);
            // Row by row, the first cell met is the item's top-left one.
            const Rect cell = what.cellRect(row, column);
            const std::int32_t x = what.originX + cell.x;
            const std::int32_t y = what.originY + cell.y;
            const std::int32_t width = item->footprintColumns();
            const std::int32_t height = item->footprintRows();
            const bool usable = requirements.meetsRequirements(*item) && !itemBroken(*item);
            const std::int32_t hover = what.hoveredCell;
            // A hovered cell of 23 is row 2, column 3. An item at row 1, column 3 that is two rows
            // high and one column wide covers it, since 1 <= 2 < 3 and 3 <= 3 < 4. The encoding
            // holds for at most ten columns.
            const bool hovered = hover >= 0 && hover / 10 >= row && hover / 10 < row + height &&
                                 hover % 10 >= column && hover % 10 < column + width;
            drawCarriedGridItem(context, cursor, *item, x, y, hovered, usable);
            if (hovered) {
                ItemPopupState& popup = ItemPopupState::current();
                popup.item = item;
                // The anchor spans the whole footprint, so it is the same whichever of the item's
                // cells is hovered.
                popup.anchor = Rect{x, y, kGridCellPixels * width, kGridCellPixels * height};
                popup.ownerPanelId = what.ownerPanelId;
            }
        }
    }
}
