// Differences wrap around (never clipped); the first sample of each channel is stored whole.
#include "encoders/SmackerAudioChunk.h"

#include <map>
#include <stdexcept>

#include "encoders/SmackerBitWriter.h"
#include "encoders/SmackerTree.h"

namespace encoders {
namespace {

// The index counts samples across all channels, not bytes or frames. A 16-bit sample is returned
// as its unsigned bit pattern, which is enough because differences are taken modulo the sample
// size.
std::uint32_t sampleAt(const std::vector<std::uint8_t>& pcm, std::size_t index, int bytes) {
    if (bytes == 1) return pcm[index];
    return pcm[2 * index] | (pcm[2 * index + 1] << 8);
}

}  // namespace

// Works in passes: all differences first, then the trees from their byte counts, then the bit
// stream, since the trees must be written ahead of the codes that use them.
std::vector<std::uint8_t> encodePackedAudio(const SmackerAudioTrack& track,
                                            const std::vector<std::uint8_t>& pcm) {
    const int channels = track.channels;
    const int bytes = track.bits == 16 ? 2 : 1;
    const std::size_t frameBytes = static_cast<std::size_t>(channels * bytes);
    if (pcm.empty() || pcm.size() % frameBytes != 0)
        throw std::invalid_argument("packed audio needs whole sample frames");
    const std::size_t frames = pcm.size() / frameBytes;
    const std::uint32_t mask = bytes == 2 ? 0xFFFF : 0xFF;

    // deltas[c][n]: the difference that turns sample n of channel c into sample n + 1.
    std::vector<std::vector<std::uint32_t>> deltas(channels);
    for (std::size_t n = 1; n < frames; ++n)
        for (int c = 0; c < channels; ++c) {
            std::uint32_t before = sampleAt(pcm, (n - 1) * channels + c, bytes);
            std::uint32_t after = sampleAt(pcm, n * channels + c, bytes);
            // Masking keeps the difference modulo the sample size. For 8 bits, 250 to 5 gives 11,
            // and 250 + 11 wraps back to 5.
            deltas[c].push_back((after - before) & mask);
        }

    // One tree per channel and byte: left (low, high), then right (low, high).
    std::vector<SmackerSmallTree> trees;
    for (int c = 0; c < channels; ++c)
        for (int part = 0; part < bytes; ++part) {
            std::map<std::uint8_t, std::uint64_t> counts;
            // Part 0 counts low bytes, part 1 high bytes. A single sample frame has no
            // differences, and the tree then falls back to one leaf of value 0.
            for (std::uint32_t d : deltas[c]) ++counts[(d >> (8 * part)) & 0xFF];
            trees.emplace_back(counts);
        }

    SmackerBitWriter bits;
    bits.bit(true);
    bits.bit(channels == 2);
    bits.bit(bytes == 2);
    for (const auto& t : trees) t.write(bits);
    // The starting samples go last channel first and high byte first, the reverse of the order
    // used for the trees and differences.
    for (int c = channels - 1; c >= 0; --c) {
        std::uint32_t first = sampleAt(pcm, c, bytes);
        if (bytes == 2) {
            bits.number(first >> 8, 8);
            bits.number(first & 0xFF, 8);
        } else {
            bits.number(first, 8);
        }
    }
    // There is one difference fewer than frames. The tree index c * bytes + part matches the order
    // in which the trees were built and written.
    for (std::size_t n = 0; n + 1 < frames; ++n)
        for (int c = 0; c < channels; ++c)
            for (int part = 0; part < bytes; ++part)
                bits.code(trees[c * bytes + part].code((deltas[c][n] >> (8 * part)) & 0xFF));

    std::vector<std::uint8_t> out;
    out.reserve(4 + bits.bytes().size());
    std::uint32_t size = static_cast<std::uint32_t>(pcm.size());
    // The decoded size in bytes, low byte first, not the length of the packed stream.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    out.insert(out.end(), bits.bytes().begin(), bits.bytes().end());
    return out;
}

}  // namespace encoders
