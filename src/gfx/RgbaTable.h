// The RGBA colour of each of the 256 colour indexes, looked up while frames are decoded or drawn.
#pragma once
#include <array>
#include <cstdint>

using RgbaTable = std::array<std::array<std::uint8_t, 4>, 256>;
