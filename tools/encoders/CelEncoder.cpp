// CEL frames and files.
#include "encoders/CelEncoder.h"

namespace encoders {

// Codes pictures as CEL frames with encodeRuns and joins them into a plain or grouped file through
// the assemblers of FrameFile.
Bytes encodeCelFrame(const IndexedImage& image, CelFrameHeader header, RunOptions options) {
    CodedFrame coded = encodeRuns(image, RunCoding::Cel, options);
    // Without the header the band offsets in coded.bandStarts are dropped, so a reader cannot get
    // the height from the frame.
    if (header == CelFrameHeader::None) return coded.runs;
    Bytes out = frameHeader(coded);
    out.insert(out.end(), coded.runs.begin(), coded.runs.end());
    return out;
}

Bytes encodeCel(const std::vector<IndexedImage>& frames, CelFrameHeader header,
                RunOptions options) {
    std::vector<Bytes> coded;
    for (const IndexedImage& frame : frames)
        coded.push_back(encodeCelFrame(frame, header, options));
    return assemblePlain(coded);
}

// Each group keeps its place and frame order; an empty group stays as a table of zero frames.
Bytes encodeGroupedCel(const std::vector<std::vector<IndexedImage>>& groups, RunOptions options) {
    std::vector<std::vector<Bytes>> coded(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const IndexedImage& frame : groups[g])
            coded[g].push_back(encodeCelFrame(frame, CelFrameHeader::Rows, options));
    return assembleGrouped(coded);
}

}  // namespace encoders
