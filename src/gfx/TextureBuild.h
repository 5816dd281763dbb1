// What a texture builder hands over: the texture names of the pages and the rectangles of one
// picture.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/FrameBands.h"

// Texture coordinates of a rectangle within a page.
struct TexRect {
    float uMin = 0.0f;
    float vMin = 0.0f;
    float uMax = 0.0f;
    float vMax = 0.0f;
};

// A rectangle in pixels.
struct PixelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
};

class TextureBuild {
  public:
    explicit TextureBuild(int pageCount);
    virtual ~TextureBuild() = default;
    TextureBuild(const TextureBuild&) = delete;
    TextureBuild& operator=(const TextureBuild&) = delete;

    // Unless exact, page 0 becomes the smallest powers of two holding width x height; then the
    // rectangles describe a width x height picture at the top-left of page 0.
    void setSize(bool exact, int width, int height);

    TexRect texcoords;  // the picture's area within page 0
    PixelRect pixels;   // (0, 0, width, height)
    std::vector<std::uint32_t> textureIds;
    std::vector<float> pageWidths;
    std::vector<float> pageHeights;
    std::int32_t pageCount;
};

// A build of many equal frames packed into pages.
class SheetBuild : public TextureBuild {
  public:
    explicit SheetBuild(int pageCount) : TextureBuild(pageCount) {}

    std::int32_t rowsPerPage = 0;
    std::int32_t columnsPerPage = 0;
    std::int32_t frameCount = 0;
    std::int32_t framesPerPage = 0;
    // Per frame, the part of its cell that holds visible texels (see opaqueBounds); empty
    // when the builder did not look, and then frames are drawn whole.
    std::vector<PixelRect> visible;
    // Per frame, bandsPerFrame(height) bands one after another; empty when not looked at.
    std::vector<FrameBand> bands;
    // Per frame, 1 where its visible texels all lie in its cell's diamond; empty when not
    // looked at.
    std::vector<std::uint8_t> diamonds;
};
