// The picture of a Smacker movie: the four block trees of the file's tree block, and the frame
// buffer their codes paint in 4x4 blocks, kept from frame to frame.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/smacker/SmackerTrees.h"

namespace smacker {

class VideoDecoder {
  public:
    // Reads the MMAP, MCLR, FULL and TYPE trees; treeBytes are the header's four size fields.
    // False for a damaged tree block.
    bool open(int version, std::uint32_t width, std::uint32_t height, const std::uint8_t* trees,
              std::size_t size, const std::array<std::uint32_t, 4>& treeBytes);
    // Paints one frame's video data over the picture; false (the picture then undefined) when
    // the data ends before the last block.
    bool decode(const std::uint8_t* data, std::size_t size);
    // Width x height palette indices, top row first.
    void copyPicture(std::vector<std::uint8_t>& out) const;
    // Back to the state before the first frame: every index 0.
    void clear() { std::fill(picture_.begin(), picture_.end(), 0); }

  private:
    enum { kMap, kColour, kFull, kType };
    std::array<BigTree, 4> trees_;
    int version_ = 2;
    std::uint32_t width_ = 0, height_ = 0;
    std::uint32_t stride_ = 0, rows_ = 0;  // rounded up to whole blocks
    std::vector<std::uint8_t> picture_;
};

}  // namespace smacker
