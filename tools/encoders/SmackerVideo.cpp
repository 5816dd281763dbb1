// Block choice: unchanged -> VOID, one colour -> SOLID, two -> MONO, otherwise FULL (SMK4 picks a
// sub-mode).
#include "encoders/SmackerVideo.h"

#include <algorithm>
#include <array>

namespace encoders {
namespace {

// Turns one picture into the symbols that code a frame's video. Each 4x4 block first gets a choice
// by itself, made from its pixels and the same block of the previous picture; equal neighbouring
// choices are then joined into runs, and each run emits its TYPE value, any sub-mode bits and the
// payloads of its blocks. Recent slots are assigned in a later pass over the finished list,
// because they depend on the order of the values in the stream.
enum Kind { kMono = 0, kFull = 1, kVoid = 2, kSolid = 3 };
enum SubMode { kFull4, kDouble, kHalf };

struct Block {
    std::array<std::uint8_t, 16> p;  // row r, column c at 4r + c
    std::uint8_t at(int r, int c) const { return p[4 * r + c]; }
};

struct Choice {
    int kind;
    int sub = kFull4;
    std::uint8_t colour = 0;
    // Only SOLID compares the colour, since it sits in the TYPE value the whole run shares. MONO
    // and FULL blocks with different pixels may join, as each brings its own payload.
    bool sameRun(const Choice& o) const {
        return kind == o.kind && sub == o.sub && (kind != kSolid || colour == o.colour);
    }
};

Block blockAt(const std::vector<std::uint8_t>& pixels, std::uint32_t width, std::uint32_t index) {
    std::uint32_t bw = width / 4;
    std::uint32_t x = (index % bw) * 4, y = (index / bw) * 4;
    Block b;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) b.p[4 * r + c] = pixels[(y + r) * width + x + c];
    return b;
}

Choice choose(int version, const Block& b, const Block* before) {
    if (before && before->p == b.p) return {kVoid};
    std::array<std::uint8_t, 16> sorted = b.p;
    std::sort(sorted.begin(), sorted.end());
    auto distinct = std::unique(sorted.begin(), sorted.end()) - sorted.begin();
    if (distinct == 1) return {kSolid, kFull4, b.p[0]};
    if (distinct == 2) return {kMono};
    Choice full{kFull};
    if (version == 4) {
        bool rowsPaired = true, quadsUniform = true;
        for (int h = 0; h < 2; ++h)
            for (int c = 0; c < 4; ++c) {
                // c & 2 is the left column of the 2x2 quad that holds c, so column 3 is compared
                // with column 2.
                rowsPaired = rowsPaired && b.at(2 * h, c) == b.at(2 * h + 1, c);
                quadsUniform = quadsUniform && b.at(2 * h, c) == b.at(2 * h, c & 2) &&
                               b.at(2 * h + 1, c) == b.at(2 * h, c & 2);
            }
        // Uniform quads have paired rows too, so the shorter form is tried first: 2 payload
        // values, against 4 for paired rows and 8 for a full block.
        if (quadsUniform)
            full.sub = kDouble;
        else if (rowsPaired)
            full.sub = kHalf;
    }
    return full;
}

// The run-length table's entry for the longest run not above n.
int runIndex(std::uint32_t n, std::uint32_t& covered) {
    // Indices 0 to 58 mean runs of 1 to 59, and 59 to 63 the long ones. For n = 300 covered is 256
    // and the index 60; the caller's next turn codes the other 44. n must be at least 1, as 0
    // would give index -1.
    static const std::uint32_t kLong[] = {128, 256, 512, 1024, 2048};
    for (int i = 4; i >= 0; --i)
        if (n >= kLong[i]) {
            covered = kLong[i];
            return 59 + i;
        }
    covered = std::min<std::uint32_t>(n, 59);
    return static_cast<int>(covered) - 1;
}

std::uint16_t pair(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint16_t>(first | (second << 8));
}

void payload(const Choice& choice, const Block& b, std::vector<SmackerSymbol>& out) {
    if (choice.kind == kMono) {
        std::uint8_t lo = *std::min_element(b.p.begin(), b.p.end());
        std::uint8_t hi = *std::max_element(b.p.begin(), b.p.end());
        // Clear bits mean lo, the low byte of the colour pair, and set bits mean hi; bit 0 is the
        // top left pixel.
        std::uint16_t map = 0;
        for (int i = 0; i < 16; ++i)
            if (b.p[i] == hi) map |= static_cast<std::uint16_t>(1u << i);
        out.push_back({kSmackerMclr, pair(lo, hi)});
        out.push_back({kSmackerMmap, map});
    } else if (choice.kind == kFull && choice.sub == kFull4) {
        for (int r = 0; r < 4; ++r) {
            out.push_back({kSmackerFull, pair(b.at(r, 2), b.at(r, 3))});
            out.push_back({kSmackerFull, pair(b.at(r, 0), b.at(r, 1))});
        }
    } else if (choice.kind == kFull && choice.sub == kDouble) {
        for (int h = 0; h < 2; ++h)
            out.push_back({kSmackerFull, pair(b.at(2 * h, 0), b.at(2 * h, 2))});
    } else if (choice.kind == kFull) {
        for (int h = 0; h < 2; ++h) {
            out.push_back({kSmackerFull, pair(b.at(2 * h, 2), b.at(2 * h, 3))});
            out.push_back({kSmackerFull, pair(b.at(2 * h, 0), b.at(2 * h, 1))});
        }
    }
}

// Written once behind a TYPE value and not for each block, which works because sameRun keeps
// different sub-modes apart.
void subModeBits(const Choice& choice, std::vector<SmackerSymbol>& out) {
    auto bit = [&](int v) { out.push_back({-1, static_cast<std::uint16_t>(v)}); };
    if (choice.sub == kDouble) {
        bit(1);
    } else {
        bit(0);
        bit(choice.sub == kHalf ? 1 : 0);
    }
}

}  // namespace

std::vector<SmackerSymbol> videoSymbols(int version, std::uint32_t width, std::uint32_t height,
                                        const std::vector<std::uint8_t>& pixels,
                                        const std::vector<std::uint8_t>* previous) {
    const std::uint32_t blocks = (width / 4) * (height / 4);
    std::vector<Block> current(blocks);
    std::vector<Choice> choices(blocks);
    for (std::uint32_t i = 0; i < blocks; ++i) {
        current[i] = blockAt(pixels, width, i);
        Block before;
        if (previous) before = blockAt(*previous, width, i);
        choices[i] = choose(version, current[i], previous ? &before : nullptr);
    }

    std::vector<SmackerSymbol> out;
    std::uint32_t i = 0;
    while (i < blocks) {
        std::uint32_t same = 1;
        while (i + same < blocks && choices[i + same].sameRun(choices[i])) ++same;
        std::uint32_t covered = 0;
        int index = runIndex(same, covered);
        const Choice& c = choices[i];
        // Kind in bits 0-1, run index in bits 2-7, solid colour in bits 8-15: five solid blocks of
        // colour 7 give 3 | 4 << 2 | 7 << 8 = 1811.
        out.push_back(
            {kSmackerType, static_cast<std::uint16_t>(c.kind | (index << 2) | (c.colour << 8))});
        if (c.kind == kFull && version == 4) subModeBits(c, out);
        for (std::uint32_t k = 0; k < covered; ++k) payload(c, current[i + k], out);
        i += covered;
    }
    return out;
}

void assignRecentSlots(std::vector<SmackerSymbol>& symbols) {
    std::array<std::array<std::uint16_t, 3>, 4> last{};
    for (auto& s : symbols) {
        if (s.tree < 0) continue;
        auto& l = last[s.tree];
        for (int k = 0; k < 3; ++k)
            if (l[k] == s.value) {
                s.slot = k;
                break;
            }
        // A hit in slot 1 or 2 shifts as well, so a value can stand in two slots: {5, 3, 0}
        // followed by 3 becomes {3, 5, 3}.
        if (s.value != l[0]) {
            l[2] = l[1];
            l[1] = l[0];
            l[0] = s.value;
        }
    }
}

}  // namespace encoders
