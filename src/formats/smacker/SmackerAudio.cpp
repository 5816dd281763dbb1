// Packed chunks state their decoded size; a limit keeps a damaged one from asking for more
// than any movie's sound could need.
#include "formats/smacker/SmackerAudio.h"

#include <array>

#include "formats/smacker/SmackerBits.h"
#include "formats/smacker/SmackerTrees.h"

namespace smacker {
namespace {

constexpr std::uint32_t kLargestChunk = 1u << 24;

std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool decodePacked(const std::uint8_t* payload, std::size_t size, int channels, int bits,
                  std::vector<std::uint8_t>& out) {
    if (size < 4) return false;
    const std::uint32_t unpacked = le32(payload);
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(channels * bits / 8);
    BitReader in(payload + 4, size - 4);
    if (!in.bit()) return !in.overrun();  // a chunk without samples
    const bool stereo = in.bit() != 0;
    const bool sixteen = in.bit() != 0;
    if (stereo != (channels == 2) || sixteen != (bits == 16)) return false;
    if (unpacked > kLargestChunk || unpacked % frameBytes != 0 || unpacked < frameBytes)
        return false;
    // Per channel one tree of 8-bit differences, or a low and a high byte tree for 16 bits.
    const int perChannel = sixteen ? 2 : 1;
    std::array<SmallTree, 4> trees;
    for (int t = 0; t < channels * perChannel; ++t)
        if (!trees[t].read(in)) return false;
    std::array<std::uint16_t, 2> sample{};
    for (int c = channels - 1; c >= 0; --c) {
        if (sixteen) {
            const unsigned high = in.number(8);
            sample[c] = static_cast<std::uint16_t>(high << 8 | in.number(8));
        } else {
            sample[c] = static_cast<std::uint16_t>(in.number(8));
        }
    }
    const std::size_t start = out.size();
    out.resize(start + unpacked);
    std::uint8_t* to = out.data() + start;
    auto put = [&](int c) {
        *to++ = static_cast<std::uint8_t>(sample[c]);
        if (sixteen) *to++ = static_cast<std::uint8_t>(sample[c] >> 8);
    };
    for (int c = 0; c < channels; ++c) put(c);
    for (std::uint32_t done = frameBytes; done < unpacked; done += frameBytes) {
        for (int c = 0; c < channels; ++c) {
            if (sixteen) {
                const unsigned low = trees[c * 2].get(in);
                const unsigned high = trees[c * 2 + 1].get(in);
                sample[c] = static_cast<std::uint16_t>(sample[c] + (low | high << 8));
            } else {
                sample[c] = static_cast<std::uint8_t>(sample[c] + trees[c].get(in));
            }
            put(c);
        }
        if (in.overrun()) break;
    }
    if (in.overrun()) {
        out.resize(start);
        return false;
    }
    return true;
}

}  // namespace

bool decodeSound(const std::uint8_t* payload, std::size_t size, bool packed, int channels, int bits,
                 std::vector<std::uint8_t>& out) {
    if (packed) return decodePacked(payload, size, channels, bits, out);
    // Whole sample frames only: a player hands them on in the track's format.
    const std::size_t frameBytes = static_cast<std::size_t>(channels * bits / 8);
    out.insert(out.end(), payload, payload + size / frameBytes * frameBytes);
    return true;
}

}  // namespace smacker
