// Writes PAL palettes (256 RGB triplets) and TRN colour-mix tables (256 indexes), with stock
// contents for tests.
#pragma once
#include <array>

#include "encoders/FrameFile.h"
#include "encoders/PcxEncoder.h"

namespace encoders {

using ColourMixBytes = std::array<std::uint8_t, 256>;

Bytes encodePal(const PaletteBytes& palette);
Bytes encodeTrn(const ColourMixBytes& table);

// Every index a different colour (red = index, green and blue derived from it), so a test
// can tell from a colour which index produced it.
PaletteBytes distinctPalette();
// Index i -> i.
ColourMixBytes identityMix();

}  // namespace encoders
