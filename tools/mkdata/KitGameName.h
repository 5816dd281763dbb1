// The game's name written on the kit's title, logo and game menu pictures.
#pragma once
#include <cstdint>

#include "encoders/IndexedImage.h"
#include "ui/Rect.h"

namespace datakit {

constexpr const char* kGameName = "KORVANTH";

// The name in capitals capHeight pixels tall, in colour index ink, centred in box on the
// picture and squeezed across when it would not fit.
void writeGameName(encoders::IndexedImage& image, const Rect& box, int capHeight,
                   std::uint16_t ink);

}  // namespace datakit
