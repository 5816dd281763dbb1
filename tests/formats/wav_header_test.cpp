// The fixed WAV header: fields at their offsets, the refusals, sample formats and the usable sample
// bytes.
#include <gtest/gtest.h>

#include "encoders/WavWriter.h"
#include "formats/WavHeader.h"

namespace {

wav::Header parse(const std::string& file) {
    wav::Header header;
    EXPECT_TRUE(
        wav::readHeader(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), header));
    return header;
}

TEST(WavHeaderTest, ReadsTheFieldsAtTheirFixedOffsets) {
    encoders::WavFormat format;
    format.channels = 2;
    format.sampleRate = 44100;
    format.bitsPerSample = 16;
    wav::Header header = parse(encoders::wavFile(format, std::string(400, '\0')));
    EXPECT_EQ(header.channels, 2);
    EXPECT_EQ(header.sampleRate, 44100u);
    EXPECT_EQ(header.byteRate, 176400u);
    EXPECT_EQ(header.bitsPerSample, 16);
    EXPECT_EQ(header.dataLength, 400u);
}

TEST(WavHeaderTest, FewerThanFortyFourBytesAreNoHeader) {
    std::string file = encoders::wavFile(encoders::WavFormat(), "");
    wav::Header header;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    EXPECT_TRUE(wav::readHeader(bytes, 44, header));
    EXPECT_FALSE(wav::readHeader(bytes, 43, header));
    EXPECT_FALSE(wav::readHeader(nullptr, 0, header));
}

TEST(WavHeaderTest, ChecksAndSampleFormats) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        std::uint32_t sampleRate;
        std::int64_t byteRate;
        wav::Verdict verdict;
        wav::SampleFormat format;
        std::uint32_t frameBytes;
    };
    const Case cases[] = {
        {1, 8, 22050, -1, wav::Verdict::Ok, wav::SampleFormat::Mono8, 1},
        {1, 16, 22050, -1, wav::Verdict::Ok, wav::SampleFormat::Mono16, 2},
        {2, 8, 22050, -1, wav::Verdict::Ok, wav::SampleFormat::Stereo8, 2},
        {2, 16, 22050, -1, wav::Verdict::Ok, wav::SampleFormat::Stereo16, 4},
        // Any depth but 8 is read as 16-bit.
        {2, 12, 22050, -1, wav::Verdict::Ok, wav::SampleFormat::Stereo16, 4},
        {1, 24, 22050, -1, wav::Verdict::Ok, wav::SampleFormat::Mono16, 2},
        {3, 16, 22050, -1, wav::Verdict::UnsupportedChannels, wav::SampleFormat::Mono8, 0},
        {0, 16, 22050, -1, wav::Verdict::UnsupportedChannels, wav::SampleFormat::Mono8, 0},
        {1, 16, 22050, 0, wav::Verdict::NoByteRate, wav::SampleFormat::Mono16, 2},
        {1, 16, 0, 100, wav::Verdict::NoSampleRate, wav::SampleFormat::Mono16, 2},
        {1, 16, 0xFFD40000u, 100, wav::Verdict::NoSampleRate, wav::SampleFormat::Mono16, 2},
        {1, 16, 0x7FFFFFFFu, 100, wav::Verdict::Ok, wav::SampleFormat::Mono16, 2},
    };
    for (const Case& c : cases) {
        encoders::WavFormat format;
        format.channels = c.channels;
        format.bitsPerSample = c.bits;
        format.sampleRate = c.sampleRate;
        format.byteRate = c.byteRate;
        wav::Header header = parse(encoders::wavFile(format, ""));
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        EXPECT_EQ(wav::check(header), c.verdict);
        if (c.verdict == wav::Verdict::UnsupportedChannels) continue;
        EXPECT_EQ(wav::sampleFormat(header), c.format);
        EXPECT_EQ(wav::frameBytes(header), c.frameBytes);
    }
}

TEST(WavHeaderTest, UsableLengthIsLimitedToThePresentBytesInWholeFrames) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        std::size_t samplesPresent;
        std::int64_t statedLength;
        std::uint32_t usable;
    };
    const Case cases[] = {
        {1, 16, 1000, -1, 1000}, {1, 16, 1000, 5000, 1000},  // states more than the file holds
        {1, 16, 1000, 600, 600},                             // states less: the rest is not samples
        {1, 16, 1001, -1, 1000},                             // half a 16-bit sample at the end
        {2, 16, 1002, -1, 1000}, {2, 8, 999, -1, 998},      {1, 8, 999, -1, 999},
        {2, 16, 3, -1, 0},       {1, 16, 0, 4000, 0},
    };
    for (const Case& c : cases) {
        encoders::WavFormat format;
        format.channels = c.channels;
        format.bitsPerSample = c.bits;
        format.dataLength = c.statedLength;
        std::string file = encoders::wavFile(format, std::string(c.samplesPresent, '\x01'));
        wav::Header header = parse(file);
        SCOPED_TRACE(testing::Message() << c.samplesPresent << " bytes, stated " << c.statedLength);
        EXPECT_EQ(wav::usableDataLength(header, file.size()), c.usable);
    }
}

}  // namespace
