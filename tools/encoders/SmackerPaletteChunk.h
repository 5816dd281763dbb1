// The palette chunk of a Smacker frame: skip, copy and set operations from one palette to the next.
#pragma once
#include <cstdint>
#include <vector>

#include "encoders/SmackerMovie.h"

namespace encoders {

// The chunk (length byte, operations, padding to a multiple of 4) that turns previous into
// next. With setAll every entry is set, as a first frame should be.
std::vector<std::uint8_t> encodePaletteChunk(const SmackerPalette& previous,
                                             const SmackerPalette& next, bool setAll);

}  // namespace encoders
