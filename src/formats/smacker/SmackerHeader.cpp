// Header checks keep absurd sizes in a damaged file from reaching the decoder's allocations.
#include "formats/smacker/SmackerHeader.h"

#include <cstring>

#include "formats/smacker/SmackerBits.h"

namespace smacker {

// Turns a file's head into checked fields, and its frame rate field into a duration. A positive
// rate counts milliseconds, so 40 gives 40000; a negative one counts units of 10 microseconds, so
// -4000 gives 40000 too; 0 means a tenth of a second.
double Header::microsecondsPerFrame() const {
    if (frameRate > 0) return frameRate * 1000.0;
    // Converted before negating, since the lowest 32-bit value has no positive counterpart.
    if (frameRate < 0) return -static_cast<double>(frameRate) * 10.0;
    return 100000.0;
}

bool parseHeader(const std::uint8_t* data, std::size_t size, Header& h, const char*& why) {
    if (!data || size < kHeaderSize) {
        why = "shorter than a header";
        return false;
    }
    if (std::memcmp(data, "SMK2", 4) == 0)
        h.version = 2;
    else if (std::memcmp(data, "SMK4", 4) == 0)
        h.version = 4;
    else {
        why = "not a Smacker file";
        return false;
    }
    h.width = le32(data + 0x04);
    h.height = le32(data + 0x08);
    h.frames = le32(data + 0x0C);
    h.frameRate = static_cast<std::int32_t>(le32(data + 0x10));
    h.flags = le32(data + 0x14);
    h.treesSize = le32(data + 0x34);
    for (int t = 0; t < 4; ++t) h.treeBytes[t] = le32(data + 0x38 + 4 * t);
    for (int t = 0; t < kTracks; ++t) h.audioRate[t] = le32(data + 0x48 + 4 * t);

    if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) {
        why = "picture size out of range";
        return false;
    }
    // In 64 bits, so a huge frame count cannot wrap. Each entry takes a 4-byte size and a 1-byte
    // type: 101 entries need 505 bytes.
    const std::uint64_t entries = static_cast<std::uint64_t>(h.frames) + (h.ringFrame() ? 1 : 0);
    if (h.frames == 0 || kHeaderSize + entries * 5 + h.treesSize > size) {
        why = "frame tables or trees past the end";
        return false;
    }
    // Sizes are checked one by one, not summed; readFrame compares each with the bytes left.
    for (std::uint64_t n = 0; n < entries; ++n)
        if ((le32(data + kHeaderSize + 4 * n) & ~3u) > size) {
            why = "a frame larger than the file";
            return false;
        }
    return true;
}

}  // namespace smacker
