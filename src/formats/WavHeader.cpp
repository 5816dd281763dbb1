// Reading and checking the WAV header: the RIFF chunk walk, and the plain layout's fixed offsets
// for bytes without the RIFF tags.
#include "formats/WavHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace wav {

namespace {

// Turns the start of a WAV file into a Header and derives from it what playback needs. Both
// readHeader forms end in one reader that works through a ReadAt callback, so files and memory
// share the same parsing. Tagged files go to walkChunks, others are read at fixed offsets. Reading
// doesn't judge the values: check must pass before the sample format, frame size and usable length
// are relied on.
constexpr std::size_t kRiffHeaderSize = 12;  // "RIFF", the size, "WAVE"
constexpr std::size_t kChunkHeaderSize = 8;  // id, size
constexpr std::size_t kFormatSize = 16;      // the PCM fields of "fmt "

std::uint16_t u16At(const std::uint8_t* bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t u32At(const std::uint8_t* bytes, std::size_t offset) {
    // Each byte is widened before its shift, as a top byte of 128 or more would not fit a signed
    // int.
    return static_cast<std::uint32_t>(bytes[offset]) |
           (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

bool idIs(const std::uint8_t* bytes, const char (&id)[5]) {
    return std::memcmp(bytes, id, 4) == 0;
}

// The fields of a "fmt " chunk's first 16 bytes.
void readFormat(const std::uint8_t* format, Header& header) {
    header.channels = u16At(format, 2);
    header.sampleRate = u32At(format, 4);
    header.byteRate = u32At(format, 8);
    header.bitsPerSample = u16At(format, 14);
}

bool walkChunks(const ReadAt& read, std::size_t fileSize, Header& header) {
    bool haveFormat = false;
    // Kept in 64 bits, so that adding a chunk length near 4 GB can't wrap round and send the walk
    // backwards.
    std::uint64_t at = kRiffHeaderSize;
    while (at + kChunkHeaderSize <= fileSize) {
        std::uint8_t chunk[kChunkHeaderSize];
        if (!read(static_cast<std::size_t>(at), chunk, kChunkHeaderSize)) return false;
        const std::uint32_t length = u32At(chunk, 4);
        const std::uint64_t body = at + kChunkHeaderSize;
        if (idIs(chunk, "data")) {
            if (!haveFormat) return false;
            // The stated length is stored unchecked, even when it runs past the end of the file;
            // usableDataLength limits it later.
            header.dataLength = length;
            header.dataOffset = static_cast<std::size_t>(body);
            return true;
        }
        if (idIs(chunk, "fmt ")) {
            std::uint8_t format[kFormatSize];
            if (length < kFormatSize || body + kFormatSize > fileSize ||
                !read(static_cast<std::size_t>(body), format, kFormatSize))
                return false;
            readFormat(format, header);
            haveFormat = true;
        }
        // The pad byte isn't counted in length: a 25-byte chunk at 12 has its body at 20 and the
        // next chunk at 46.
        at = body + length + (length & 1u);
    }
    return false;
}

}  // namespace

bool readHeader(const ReadAt& read, std::size_t fileSize, Header& header) {
    if (fileSize < kHeaderSize) return false;
    std::uint8_t start[kHeaderSize];
    if (!read(0, start, kHeaderSize)) return false;
    if (idIs(start, "RIFF") && idIs(start + 8, "WAVE")) return walkChunks(read, fileSize, header);
    // The fields start at 20, which puts the channels at 22 and the bits per sample at 34.
    readFormat(start + kRiffHeaderSize + kChunkHeaderSize, header);
    header.dataLength = u32At(start, 40);
    header.dataOffset = kHeaderSize;
    return true;
}

bool readHeader(const std::uint8_t* bytes, std::size_t size, Header& header) {
    if (bytes == nullptr) return false;
    ReadAt read = [bytes, size](std::size_t offset, std::uint8_t* out, std::size_t length) {
        // Comparing with size - offset avoids the overflow that offset + length could cause.
        if (offset > size || length > size - offset) return false;
        std::memcpy(out, bytes + offset, length);
        return true;
    };
    return readHeader(read, size, header);
}

Verdict check(const Header& header) {
    if (header.channels != 1 && header.channels != 2) return Verdict::UnsupportedChannels;
    if (header.byteRate == 0) return Verdict::NoByteRate;
    // OpenAL takes the rate as a signed int: a rate beyond it reads as negative and is refused.
    if (header.sampleRate == 0 || header.sampleRate > static_cast<std::uint32_t>(INT32_MAX))
        return Verdict::NoSampleRate;
    return Verdict::Ok;
}

SampleFormat sampleFormat(const Header& header) {
    bool eightBit = header.bitsPerSample == 8;
    if (header.channels == 1) return eightBit ? SampleFormat::Mono8 : SampleFormat::Mono16;
    return eightBit ? SampleFormat::Stereo8 : SampleFormat::Stereo16;
}

std::uint32_t frameBytes(const Header& header) {
    std::uint32_t sampleBytes = header.bitsPerSample == 8 ? 1 : 2;
    return sampleBytes * (header.channels == 2 ? 2u : 1u);
}

std::uint32_t usableDataLength(const Header& header, std::size_t fileSize) {
    std::size_t present = fileSize > header.dataOffset ? fileSize - header.dataOffset : 0;
    std::uint32_t length =
        static_cast<std::uint32_t>(std::min<std::size_t>(header.dataLength, present));
    // With 1003 bytes present, a larger stated length and 16-bit stereo frames of 4 bytes, 1000
    // are usable. A data offset at or past the end gives 0.
    return length - length % frameBytes(header);
}

}  // namespace wav
