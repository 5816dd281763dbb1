// The RGBA cell writer of the texture builders.
#include "gfx/RgbaCellWriter.h"

#include <cstring>

RgbaCellWriter::RgbaCellWriter(std::uint8_t* page, int pageWidth, int pageHeight, int cellX,
                               int cellY, int frameWidth, int frameHeight, const RgbaTable& colours)
    : page_(page),
      pageWidth_(pageWidth),
      pageHeight_(pageHeight),
      cellX_(cellX),
      cellY_(cellY),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      colours_(colours) {}

void RgbaCellWriter::put(std::uint8_t index) {
    const int x = cellX_ + column_;
    const int y = cellY_ + frameHeight_ - 1 - row_;
    // Only inside the frame's cell and inside the page: a damaged or oversized frame
    // cannot reach a neighbour's cell or past the buffer.
    if (row_ < frameHeight_ && x < pageWidth_ && x >= 0 && y >= 0 && y < pageHeight_) {
        std::memcpy(page_ + (static_cast<std::size_t>(y) * pageWidth_ + x) * 4,
                    colours_[index].data(), 4);
    }
    ++seen_;
    if (++column_ >= frameWidth_) {
        column_ = 0;
        ++row_;
    }
}

void RgbaCellWriter::skip(std::uint32_t count) {
    seen_ += count;
    if (frameWidth_ < 1) return;
    const std::uint32_t total = static_cast<std::uint32_t>(column_) + count;
    row_ += static_cast<int>(total / frameWidth_);
    column_ = static_cast<int>(total % frameWidth_);
}

void RgbaCellWriter::transparent(std::uint32_t count) {
    skip(count);
}

void RgbaCellWriter::literal(const std::uint8_t* indexes, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) put(indexes[i]);
}

void RgbaCellWriter::fill(std::uint8_t index, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) put(index);
}
