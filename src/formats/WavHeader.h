// The WAV header of the game's sounds and music: the "fmt " and "data" chunks found by their ids,
// checks and sample sizes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace wav {

// The plain layout: "RIFF" header, a 16-byte "fmt " chunk and the "data" chunk's header.
constexpr std::size_t kHeaderSize = 44;

struct Header {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataLength = 0;
    // Where the samples start: 44 in the plain layout, further on when chunks come first.
    std::size_t dataOffset = kHeaderSize;
};

// 8 bits per sample means 8-bit samples; every other value is read as 16-bit.
enum class SampleFormat { Mono8, Mono16, Stereo8, Stereo16 };

enum class Verdict {
    Ok,
    UnsupportedChannels,  // neither 1 nor 2 channels
    NoByteRate,           // a byte rate of 0 leaves no length or timing to compute
    NoSampleRate,         // 0 Hz, or a rate too large for the audio library's signed rate
};

// Copies `length` bytes at `offset` of the file into `out`; false when the file holds fewer.
using ReadAt = std::function<bool(std::size_t offset, std::uint8_t* out, std::size_t length)>;

// Reads the header of a file of fileSize bytes. A "RIFF"/"WAVE" file has its chunks walked from
// the first: the fields come from the "fmt " chunk (16 bytes or more) and the samples follow the
// "data" chunk's header, which must come after it; other chunks (a LIST of texts, as many tools
// write) are stepped over, odd sizes padded to even. Bytes without the RIFF tags are read at the
// plain layout's offsets. False when fewer than 44 bytes are present or a tagged file holds no
// such pair of chunks within its size.
bool readHeader(const ReadAt& read, std::size_t fileSize, Header& header);
// The same over bytes in memory (a whole file, or its first `size` bytes).
bool readHeader(const std::uint8_t* bytes, std::size_t size, Header& header);

Verdict check(const Header& header);

// Only for headers whose check passed the channel count.
SampleFormat sampleFormat(const Header& header);
std::uint32_t frameBytes(const Header& header);

// The sample bytes that can be used: the stated length, limited to the bytes that follow the
// data chunk's header and cut down to whole sample frames. Needs a header whose check is Ok.
std::uint32_t usableDataLength(const Header& header, std::size_t fileSize);

}  // namespace wav
