// The sound chunks of a Smacker track: raw PCM, or Huffman-coded differences (packed).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace smacker {

// Appends the chunk's samples (8-bit unsigned or 16-bit signed little-endian, channels
// interleaved) to out. False when the chunk is damaged or its shape differs from the track's.
bool decodeSound(const std::uint8_t* payload, std::size_t size, bool packed, int channels, int bits,
                 std::vector<std::uint8_t>& out);

}  // namespace smacker
