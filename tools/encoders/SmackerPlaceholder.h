// A placeholder movie for the synthetic data kit: a recognisable colour pattern that moves, and a
// tone.
#pragma once
#include <cstdint>

#include "encoders/SmackerMovie.h"

namespace encoders {

struct SmackerPlaceholderOptions {
    std::uint32_t width = 640, height = 480;
    int frames = 30;
    std::int32_t frameRate = -6667;  // 15 frames a second
    int variant = 0;                 // shifts the colours, so movies tell apart
    bool sound = true;               // 22050 Hz, 8-bit mono, packed, on track 0
};

SmackerMovie placeholderMovie(const SmackerPlaceholderOptions& options);

// The palette of a placeholder movie of that variant, and the palette index of the tile at frame
// pixel (x, y) where the sweeping bar (index 255) does not cover it: tiles of 80 x 60.
SmackerPalette placeholderPalette(int variant);
std::uint8_t placeholderTileIndex(std::uint32_t x, std::uint32_t y);

// Microseconds per frame of a header rate field, as players read it.
double smackerMicrosecondsPerFrame(std::int32_t frameRate);

}  // namespace encoders
