// Reading and checking the fixed WAV header.
#include "formats/WavHeader.h"

#include <algorithm>
#include <cstdint>

namespace wav {

namespace {

std::uint16_t u16At(const std::uint8_t* bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t u32At(const std::uint8_t* bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) |
           (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

}  // namespace

bool readHeader(const std::uint8_t* bytes, std::size_t size, Header& header) {
    if (bytes == nullptr || size < kHeaderSize) return false;
    header.channels = u16At(bytes, 22);
    header.sampleRate = u32At(bytes, 24);
    header.byteRate = u32At(bytes, 28);
    header.bitsPerSample = u16At(bytes, 34);
    header.dataLength = u32At(bytes, 40);
    return true;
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
    std::size_t present = fileSize > kHeaderSize ? fileSize - kHeaderSize : 0;
    std::uint32_t length =
        static_cast<std::uint32_t>(std::min<std::size_t>(header.dataLength, present));
    return length - length % frameBytes(header);
}

}  // namespace wav
