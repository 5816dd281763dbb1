// Writes the pixels of one coded frame into its cell of an RGBA texture page, clamped to the
// cell and the page.
#pragma once
#include <cstdint>

#include "gfx/RgbaTable.h"

class RgbaCellWriter {
  public:
    // The cell's top-left texel is (cellX, cellY) of a pageWidth x pageHeight page. Pixels
    // arrive bottom row first; transparent ones leave the page as it is.
    RgbaCellWriter(std::uint8_t* page, int pageWidth, int pageHeight, int cellX, int cellY,
                   int frameWidth, int frameHeight, const RgbaTable& colours);

    // The three operations a frame-run walk hands its pixels to.
    void transparent(std::uint32_t count);
    void literal(const std::uint8_t* indexes, std::uint32_t count);
    void fill(std::uint8_t index, std::uint32_t count);

    std::uint32_t pixelsSeen() const { return seen_; }

  private:
    void put(std::uint8_t index);
    void skip(std::uint32_t count);

    std::uint8_t* page_;
    int pageWidth_;
    int pageHeight_;
    int cellX_;
    int cellY_;
    int frameWidth_;
    int frameHeight_;
    const RgbaTable& colours_;
    int column_ = 0;
    int row_ = 0;  // counted from the frame's bottom row
    std::uint32_t seen_ = 0;
};
