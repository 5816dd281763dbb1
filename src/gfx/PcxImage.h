// PCX pictures (menu artwork): 8-bit run-coded pixels with their own palette, decoded straight to
// RGBA.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class PcxImage {
  public:
    static constexpr std::uint32_t kHeaderBytes = 128;
    static constexpr std::uint32_t kPaletteBytes = 768;
    // Largest side accepted: far above any picture of the game, small enough that a damaged
    // header cannot ask for gigabytes.
    static constexpr std::int32_t kLargestSide = 4096;

    // Decodes a whole file into textureWidth x textureHeight RGBA texels, the picture in the
    // top-left corner and zero around it. With `keyed` set before the call, index 0 and the
    // index of the bottom-right pixel become transparent. False, with a log line and no
    // pixels, for a picture that is not 8 bits in one plane, and when the header, the run data
    // or the marked palette do not fit the file.
    bool decode(const std::uint8_t* file, std::size_t size);
    // Frees the pixels (the texture builder does so once they are uploaded).
    void freePixels();

    // Smallest power of two, at least 2, not below n.
    static std::int32_t textureSide(std::int32_t n);

    std::vector<std::uint8_t> pixels;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t textureWidth = 0;
    std::int32_t textureHeight = 0;
    bool loaded = false;
    bool keyed = false;
};
