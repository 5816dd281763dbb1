// The fixed 104-byte head of a Smacker file and the checks made before any decoding starts.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace smacker {

constexpr int kTracks = 7;
constexpr std::size_t kHeaderSize = 104;
// Largest picture side accepted; far above any movie of the game, low enough to bound memory.
constexpr std::uint32_t kMaxSide = 4096;

struct Header {
    int version = 0;  // 2 or 4
    std::uint32_t width = 0, height = 0;
    std::uint32_t frames = 0;  // without the ring frame
    std::int32_t frameRate = 0;
    std::uint32_t flags = 0;
    std::uint32_t treesSize = 0;
    std::array<std::uint32_t, 4> treeBytes{};  // what each block tree may take, as stored
    std::array<std::uint32_t, kTracks> audioRate{};

    bool ringFrame() const { return (flags & 1u) != 0; }
    // A track ffmpeg makes a stream for: its 24-bit rate is not 0.
    bool hasStream(int track) const { return (audioRate[track] & 0xFFFFFFu) != 0; }
    // A stream in Smacker's own sound coding (not the later transform codec).
    bool playable(int track) const {
        return hasStream(track) && (audioRate[track] & 0x0C000000u) == 0;
    }
    // Huffman-coded differences rather than raw samples.
    bool packed(int track) const { return (audioRate[track] & 0x80000000u) != 0; }
    int channels(int track) const { return (audioRate[track] & 0x10000000u) ? 2 : 1; }
    int bitDepth(int track) const { return (audioRate[track] & 0x20000000u) ? 16 : 8; }
    std::uint32_t sampleRate(int track) const { return audioRate[track] & 0xFFFFFFu; }
    double microsecondsPerFrame() const;
};

// Reads the header and checks it against the file's size (frame tables and trees present,
// no frame larger than the file, a picture of sane size). False with a reason otherwise.
bool parseHeader(const std::uint8_t* data, std::size_t size, Header& out, const char*& why);

}  // namespace smacker
