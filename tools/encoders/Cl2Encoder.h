// Writes CL2 files (monster, hero and missile frames) from index pictures, plain or in direction
// groups.
#pragma once
#include <vector>

#include "encoders/FrameRunsEncoder.h"

namespace encoders {

// Every CL2 frame carries the 10-byte header; readers take the height from it, so frames
// round trip at heights of 32, 64, 96, 128 or 160.
Bytes encodeCl2Frame(const IndexedImage& image, RunOptions options = {});
Bytes encodeCl2(const std::vector<IndexedImage>& frames, RunOptions options = {});
Bytes encodeGroupedCl2(const std::vector<std::vector<IndexedImage>>& groups,
                       RunOptions options = {});

}  // namespace encoders
