// Greedy run coders for CEL (literal and transparent runs) and CL2 (adding runs of one repeated
// index).
#include "encoders/FrameRunsEncoder.h"

#include <algorithm>

namespace encoders {

namespace {

// Turns a picture into a byte stream of runs, bottom row first, and notes where each 32-row band
// begins. encodeRuns cuts the picture into segments of one row or one band, storedRows flattens
// each, and the CEL or CL2 coder appends its runs. frameHeader then turns the noted positions into
// the header that callers put before the runs.
constexpr int kBandRows = 32;
constexpr std::uint32_t kHeaderBytes = 10;

// The pixels of rows [firstRow, lastRow) in stored order (row 0 = bottom row).
std::vector<std::uint16_t> storedRows(const IndexedImage& image, int firstRow, int lastRow) {
    std::vector<std::uint16_t> out;
    out.reserve(static_cast<std::size_t>(lastRow - firstRow) * image.width);
    for (int row = firstRow; row < lastRow; ++row) {
        int y = image.height - 1 - row;
        out.insert(out.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width,
                   image.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * image.width);
    }
    return out;
}

// Counts px[i] itself, so i must be in range and the result is at least 1; most also limits how
// far it looks ahead.
std::size_t sameRun(const std::vector<std::uint16_t>& px, std::size_t i, std::size_t most) {
    std::size_t n = 1;
    while (i + n < px.size() && n < most && px[i + n] == px[i]) ++n;
    return n;
}

void encodeCelSegment(const std::vector<std::uint16_t>& px, Bytes& out) {
    std::size_t i = 0;
    while (i < px.size()) {
        std::size_t n = 0;
        if (px[i] == kTransparentPixel) {
            while (i + n < px.size() && n < 128 && px[i + n] == kTransparentPixel) ++n;
            // 1 to 128 transparent pixels become bytes 255 down to 128, clear of the literal
            // counts 1 to 127.
            out.push_back(static_cast<std::uint8_t>(256 - n));
        } else {
            while (i + n < px.size() && n < 127 && px[i + n] != kTransparentPixel) ++n;
            out.push_back(static_cast<std::uint8_t>(n));
            for (std::size_t k = 0; k < n; ++k) out.push_back(static_cast<std::uint8_t>(px[i + k]));
        }
        i += n;
    }
}

void encodeCl2Segment(const std::vector<std::uint16_t>& px, Bytes& out) {
    // A fill costs two bytes whatever its length, so two equal pixels gain nothing over staying in
    // a literal run.
    constexpr std::size_t kShortestFill = 3;
    std::size_t i = 0;
    while (i < px.size()) {
        std::size_t n = 0;
        if (px[i] == kTransparentPixel) {
            while (i + n < px.size() && n < 127 && px[i + n] == kTransparentPixel) ++n;
            out.push_back(static_cast<std::uint8_t>(n));
        } else if ((n = sameRun(px, i, 63)) >= kShortestFill) {
            // Lengths 3 to 63 give bytes 188 down to 128. Literals of 1 to 65 pixels give 255 down
            // to 191, so the two ranges never meet.
            out.push_back(static_cast<std::uint8_t>(191 - n));
            out.push_back(static_cast<std::uint8_t>(px[i]));
        } else {
            n = 0;
            // The literal ends before a transparent pixel or where three equal ones begin, leaving
            // those to a cheaper run: 1 2 5 5 5 is a literal of 2, then a fill of 3.
            while (i + n < px.size() && n < 65 && px[i + n] != kTransparentPixel &&
                   sameRun(px, i + n, kShortestFill) < kShortestFill)
                ++n;
            if (n == 0) n = 1;
            out.push_back(static_cast<std::uint8_t>(256 - n));
            for (std::size_t k = 0; k < n; ++k) out.push_back(static_cast<std::uint8_t>(px[i + k]));
        }
        i += n;
    }
}

}  // namespace

CodedFrame encodeRuns(const IndexedImage& image, RunCoding coding, RunOptions options) {
    CodedFrame frame;
    int step = options.acrossRows ? kBandRows : 1;
    for (int row = 0; row < image.height; row += step) {
        // Noted before the band is coded, while the size of runs is still its start. Row 64 goes
        // to bandStarts[1]; rows from 160 on have no slot.
        if (row > 0 && row % kBandRows == 0 && row / kBandRows <= 4)
            frame.bandStarts[row / kBandRows - 1] = static_cast<std::uint32_t>(frame.runs.size());
        std::vector<std::uint16_t> px = storedRows(image, row, std::min(row + step, image.height));
        if (coding == RunCoding::Cel)
            encodeCelSegment(px, frame.runs);
        else
            encodeCl2Segment(px, frame.runs);
    }
    return frame;
}

Bytes frameHeader(const CodedFrame& frame) {
    Bytes out;
    auto word16 = [&out](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    word16(kHeaderBytes);
    // Offsets count from the frame's start, hence the added 10. A height of 96 fills two of the
    // four words and leaves the others 0.
    for (std::uint32_t start : frame.bandStarts) word16(start ? kHeaderBytes + start : 0);
    return out;
}

}  // namespace encoders
