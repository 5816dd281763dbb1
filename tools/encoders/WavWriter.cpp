// The WAV writer: RIFF/fmt/data with little-endian fields, and the chunks fixtures add around them.
#include "encoders/WavWriter.h"

#include <cmath>

namespace encoders {

namespace {

// Builds WAV data as byte strings, with header fields that follow from the format unless the
// caller states them. The header and the tone generator share the little-endian helpers and the
// frame size, so a tone made for a format fits the header written for it.
void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

std::uint32_t wavFrameBytes(const WavFormat& format) {
    return (format.bitsPerSample == 8 ? 1u : 2u) * format.channels;
}

std::uint32_t wavByteRate(const WavFormat& format) {
    return format.sampleRate * wavFrameBytes(format);
}

std::string wavFile(const WavFormat& format, const std::string& samples) {
    // Only a negative value asks for the computed one; a stated 0 is written as 0.
    std::uint32_t dataLength = format.dataLength >= 0
                                   ? static_cast<std::uint32_t>(format.dataLength)
                                   : static_cast<std::uint32_t>(samples.size());
    std::uint32_t byteRate =
        format.byteRate >= 0 ? static_cast<std::uint32_t>(format.byteRate) : wavByteRate(format);
    std::string out;
    out.reserve(44 + samples.size());
    out += "RIFF";
    // 36 is "WAVE" (4), the "fmt " header with its 16 bytes (24) and the "data" header (8). The
    // real sample count is used here even when dataLength states another.
    put32(out, static_cast<std::uint32_t>(36 + format.chunksBeforeFormat.size() +
                                          format.formatExtra.size() +
                                          format.chunksBeforeData.size() + samples.size()));
    out += "WAVE";
    out += format.chunksBeforeFormat;
    out += "fmt ";
    put32(out, static_cast<std::uint32_t>(16 + format.formatExtra.size()));
    put16(out, 1);  // PCM
    put16(out, format.channels);
    put32(out, format.sampleRate);
    put32(out, byteRate);
    put16(out, wavFrameBytes(format));
    put16(out, format.bitsPerSample);
    out += format.formatExtra;
    out += format.chunksBeforeData;
    out += "data";
    put32(out, dataLength);
    out += samples;
    return out;
}

std::string wavChunk(const std::string& id, const std::string& bytes) {
    std::string out = id;
    // The size leaves out the padding: 5 bytes are announced as 5 but make a chunk of 14 with id,
    // size and padding.
    put32(out, static_cast<std::uint32_t>(bytes.size()));
    out += bytes;
    if (bytes.size() % 2 == 1) out.push_back('\0');
    return out;
}

std::string toneSamples(const WavFormat& format, std::uint32_t frames, double hertz) {
    const double kPi = 3.14159265358979323846;
    std::string out;
    out.reserve(static_cast<std::size_t>(frames) * wavFrameBytes(format));
    for (std::uint32_t i = 0; i < frames; ++i) {
        double value = 0.25 * std::sin(2.0 * kPi * hertz * i / format.sampleRate);
        for (int channel = 0; channel < format.channels; ++channel) {
            if (format.bitsPerSample == 8) {
                // 8-bit samples are unsigned around 128. The peak of 0.25 * 127 is cut to 31, so
                // they stay within 97 to 159, while 16-bit ones are signed and stay within 8191 of
                // 0.
                out.push_back(static_cast<char>(128 + static_cast<int>(value * 127)));
            } else {
                put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)));
            }
        }
    }
    return out;
}

}  // namespace encoders
