// Writes CEL files from index pictures: headerless (fonts, interface pictures) or with the 10-byte
// frame header, plain or in direction groups.
#pragma once
#include <vector>

#include "encoders/FrameRunsEncoder.h"

namespace encoders {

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
