// An 8-bit colour-index picture with a transparent marker: what the picture encoders take.
#pragma once
#include <cstdint>
#include <vector>

namespace encoders {

// Index value of a transparent pixel (the decoders' value too).
constexpr std::uint16_t kTransparentPixel = 256;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> pixels;  // top row first; 0..255 or kTransparentPixel

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint16_t fill = kTransparentPixel)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    std::uint16_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, std::uint16_t value) {
        pixels[static_cast<std::size_t>(y) * width + x] = value;
    }
    bool operator==(const IndexedImage& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
};

// A deterministic sprite-like picture for tests and benchmarks: transparent margins and
// holes, flat areas long enough for fill runs, and noisy areas for literal runs. With
// transparency off every pixel is opaque. The same seed gives the same picture.
IndexedImage samplePicture(int width, int height, std::uint32_t seed, bool transparency = true);

}  // namespace encoders
