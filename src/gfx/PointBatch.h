// The point path's collection: the pixels of a frame as GL points in exact palette colours,
// clipped to a window and capped in number, kept on the heap for one draw call.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/RgbaTable.h"

constexpr int kFramePointCap = 9744;
constexpr int kPicturePointCap = 51200;

class PointBatch {
  public:
    // Starts a frame of frameWidth x frameHeight drawn at (x, y). Pixels count inside the
    // clip window of frame columns [clipLeft, clipRight) and rows [clipTop, clipBottom)
    // (row 0 the top row); at most cap points are kept.
    void begin(int x, int y, int frameWidth, int frameHeight, int clipLeft, int clipTop,
               int clipRight, int clipBottom, const RgbaTable& colours, int cap);
    // Indexes for which skip is set are not drawn (outlines keep only mapped pixels).
    void setSkip(const std::array<bool, 256>* skip) { skip_ = skip; }

    // A frame-run walk's operations: pixels in stored order, bottom row first.
    void transparent(std::uint32_t count);
    void literal(const std::uint8_t* indexes, std::uint32_t count);
    void fill(std::uint8_t index, std::uint32_t count);

    // A picture stored top row first, one index a pixel.
    void addTopDown(const std::uint8_t* pixels, int width, int height);

    int count() const { return count_; }
    bool full() const { return count_ >= cap_; }
    const std::int32_t* vertices() const { return vertices_.data(); }
    const std::uint8_t* colours() const { return colourBytes_.data(); }

  private:
    void put(std::uint8_t index);
    void advance(std::uint32_t count);

    std::vector<std::int32_t> vertices_;
    std::vector<std::uint8_t> colourBytes_;
    const RgbaTable* colours_ = nullptr;
    const std::array<bool, 256>* skip_ = nullptr;
    int count_ = 0;
    int cap_ = 0;
    int x_ = 0, y_ = 0;
    int width_ = 0;
    int column_ = 0;
    int row_ = 0;  // top-down row of the frame; starts at the bottom row
    int clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
};
