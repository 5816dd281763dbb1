// Assembles coded frames into the CEL/CL2 file layouts: a plain frame table or direction groups.
#pragma once
#include <cstdint>
#include <vector>

namespace encoders {

using Bytes = std::vector<std::uint8_t>;

// N, N + 1 offsets (the last one past the last frame), then the frames.
Bytes assemblePlain(const std::vector<Bytes>& frames);
// One word per group (its offset; 8 groups make the first word 32), then each group: its
// frame count n, n + 1 offsets relative to the group, its frames. Groups may differ in length.
Bytes assembleGrouped(const std::vector<std::vector<Bytes>>& groups);

void appendWord(Bytes& out, std::uint32_t value);
void putWord(Bytes& out, std::size_t at, std::uint32_t value);

}  // namespace encoders
