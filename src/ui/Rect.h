// A rectangle of interface pixels; hits are half-open.
#pragma once
#include <cstdint>

struct Rect {
    std::int32_t x, y, width, height;
    bool contains(std::int32_t px, std::int32_t py) const {
        return x <= px && px < x + width && y <= py && py < y + height;
    }
};
