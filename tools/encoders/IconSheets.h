// Synthetic cursor and item-icon sheets in the game's layout (CEL frames with the 10-byte header).
#pragma once
#include <cstdint>

#include "encoders/FrameFile.h"
#include "encoders/IndexedImage.h"

namespace encoders {

// Index of the top row of every synthetic icon; the rows under it use iconBodyIndex.
constexpr std::uint16_t kIconTopIndex = 2;
std::uint16_t iconBodyIndex(int icon);

// Icon n at the size of its class (28 x 28 for the icons without one), opaque everywhere.
IndexedImage syntheticIcon(int icon);
// The frames of sheet 0, 1 or 2 in icon order.
Bytes syntheticIconSheet(int sheet);

}  // namespace encoders
