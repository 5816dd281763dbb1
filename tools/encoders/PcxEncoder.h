// Writes 8-bit PCX pictures with their trailing 256-colour palette.
#pragma once
#include <array>

#include "encoders/FrameFile.h"
#include "encoders/IndexedImage.h"

namespace encoders {

using PaletteBytes = std::array<std::uint8_t, 768>;

struct PcxOptions {
    // Lines padded to an even byte count, as PCX writers do (bytesPerLine in the header).
    bool evenLines = true;
    // Window origin in the header (the size is xMax - xMin + 1).
    std::uint16_t xMin = 0;
    std::uint16_t yMin = 0;
    // bytesPerLine in the header when above the width: lines padded further, as some writers do.
    std::uint16_t lineBytes = 0;
};

// Transparent pixels are stored as index 0.
Bytes encodePcx(const IndexedImage& image, const PaletteBytes& palette, PcxOptions options = {});

}  // namespace encoders
