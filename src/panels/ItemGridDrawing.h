// How the item panels draw the items of a grid: once each at its top-left cell over a backing
// that says whether the hero can use it, the hovered one outlined, a stack's count, and the
// hovered item handed to the item popup.
#pragma once
#include <cstdint>
#include <functional>

#include "ui/CarriedItemIcon.h"
#include "ui/Rect.h"

class ITM_BASE;
class ItemGrid;
class RenderContext;

namespace griddrawing {

// A cell's size; neighbouring cells share their edge pixel.
constexpr std::int32_t kCellPixels = carriedicon::kGridCellPixels;
// n cells share n - 1 edge pixels.
std::int32_t spanPixels(std::int32_t cells);

// An item with durability worn down to nothing.
bool broken(const ITM_BASE& item);
// One item icon at (x, y): outlined when hovered, red when the hero cannot use it.
void drawItem(const ITM_BASE& item, bool usable, std::int32_t x, std::int32_t y, bool hovered);
// The translucent backing of a usable or unusable item.
void fillBacking(const Rect& area, bool usable);

struct GridView {
    const ItemGrid* grid = nullptr;
    // A cell's rectangle relative to the panel's origin.
    std::function<Rect(std::int32_t row, std::int32_t column)> cellRect;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    // The hovered cell; -1, -1 for none.
    std::int32_t hoveredRow = -1;
    std::int32_t hoveredColumn = -1;
    // The panel the item popup names as its owner.
    std::int32_t ownerPanelId = 0;
};
void drawGrid(RenderContext* context, const GridView& view);

}  // namespace griddrawing
