// Drawing the items of an item grid once each, the way the backpack shows them: a tinted
// background under each (blue usable, red not), the icon, a stack's count, and the hovered
// item noted for the item popup.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/Rect.h"

class ItemGrid;
class RenderContext;

struct GridItemDrawing {
    const ItemGrid* grid = nullptr;
    // Whose requirements decide the usable look (the hero's backpack).
    const ItemGrid* requirementsOf = nullptr;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::function<Rect(std::int32_t row, std::int32_t column)> cellRect;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    // 10 x row + column of the cell under the pointer, -1 none.
    std::int32_t hoveredCell = -1;
    // The panel that owns the item popup of the hovered item.
    std::int32_t ownerPanelId = 0;
};

// Draws the grid's items; drawn collects their entity ids (cleared first).
void drawGridItems(RenderContext* context, const GridItemDrawing& what,
                   std::vector<std::int32_t>& drawn);
