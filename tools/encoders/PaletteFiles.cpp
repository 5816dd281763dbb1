// PAL and TRN files are the raw tables.
#include "encoders/PaletteFiles.h"

namespace encoders {

Bytes encodePal(const PaletteBytes& palette) {
    return Bytes(palette.begin(), palette.end());
}

Bytes encodeTrn(const ColourMixBytes& table) {
    return Bytes(table.begin(), table.end());
}

// Index 10 gives red 10, green 245 and blue 70.
PaletteBytes distinctPalette() {
    PaletteBytes p{};
    for (int i = 0; i < 256; ++i) {
        p[3 * i] = static_cast<std::uint8_t>(i);
        p[3 * i + 1] = static_cast<std::uint8_t>(255 - i);
        // The product wraps at 256, so index 40 gives 24. As 7 is odd, blue alone still differs
        // for every index.
        p[3 * i + 2] = static_cast<std::uint8_t>((i * 7) & 0xFF);
    }
    return p;
}

// Remapping through this table leaves a picture unchanged.
ColourMixBytes identityMix() {
    ColourMixBytes t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<std::uint8_t>(i);
    return t;
}

}  // namespace encoders
