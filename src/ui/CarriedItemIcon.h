// How the item panels and the belt draw a carried item's icon: plain, outlined by its rarity
// while hovered, or tinted and outlined red through the unusable colour mix when the hero
// cannot use it; and a grid's item (the backpack, a merchant's stock) over its background.
#pragma once
#include <cstdint>

#include "gfx/Color.h"

class CursorPort;
class ITM_BASE;
class RenderContext;

namespace carriedicon {

constexpr Color rgba(float r, float g, float b, float a) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
constexpr Color kSpecialOutline = rgba(121, 127, 160, 150);
constexpr Color kPlainOutline = rgba(193, 179, 131, 130);
constexpr Color kUnusableTint = rgba(255, 0, 0, 255);
constexpr Color kUnusableOutline = rgba(255, 0, 0, 100);
constexpr Color kOpaqueWhite = rgba(255, 255, 255, 255);
constexpr int kUnusableColourMix = 144;
constexpr Color kUsableBackground = rgba(19, 19, 174, 30);
constexpr Color kUnusableBackground = rgba(174, 19, 19, 30);
// The colour-mix table a grid of carried items is drawn with.
constexpr int kGridColourMix = 109;
constexpr int kGridCellPixels = 30;

// The pixels n cells of a grid span: neighbouring cells share an edge pixel.
constexpr std::int32_t gridSpan(std::int32_t cells) {
    return kGridCellPixels * cells - (cells - 1);
}

}  // namespace carriedicon

// A worn-out item: one with durability that has none left.
bool itemBroken(const ITM_BASE& item);
// The icon at (x, y); usable says whether the hero meets its requirements and it is not broken.
void drawCarriedItemIcon(CursorPort& cursor, const ITM_BASE& item, std::int32_t x, std::int32_t y,
                         bool hovered, bool usable);
// A grid's item with its top-left cell at (x, y): the usability background over its cells, the
// icon, and a stack's count at the bottom right. The grid's colour mix is loaded beforehand.
void drawCarriedGridItem(RenderContext* context, CursorPort* cursor, const ITM_BASE& item,
                         std::int32_t x, std::int32_t y, bool hovered, bool usable);
