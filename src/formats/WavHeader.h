// The plain 44-byte WAV header the game's sounds and music use: fields, checks and sample sizes.
#pragma once
#include <cstddef>
#include <cstdint>

namespace wav {

constexpr std::size_t kHeaderSize = 44;

struct Header {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataLength = 0;
};

// 8 bits per sample means 8-bit samples; every other value is read as 16-bit.
enum class SampleFormat { Mono8, Mono16, Stereo8, Stereo16 };

enum class Verdict {
    Ok,
    UnsupportedChannels,  // neither 1 nor 2 channels
    NoByteRate,           // a byte rate of 0 leaves no length or timing to compute
    NoSampleRate,         // 0 Hz, or a rate too large for the audio library's signed rate
};

// Reads the fields at their fixed offsets (no chunk is searched); false when fewer than
// 44 bytes are present.
bool readHeader(const std::uint8_t* bytes, std::size_t size, Header& header);

Verdict check(const Header& header);

// Only for headers whose check passed the channel count.
SampleFormat sampleFormat(const Header& header);
std::uint32_t frameBytes(const Header& header);

// The sample bytes that can be used: the stated length, limited to the bytes that follow
// the header and cut down to whole sample frames. Needs a header whose check is Ok.
std::uint32_t usableDataLength(const Header& header, std::size_t fileSize);

}  // namespace wav
