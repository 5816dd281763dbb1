// Run coding of one frame in the CEL or CL2 coding, and the 10-byte frame header that records its
// row bands.
#pragma once
#include <array>
#include <cstdint>

#include "encoders/FrameFile.h"
#include "encoders/IndexedImage.h"

namespace encoders {

enum class RunCoding { Cel, Cl2 };

struct RunOptions {
    // Let runs go on from one row into the next (as compact writers do); runs still stop
    // at every 32nd row so the frame header can point at those rows.
    bool acrossRows = false;
};

struct CodedFrame {
    Bytes runs;
    // Offset in runs where stored rows 32, 64, 96 and 128 start; 0 when the frame is not
    // that tall.
    std::array<std::uint32_t, 4> bandStarts{};
};

// Rows are stored bottom row first.
CodedFrame encodeRuns(const IndexedImage& image, RunCoding coding, RunOptions options = {});
// Header size 10, then for rows 32, 64, 96 and 128 the offset of that row's runs from the
// frame's start, or 0. The frame height a reader takes from it is 32 x its non-zero words.
Bytes frameHeader(const CodedFrame& frame);

}  // namespace encoders
