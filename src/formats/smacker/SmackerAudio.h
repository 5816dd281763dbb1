// The sound chunks of a Smacker track: raw PCM, or Huffman-coded differences (packed).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/smacker/SmackerTrees.h"

namespace smacker {

// Keeps the trees of packed chunks from chunk to chunk, so their storage is made once.
class SoundDecoder {
  public:
    // Appends the chunk's samples (8-bit unsigned or 16-bit signed little-endian, channels
    // interleaved) to out. False when the chunk is damaged or its shape differs from the
    // track's; out is then as before.
    bool decode(const std::uint8_t* payload, std::size_t size, bool packed, int channels, int bits,
                std::vector<std::uint8_t>& out);

  private:
    bool decodePacked(const std::uint8_t* payload, std::size_t size, int channels, int bits,
                      std::vector<std::uint8_t>& out);
    // Per channel one tree of 8-bit differences, or a low and a high byte tree for 16 bits.
    std::array<SmallTree, 4> trees_;
};

}  // namespace smacker
