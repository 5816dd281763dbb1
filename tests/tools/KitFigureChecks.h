// What the kit's figure tests ask of a frame's pixels: which are drawn, how many, and how two
// frames' shapes differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "encoders/IndexedImage.h"

namespace kitchecks {

inline bool opaque(const encoders::IndexedImage& image, int x, int y) {
    return image.at(x, y) != encoders::kTransparentPixel;
}

inline int opaqueCount(const encoders::IndexedImage& image) {
    return int(std::count_if(image.pixels.begin(), image.pixels.end(),
                             [](std::uint16_t p) { return p != encoders::kTransparentPixel; }));
}

// Pixels drawn in one picture and clear in the other.
inline int differingShape(const encoders::IndexedImage& a, const encoders::IndexedImage& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        n += (a.pixels[i] == encoders::kTransparentPixel) !=
             (b.pixels[i] == encoders::kTransparentPixel);
    return n;
}

}  // namespace kitchecks
