// Greedy palette coding: unchanged runs are skipped, runs found in the old palette copied, the rest
// set.
#include "encoders/SmackerPaletteChunk.h"

#include <algorithm>
#include <stdexcept>

namespace encoders {
namespace {

// The longest run of next[i..] found in previous, avoiding a source that straddles i (some
// decoders refuse it). Returns the length and sets source.
int longestCopy(const SmackerPalette& previous, const SmackerPalette& next, int i, int& source) {
    int best = 0;
    for (int s = 0; s < 256; ++s) {
        if (s == i) continue;
        int limit = std::min({64, 256 - s, 256 - i});
        if (s < i) limit = std::min(limit, i - s);
        int k = 0;
        while (k < limit && previous[s + k] == next[i + k]) ++k;
        if (k > best) {
            best = k;
            source = s;
        }
    }
    return best;
}

}  // namespace

std::vector<std::uint8_t> encodePaletteChunk(const SmackerPalette& previous,
                                             const SmackerPalette& next, bool setAll) {
    std::vector<std::uint8_t> ops;
    int i = 0;
    while (i < 256) {
        if (!setAll && previous[i] == next[i]) {
            int n = 1;
            while (n < 128 && i + n < 256 && previous[i + n] == next[i + n]) ++n;
            ops.push_back(static_cast<std::uint8_t>(0x80 | (n - 1)));
            i += n;
            continue;
        }
        int source = 0;
        int n = setAll ? 0 : longestCopy(previous, next, i, source);
        if (n >= 1) {
            ops.push_back(static_cast<std::uint8_t>(0x40 | (n - 1)));
            ops.push_back(static_cast<std::uint8_t>(source));
            i += n;
            continue;
        }
        ops.push_back(next[i].r & 0x3F);
        ops.push_back(next[i].g & 0x3F);
        ops.push_back(next[i].b & 0x3F);
        ++i;
    }
    std::size_t words = (ops.size() + 1 + 3) / 4;
    if (words > 255) throw std::length_error("palette chunk too long");
    std::vector<std::uint8_t> chunk(words * 4, 0);
    chunk[0] = static_cast<std::uint8_t>(words);
    std::copy(ops.begin(), ops.end(), chunk.begin() + 1);
    return chunk;
}

}  // namespace encoders
