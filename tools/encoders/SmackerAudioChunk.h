// Packed Smacker sound: per-channel differences coded with 8-bit Huffman trees.
#pragma once
#include <cstdint>
#include <vector>

#include "encoders/SmackerMovie.h"

namespace encoders {

// The payload of a packed audio chunk (decoded size, then the bit stream) for the
// interleaved samples in pcm, which must hold whole sample frames.
std::vector<std::uint8_t> encodePackedAudio(const SmackerAudioTrack& track,
                                            const std::vector<std::uint8_t>& pcm);

}  // namespace encoders
