// What the help and message popups share: the box picture, the 60 rows between the stored and
// the drawn box, and the pointer in screen pixels.
#pragma once
#include <cstdint>

#include "common/InputEvents.h"
#include "ui/Rect.h"

class Image;

namespace popupbox {

// Interface picture 19, "data\textbox.cel".
constexpr int kBoxPicture = 19;
// The popups' boxes are stored without the popups' origin y and drawn that much lower.
constexpr std::int32_t kDrawnBelow = 60;
constexpr std::int32_t kCloseSize = 12;
// The size of a help box while the box picture is not loaded.
constexpr std::int32_t kFallbackWidth = 460;
constexpr std::int32_t kFallbackHeight = 300;

// The stored centre of a popup on the canvas of the moment.
std::int32_t startCentreX();
std::int32_t startCentreY();

inline Rect drawn(const Rect& stored) {
    return Rect{stored.x, stored.y + kDrawnBelow, stored.width, stored.height};
}
// The close square in the top-left corner of a stored box, as drawn.
inline Rect drawnCloseSquare(const Rect& stored) {
    return Rect{stored.x + 2, stored.y + 2 + kDrawnBelow, kCloseSize, kCloseSize};
}
// A pointer given relative to (originX, 0) in screen pixels.
inline bool hits(const Rect& drawnRect, const MouseEvent& event, std::int32_t originX) {
    return drawnRect.contains(event.x + originX, event.y);
}

}  // namespace popupbox
