// Smacker video coding: each frame's 4x4 blocks as runs of TYPE codes and their payload values.
#pragma once
#include <cstdint>
#include <vector>

namespace encoders {

enum SmackerTreeId { kSmackerMmap = 0, kSmackerMclr = 1, kSmackerFull = 2, kSmackerType = 3 };

// One item of a frame's video stream: a value coded with one of the four trees, or a plain bit.
struct SmackerSymbol {
    int tree = -1;  // SmackerTreeId, or -1 for a plain bit held in value
    std::uint16_t value = 0;
    int slot = -1;  // recent-value slot the value is coded through, -1 for none
};

// The symbols of one frame in stream order. previous is the picture before this frame
// (null for the first frame, where unchanged blocks cannot be used).
std::vector<SmackerSymbol> videoSymbols(int version, std::uint32_t width, std::uint32_t height,
                                        const std::vector<std::uint8_t>& pixels,
                                        const std::vector<std::uint8_t>* previous);

// Codes every value that equals one of its tree's three most recent values through that
// slot, following the decoder's bookkeeping (all slots are 0 at the frame's start).
void assignRecentSlots(std::vector<SmackerSymbol>& symbols);

}  // namespace encoders
