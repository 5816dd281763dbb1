// Relative luminance of sRGB colours and their contrast ratio.
#include "TextContrast.h"

#include <algorithm>
#include <cmath>

namespace datakit {
namespace {

// Undoes the sRGB curve of each channel, weights the three linear values into one luminance, and
// sets two luminances against each other.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const std::array<std::uint8_t, 3>& rgb) {
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

double contrastRatio(const std::array<std::uint8_t, 3>& a, const std::array<std::uint8_t, 3>& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: with white it gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace datakit
