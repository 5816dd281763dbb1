// What a Smacker file written by the encoder holds: size, rate, palettes, pictures and sound per
// frame.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace encoders {

// One palette entry in the format's 6-bit components (0..63).
struct SmackerColor {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const SmackerColor& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const SmackerColor& o) const { return !(*this == o); }
};
using SmackerPalette = std::array<SmackerColor, 256>;

// The 8-bit value a decoder gives a 6-bit component.
inline std::uint8_t smackerExpand(std::uint8_t v) {
    v &= 0x3F;
    return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

struct SmackerAudioTrack {
    std::uint32_t rate = 22050;
    int channels = 1;     // 1 or 2
    int bits = 8;         // 8 (unsigned samples) or 16 (signed little-endian)
    bool packed = false;  // Huffman-coded differences instead of raw samples
};

constexpr int kSmackerTracks = 7;

struct SmackerFrame {
    std::vector<std::uint8_t> pixels;  // width x height palette indices, top row first
    SmackerPalette palette{};          // the palette of this frame
    // The decoded sound bytes this frame carries per track (interleaved; empty: no chunk).
    std::array<std::vector<std::uint8_t>, kSmackerTracks> audio;
};

struct SmackerMovie {
    int version = 2;  // 2 ("SMK2") or 4 ("SMK4", with the two extra full-block modes)
    std::uint32_t width = 0, height = 0;  // multiples of 4
    // The header's rate field: > 0 milliseconds per frame, < 0 tens of microseconds per frame.
    std::int32_t frameRate = 100;
    // Adds the extra frame that turns the last picture back into the first.
    bool ringFrame = false;
    // Codes repeated 16-bit values through the trees' recent-value slots where it can.
    bool useRecentValues = false;
    std::array<std::optional<SmackerAudioTrack>, kSmackerTracks> tracks;
    std::vector<SmackerFrame> frames;
};

}  // namespace encoders
