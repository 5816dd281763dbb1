// Where the popups start on the canvas of the moment.
#include "ui/PopupBox.h"

#include "render/base/ScreenOffsets.h"

namespace popupbox {

std::int32_t startCentreX() {
    return ScreenOffsets::canvasWidth / 2;
}

// The boxes are drawn 60 rows lower, so a box starts centred 68 rows above the middle.
std::int32_t startCentreY() {
    return ScreenOffsets::canvasHeight / 2 - 128;
}

}  // namespace popupbox
