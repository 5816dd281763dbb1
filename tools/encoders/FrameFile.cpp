// Frame tables of plain and grouped CEL/CL2 files.
#include "encoders/FrameFile.h"

namespace encoders {

// Lays out frame tables of 32-bit little-endian words for both file kinds; assembleGrouped puts a
// table of group offsets before one such table per group.
void appendWord(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Overwrites four bytes that must already exist; it does not grow out.
void putWord(Bytes& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

namespace {

// Count, offsets relative to the table's start, frames.
Bytes frameTable(const std::vector<Bytes>& frames) {
    Bytes out;
    appendWord(out, static_cast<std::uint32_t>(frames.size()));
    // The first frame follows the count and N + 1 offsets. Frames of 5 and 7 bytes give offsets
    // 16, 21 and 28, the last being the table's total size.
    std::uint32_t offset = static_cast<std::uint32_t>(4 + 4 * (frames.size() + 1));
    for (const Bytes& frame : frames) {
        appendWord(out, offset);
        offset += static_cast<std::uint32_t>(frame.size());
    }
    appendWord(out, offset);
    for (const Bytes& frame : frames) out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

}  // namespace

Bytes assemblePlain(const std::vector<Bytes>& frames) {
    return frameTable(frames);
}

Bytes assembleGrouped(const std::vector<std::vector<Bytes>>& groups) {
    Bytes out(4 * groups.size(), 0);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // out.size() is the group's start only until its bytes are appended, so the word is filled
        // in first.
        putWord(out, 4 * g, static_cast<std::uint32_t>(out.size()));
        Bytes group = frameTable(groups[g]);
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

}  // namespace encoders
