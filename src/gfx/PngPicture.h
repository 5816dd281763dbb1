// A PNG picture decoded from memory and laid out on a power-of-two texture page.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/TextureUpload.h"

struct PngPicture {
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Rgba;
    int pageWidth = 0;
    int pageHeight = 0;
    // pageWidth x pageHeight texels of 3 or 4 bytes, the picture at the top-left and zero
    // around it.
    std::vector<std::uint8_t> page;

    // False when SDL_image cannot read the bytes as a PNG, or the picture has neither 3
    // nor 4 bytes a pixel.
    static bool decode(const std::uint8_t* bytes, std::size_t size, PngPicture& out);
};

// Copies height rows of width texels (each row pitch bytes apart in source) to the top-left
// of a zeroed page of pageWidth x pageHeight, never reading or writing past either buffer.
std::vector<std::uint8_t> layOutOnPage(const std::uint8_t* source, std::size_t sourceBytes,
                                       int width, int height, int pitch, int bytesPerPixel,
                                       int pageWidth, int pageHeight);
