// Writes CEL files from index pictures: headerless (fonts, interface pictures) or with the 10-byte
// frame header, plain or in direction groups.
#pragma once
#include <vector>

#include "encoders/FrameRunsEncoder.h"

namespace encoders {

// What readers take from the bytes, and so what pictures round trip:
// - with the header, the frame height is 32 x the header's non-zero words: heights of 32,
//   64, 96, 128 or 160;
// - without it, the width is guessed from frame 0's first stored row (the bottom one):
//   keep that row opaque and under 127 pixels, or a run of 127 followed by a shorter one.
enum class CelFrameHeader {
    None,  // the runs start at the frame's offset (read as ICEL)
    Rows,  // a 10-byte header of row offsets comes first (read as ACEL)
};

Bytes encodeCelFrame(const IndexedImage& image, CelFrameHeader header, RunOptions options = {});
Bytes encodeCel(const std::vector<IndexedImage>& frames, CelFrameHeader header,
                RunOptions options = {});
// Direction groups (the game's files have 8 of equal length); frames carry the header.
Bytes encodeGroupedCel(const std::vector<std::vector<IndexedImage>>& groups,
                       RunOptions options = {});

}  // namespace encoders
