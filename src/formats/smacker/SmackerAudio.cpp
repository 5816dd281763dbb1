// Packed chunks state their decoded size; a limit keeps a damaged one from asking for more
// than any movie's sound could need.
#include "formats/smacker/SmackerAudio.h"

#include "formats/smacker/SmackerBits.h"

namespace smacker {
namespace {

constexpr std::uint32_t kLargestChunk = 1u << 24;
// Sample frames decoded between looks at the stream's end: a damaged chunk that ends early
// stops soon, and the look costs little.
constexpr std::uint32_t kFramesPerLook = 256;

// The samples after the first of each channel, each the one before plus a coded difference;
// one loop per shape, so the inner loop has no tests of it. The reader, codes and samples are
// local copies, kept in registers while bytes are written. False when the bits run out.
template <int kChannels, bool kSixteen>
bool unpack(BitReader& stream, const std::array<SmallTree, 4>& trees,
            std::array<std::uint16_t, 2>& samples, std::uint8_t* to, std::uint32_t frames) {
    BitReader in = stream;
    const Codes codes[4] = {trees[0].codes(), trees[1].codes(), trees[2].codes(), trees[3].codes()};
    std::uint16_t sample[2] = {samples[0], samples[1]};
    while (frames > 0) {
        const std::uint32_t now = frames < kFramesPerLook ? frames : kFramesPerLook;
        for (std::uint32_t n = 0; n < now; ++n) {
            for (int c = 0; c < kChannels; ++c) {
                if (kSixteen) {
                    const std::uint32_t low = codes[c * 2].leaf(in) & 0xFFu;
                    const std::uint32_t high = codes[c * 2 + 1].leaf(in) & 0xFFu;
                    sample[c] = static_cast<std::uint16_t>(sample[c] + (low | high << 8));
                    to[0] = static_cast<std::uint8_t>(sample[c]);
                    to[1] = static_cast<std::uint8_t>(sample[c] >> 8);
                    to += 2;
                } else {
                    sample[c] = static_cast<std::uint8_t>(sample[c] + codes[c].leaf(in));
                    *to++ = static_cast<std::uint8_t>(sample[c]);
                }
            }
        }
        if (in.overrun()) return false;
        frames -= now;
    }
    stream = in;
    return true;
}

}  // namespace

bool SoundDecoder::decodePacked(const std::uint8_t* payload, std::size_t size, int channels,
                                int bits, std::vector<std::uint8_t>& out) {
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
    const int perChannel = sixteen ? 2 : 1;
    for (int t = 0; t < channels * perChannel; ++t)
        if (!trees_[t].read(in)) return false;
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
    for (int c = 0; c < channels; ++c) {
        *to++ = static_cast<std::uint8_t>(sample[c]);
        if (sixteen) *to++ = static_cast<std::uint8_t>(sample[c] >> 8);
    }
    const std::uint32_t frames = unpacked / frameBytes - 1;
    bool whole;
    if (channels == 2)
        whole = sixteen ? unpack<2, true>(in, trees_, sample, to, frames)
                        : unpack<2, false>(in, trees_, sample, to, frames);
    else
        whole = sixteen ? unpack<1, true>(in, trees_, sample, to, frames)
                        : unpack<1, false>(in, trees_, sample, to, frames);
    if (!whole || in.overrun()) {
        out.resize(start);
        return false;
    }
    return true;
}

bool SoundDecoder::decode(const std::uint8_t* payload, std::size_t size, bool packed, int channels,
                          int bits, std::vector<std::uint8_t>& out) {
    if (packed) return decodePacked(payload, size, channels, bits, out);
    // Whole sample frames only: a player hands them on in the track's format.
    const std::size_t frameBytes = static_cast<std::size_t>(channels * bits / 8);
    out.insert(out.end(), payload, payload + size / frameBytes * frameBytes);
    return true;
}

}  // namespace smacker
