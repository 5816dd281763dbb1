// How well text reads on what it stands on: the relative luminance of a colour and the
// contrast ratio of two colours, as the accessibility guidelines for the web measure them
// (4.5:1 is the least that body text needs).
#pragma once
#include <array>
#include <cstdint>

namespace datakit {

constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white.
double relativeLuminance(const std::array<std::uint8_t, 3>& rgb);
// 1 for equal colours to 21 for black against white, either way round.
double contrastRatio(const std::array<std::uint8_t, 3>& a, const std::array<std::uint8_t, 3>& b);

}  // namespace datakit
