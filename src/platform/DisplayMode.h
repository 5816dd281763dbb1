// One video mode of the host as the game lists it: a size, a depth and whether it is the desktop.
#pragma once
#include <cstdint>

struct DisplayMode {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 32;
    bool desktop = false;  // the desktop's own size

    bool operator==(const DisplayMode& o) const {
        return width == o.width && height == o.height && bitsPerPixel == o.bitsPerPixel &&
               desktop == o.desktop;
    }
};
