// CL2 frames and files.
#include "encoders/Cl2Encoder.h"

namespace encoders {

// Codes pictures as CL2 frames, each a header followed by its runs, and joins them into a plain or
// grouped file through the assemblers of FrameFile.
Bytes encodeCl2Frame(const IndexedImage& image, RunOptions options) {
    CodedFrame coded = encodeRuns(image, RunCoding::Cl2, options);
    Bytes out = frameHeader(coded);
    out.insert(out.end(), coded.runs.begin(), coded.runs.end());
    return out;
}

Bytes encodeCl2(const std::vector<IndexedImage>& frames, RunOptions options) {
    std::vector<Bytes> coded;
    for (const IndexedImage& frame : frames) coded.push_back(encodeCl2Frame(frame, options));
    return assemblePlain(coded);
}

// Groups are coded separately and may differ in length; an empty one still gets its own frame
// table.
Bytes encodeGroupedCl2(const std::vector<std::vector<IndexedImage>>& groups, RunOptions options) {
    std::vector<std::vector<Bytes>> coded(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const IndexedImage& frame : groups[g])
            coded[g].push_back(encodeCl2Frame(frame, options));
    return assembleGrouped(coded);
}

}  // namespace encoders
