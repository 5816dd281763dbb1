// What the kit's figure tests ask of a frame's pixels: which are drawn, how many, and how two
// frames' shapes differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "encoders/IndexedImage.h"

namespace kitchecks {

// Whether the point is drawn; a point off the frame is not.
inline bool opaque(const encoders::IndexedImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height &&
           image.at(x, y) != encoders::kTransparentPixel;
}

inline int opaqueCount(const encoders::IndexedImage& image) {
    return int(std::count_if(image.pixels.begin(), image.pixels.end(),
                             [](std::uint16_t p) { return p != encoders::kTransparentPixel; }));
}

// Whether nothing of the figure touches the frame's edges, so nothing of it is cut off.
inline bool edgesClear(const encoders::IndexedImage& image) {
    for (int x = 0; x < image.width; ++x)
        if (opaque(image, x, 0) || opaque(image, x, image.height - 1)) return false;
    for (int y = 0; y < image.height; ++y)
        if (opaque(image, 0, y) || opaque(image, image.width - 1, y)) return false;
    return true;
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
