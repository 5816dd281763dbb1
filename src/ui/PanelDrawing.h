// Where the panels' shared drawing helpers put their pieces, worked out apart from the drawing
// so that every placement can be checked without a screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Rect.h"

namespace paneldrawing {

// One 12 x 12 piece of a scroll bar: a frame of the slider sheet and its screen point.
struct SliderPiece {
    std::int32_t frame;
    std::int32_t x;
    std::int32_t y;
};
// The pieces of a scroll bar at the right edge of the box: none below two segments; the knob
// last, only with three segments or more.
std::vector<SliderPiece> scrollBarPieces(std::int32_t x, std::int32_t y, std::int32_t width,
                                         std::int32_t height, std::int32_t position,
                                         std::int32_t maximum, std::int32_t style);

// A text with its colour, placed at a point.
struct Label {
    std::string text;
    std::int32_t colour;
    std::int32_t x;
    std::int32_t y;
};
// The cooldown box over a slot at (x, y): the dark box (width 0 when nothing is drawn), then
// the hotkey label and the time left, each left empty when not shown.
struct CooldownLook {
    Rect box{0, 0, 0, 0};
    Label hotkey{"", 0, 0, 0};
    Label time{"", 0, 0, 0};
};
CooldownLook cooldownLook(std::int32_t hotkey, std::int32_t width, std::int32_t remainingMs,
                          std::int32_t x, std::int32_t y);

// The rectangle of an icon in the large (18 a row, 56 x 56 cells) or the small (27 a row,
// 37 x 38 cells) atlas, without its 1-pixel margin.
Rect iconRect(bool large, std::int32_t icon);
// The icon that frames an icon of a frame kind.
std::int32_t frameIcon(std::int32_t frameKind);
// The title of a docked panel in the frame picture, 16 rows high; width 0 for an id without.
Rect panelTitle(std::int32_t panelId);

}  // namespace paneldrawing
