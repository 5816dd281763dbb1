// The HSL adjustment applied to every palette the game loads (5 % more saturation).
#pragma once
#include <cstdint>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

namespace hsl {

constexpr double kPaletteSaturation = 1.05;

// Converts to hue (degrees), saturation and lightness (percent), scales each by its factor
// and converts back; channels are clamped to 0..255 and truncated, not rounded.
Rgb adjust(Rgb colour, double hueFactor, double saturationFactor, double lightnessFactor);

}  // namespace hsl
