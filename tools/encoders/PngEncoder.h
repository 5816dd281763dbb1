// Writes PNG files (grey, RGB or RGBA, 8 bits a channel) for tests and the data kit.
#pragma once
#include <cstdint>
#include <vector>

namespace encoders {

enum class PngColour { Grey = 1, Rgb = 3, Rgba = 4 };

// width x height pixels, rows top first, packed at the colour's channel count.
std::vector<std::uint8_t> encodePng(int width, int height, PngColour colour,
                                    const std::vector<std::uint8_t>& pixels);

}  // namespace encoders
