// How the item panels and the belt draw a carried item's icon: plain, outlined by its rarity
// while hovered, or tinted and outlined red through the unusable colour mix when the hero
// cannot use it.
#pragma once
#include <cstdint>

#include "gfx/Color.h"

class CursorPort;
class ITM_BASE;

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

}  // namespace carriedicon

// A worn-out item: one with durability that has none left.
bool itemBroken(const ITM_BASE& item);
// The icon at (x, y); usable says whether the hero meets its requirements and it is not broken.
void drawCarriedItemIcon(CursorPort& cursor, const ITM_BASE& item, std::int32_t x, std::int32_t y,
                         bool hovered, bool usable);
