// Page sizing of a texture build.
#include "gfx/TextureBuild.h"

#include "gfx/PowerOfTwo.h"

TextureBuild::TextureBuild(int pageCount)
    : textureIds(pageCount, 0u),
      pageWidths(pageCount, 0.0f),
      pageHeights(pageCount, 0.0f),
      pageCount(pageCount) {}

// When exact, page 0 must already have its size, since it is the divisor below. Otherwise 300 x
// 200 gets a 512 x 256 page, with uMax 0.5859375 and vMax 0.78125.
void TextureBuild::setSize(bool exact, int width, int height) {
    if (!exact) {
        pageWidths[0] = static_cast<float>(nextPowerOfTwo(width));
        pageHeights[0] = static_cast<float>(nextPowerOfTwo(height));
    }
    texcoords = TexRect{0.0f, 0.0f, width / pageWidths[0], height / pageHeights[0]};
    pixels = PixelRect{0, 0, width, height};
}
