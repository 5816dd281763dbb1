// Writes WAV files for fixtures and the data kit: the plain 44-byte-header layout the game's sounds
// and music are stored in, or with further chunks around "fmt " as common tools write them.
#pragma once
#include <cstdint>
#include <string>

namespace encoders {

struct WavFormat {
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
    // Fixtures may state values that disagree with the samples; -1 computes the true one.
    std::int64_t byteRate = -1;
    std::int64_t dataLength = -1;
    // Whole chunks (wavChunk) before "fmt " and between it and "data", as tools write a JUNK
    // chunk ahead or a LIST chunk of texts behind the format; empty in the plain layout.
    std::string chunksBeforeFormat;
    std::string chunksBeforeData;
    // Bytes that follow the 16 PCM bytes inside "fmt " (a cbSize word, as some writers add).
    std::string formatExtra;
};

// Bytes per second and per sample frame of a format (8 bits per sample are bytes, others 16-bit).
std::uint32_t wavByteRate(const WavFormat& format);
std::uint32_t wavFrameBytes(const WavFormat& format);

// The whole file: "RIFF" header, "fmt " chunk, "data" chunk header, then the samples.
std::string wavFile(const WavFormat& format, const std::string& samples);

// One RIFF chunk: the four-letter id, the size and the bytes, padded to an even count.
std::string wavChunk(const std::string& id, const std::string& bytes);

// A sine tone of the given frames (the same on every channel), quiet enough to be harmless.
std::string toneSamples(const WavFormat& format, std::uint32_t frames, double hertz);

}  // namespace encoders
