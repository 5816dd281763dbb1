// Collecting frame pixels as points.
#include "gfx/PointBatch.h"

#include <cstring>

// Turns a walk over palette indexes into packed vertex and colour arrays. After begin, the run
// operations move a cursor that starts at the bottom row and climbs, and put keeps the pixels that
// pass clip, skip and cap. The colour table and skip set are held by pointer and must outlive the
// walk; begin clears the skip set, so setSkip has to follow it.
void PointBatch::begin(int x, int y, int frameWidth, int frameHeight, int clipLeft, int clipTop,
                       int clipRight, int clipBottom, const RgbaTable& colours, int cap) {
    x_ = x;
    y_ = y;
    width_ = frameWidth;
    column_ = 0;
    row_ = frameHeight - 1;
    clipLeft_ = clipLeft;
    clipTop_ = clipTop;
    clipRight_ = clipRight;
    clipBottom_ = clipBottom;
    colours_ = &colours;
    skip_ = nullptr;
    count_ = 0;
    cap_ = cap;
    if (static_cast<int>(vertices_.size()) < cap * 2) {
        vertices_.resize(static_cast<std::size_t>(cap) * 2);
        colourBytes_.resize(static_cast<std::size_t>(cap) * 4);
    }
}

void PointBatch::put(std::uint8_t index) {
    if (count_ < cap_ && column_ >= clipLeft_ && column_ < clipRight_ && row_ >= clipTop_ &&
        row_ < clipBottom_ && !(skip_ && (*skip_)[index])) {
        vertices_[count_ * 2] = x_ + column_;
        vertices_[count_ * 2 + 1] = y_ + row_;
        std::memcpy(&colourBytes_[static_cast<std::size_t>(count_) * 4], (*colours_)[index].data(),
                    4);
        ++count_;
    }
    // The cursor moves even for a dropped pixel, or the rest of the run would land in the wrong
    // columns.
    if (++column_ >= width_) {
        column_ = 0;
        --row_;
    }
}

void PointBatch::advance(std::uint32_t count) {
    if (width_ < 1) return;
    // With width 10, column 7 and count 25 the total is 32: three rows up, column 2.
    const std::uint32_t total = static_cast<std::uint32_t>(column_) + count;
    row_ -= static_cast<int>(total / width_);
    column_ = static_cast<int>(total % width_);
}

void PointBatch::transparent(std::uint32_t count) {
    advance(count);
}

void PointBatch::literal(const std::uint8_t* indexes, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) put(indexes[i]);
}

void PointBatch::fill(std::uint8_t index, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) put(index);
}

void PointBatch::addTopDown(const std::uint8_t* pixels, int width, int height) {
    width_ = width;
    for (int r = 0; r < height && count_ < cap_; ++r) {
        // Set afresh for each row, because put steps upwards at a row's end.
        row_ = r;
        column_ = 0;
        for (int c = 0; c < width && count_ < cap_; ++c)
            put(pixels[static_cast<std::size_t>(r) * width + c]);
    }
}
