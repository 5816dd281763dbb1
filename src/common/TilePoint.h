// A cell of the tile grid: two unsigned 16-bit coordinates that wrap silently.
#pragma once
#include <cstdint>

struct TilePoint {
    std::uint16_t x = 0;
    std::uint16_t y = 0;

    bool operator==(const TilePoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const TilePoint& other) const { return !(*this == other); }
};
