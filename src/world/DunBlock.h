// A layout block read from a DUN file: u16 width, u16 height, then width x height u16 tile
// ids row by row. Only that first layer is read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class DunBlock {
  public:
    DunBlock() = default;

    // Reads the block; a file shorter than its header or than the cells its header claims
    // raises the file error naming it. Longer files are fine.
    static DunBlock parse(const std::uint8_t* bytes, std::size_t size, const std::string& name);
    // Reads the file from the archives; a missing or short file raises the file error.
    static DunBlock load(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    // Cell (u, v), u the column and v the row, as a signed value; 0 outside the block.
    std::int16_t cell(int u, int v) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::int16_t> cells_;  // row by row
};
