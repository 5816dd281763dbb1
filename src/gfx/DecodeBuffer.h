// A grid of 16-bit cells that frame decoders write colour indexes into; 256 marks a transparent
// pixel.
#pragma once
#include <cstdint>
#include <vector>

class DecodeBuffer {
  public:
    // Written cells hold 0..255, so a transparent pixel needs a value no palette index has.
    static constexpr std::int16_t kTransparent = 256;

    DecodeBuffer() = default;
    DecodeBuffer(std::uint16_t height, std::uint16_t width) { allocate(height, width); }

    // Drops the old cells and makes height x width new ones, all transparent.
    void allocate(std::uint16_t height, std::uint16_t width);
    // Sets every cell back to transparent, keeping the size.
    void reset();
    void release();

    std::uint16_t width() const { return width_; }
    std::uint16_t height() const { return height_; }
    std::int32_t cellCount() const { return cellCount_; }

    std::int16_t* cells() { return cells_.data(); }
    const std::int16_t* cells() const { return cells_.data(); }
    std::int16_t cell(int x, int y) const {
        return cells_[static_cast<std::size_t>(y) * width_ + x];
    }
    void setCell(int x, int y, std::int16_t value) {
        cells_[static_cast<std::size_t>(y) * width_ + x] = value;
    }

  private:
    std::vector<std::int16_t> cells_;
    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
    std::int32_t cellCount_ = 0;
};
