// The WAV header: the chunks found by their ids around the ones tools add, the plain layout, the
// refusals, sample formats and the usable sample bytes.
#include <gtest/gtest.h>

#include "encoders/WavWriter.h"
#include "formats/WavHeader.h"

namespace {

// Uses EXPECT because ASSERT works only in functions returning void. After a refusal the caller
// still gets a header, so its own checks run and report as well.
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
    // The byte rate is not set here, so the writer works it out: 44100 samples * 2 channels * 2
    // bytes = 176400.
    wav::Header header = parse(encoders::wavFile(format, std::string(400, '\0')));
    EXPECT_EQ(header.channels, 2);
    EXPECT_EQ(header.sampleRate, 44100u);
    EXPECT_EQ(header.byteRate, 176400u);
    EXPECT_EQ(header.bitsPerSample, 16);
    EXPECT_EQ(header.dataLength, 400u);
}

// Four bytes with the lowest first, as chunk sizes are stored; 400 becomes 0x90 0x01 0x00 0x00.
std::string le32(std::uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// A 16-bit stereo file at 44,100 Hz with 400 sample bytes, laid out as the format says.
std::string stereoFile(encoders::WavFormat format, const std::string& samples) {
    // Only these three fields are overwritten, so extra chunks or format bytes set by the caller
    // stay in the file.
    format.channels = 2;
    format.sampleRate = 44100;
    format.bitsPerSample = 16;
    return encoders::wavFile(format, samples);
}

TEST(WavHeaderTest, ChunksThatToolsAddAreSteppedOver) {
    // A LIST of texts after the format, as common tools write it; a JUNK chunk reserved ahead of
    // the format; odd chunk sizes padded to even; a format with a cbSize word.
    const std::string list = encoders::wavChunk("LIST", "INFOISFT" + le32(14) + "Lavf59.27.100");
    // Takes 8 bytes of id and size, 13 of content and 1 of padding, the 22 in the table below. A
    // reader that ignores the padding looks for the next chunk one byte early.
    const std::string odd = encoders::wavChunk("note", std::string(13, 'n'));
    const std::string junk = encoders::wavChunk("JUNK", std::string(28, '\0'));
    struct Case {
        const char* name;
        std::string beforeFormat, formatExtra, beforeData;
        // Where the first sample byte lies in the file, behind the id and size of the data chunk.
        std::size_t dataOffset;
    };
    // The plain 44 bytes are 12 for the RIFF tags, 24 for the format chunk and 8 for the data
    // chunk's id and size. Each addition moves the samples by its full length: 36 for the JUNK
    // chunk (8 + 28) and 2 for the cbSize word.
    const Case cases[] = {
        {"plain", "", "", "", 44},
        {"list after the format", "", "", list, 44 + list.size()},
        {"odd-sized chunk", "", "", odd, 44 + 22},
        {"junk before the format", junk, "", "", 44 + 36},
        {"format with cbSize", "", std::string(2, '\0'), "", 46},
        {"all of them", junk, std::string(2, '\0'), odd + list, 46 + 36 + 22 + list.size()},
    };
    std::string samples;
    // The values run from 0x40 to 0x46 and repeat, so samples taken from a slightly wrong offset
    // do not match.
    for (int i = 0; i < 400; ++i) samples.push_back(static_cast<char>(0x40 + i % 7));
    for (const Case& c : cases) {
        encoders::WavFormat format;
        format.chunksBeforeFormat = c.beforeFormat;
        format.formatExtra = c.formatExtra;
        format.chunksBeforeData = c.beforeData;
        const std::string file = stereoFile(format, samples);
        SCOPED_TRACE(c.name);
        // Checks the table against the written file first, so that a mismatch in the layout is not
        // blamed on the reader.
        ASSERT_EQ(file.size(), c.dataOffset + samples.size());
        wav::Header header = parse(file);
        EXPECT_EQ(header.channels, 2);
        EXPECT_EQ(header.sampleRate, 44100u);
        EXPECT_EQ(header.byteRate, 176400u);
        EXPECT_EQ(header.bitsPerSample, 16);
        EXPECT_EQ(header.dataLength, 400u);
        EXPECT_EQ(header.dataOffset, c.dataOffset);
        EXPECT_EQ(file.substr(header.dataOffset), samples);
        // In the shortened file 390 sample bytes remain, and 97 whole frames of 4 bytes make 388.
        EXPECT_EQ(wav::usableDataLength(header, file.size()), 400u);
        // Cut short, the file keeps only the samples that are there.
        EXPECT_EQ(wav::usableDataLength(header, file.size() - 10), 388u);
    }
}

TEST(WavHeaderTest, TaggedFilesWithoutTheirChunksAreNoHeader) {
    const std::string plain = stereoFile(encoders::WavFormat(), std::string(400, '\1'));
    const std::string fmt16 = plain.substr(12, 24);  // "fmt " and its 16 bytes
    const std::string data = plain.substr(36);       // "data", its size and the samples
    // The RIFF size counts the four letters of WAVE and the chunks, but not its own eight bytes.
    auto riff = [](const std::string& chunks) {
        return "RIFF" + le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
    };
    struct Case {
        const char* name;
        std::string file;
    };
    // Every file here is longer than 44 bytes and carries both tags, so neither the length rule
    // nor the plain layout decides the result. The 14-byte format lacks its last field, the bits
    // per sample. The cut at 80 falls inside the LIST content, which runs from 44 to 104. With the
    // size 0xFFFFFFF8 plus 8 bytes of chunk header, a 32-bit offset would come back to the same
    // chunk, and the search would not advance.
    const Case cases[] = {
        {"no data chunk", riff(fmt16 + encoders::wavChunk("dat_", std::string(400, '\1')))},
        {"no format chunk", riff(encoders::wavChunk("fmx ", fmt16.substr(8)) + data)},
        {"data before the format", riff(data + fmt16)},
        {"format of 14 bytes", riff(encoders::wavChunk("fmt ", fmt16.substr(8, 14)) + data)},
        {"a chunk running past the end",
         riff(fmt16 + "LIST" + le32(100000) + std::string(40, 'x') + data)},
        {"cut inside a chunk before the data",
         riff(fmt16 + encoders::wavChunk("LIST", std::string(60, 'x'))).substr(0, 80)},
        {"a chunk size that wraps the offset", riff(fmt16 + "LIST" + le32(0xFFFFFFF8u) + data)},
    };
    for (const Case& c : cases) {
        wav::Header header;
        EXPECT_FALSE(wav::readHeader(reinterpret_cast<const std::uint8_t*>(c.file.data()),
                                     c.file.size(), header))
            << c.name;
    }
}

// Without both tags the chunks are not searched, and the fields are taken from where a plain file
// has them, with the samples at 44.
TEST(WavHeaderTest, BytesWithoutTheRiffTagsAreReadAtThePlainOffsets) {
    const std::string plain = stereoFile(encoders::WavFormat(), std::string(100, '\1'));
    struct Case {
        const char* name;
        std::size_t at;
        std::string bytes;
    };
    const Case cases[] = {
        {"RIFX", 0, "RIFX"}, {"WAVX", 8, "WAVX"}, {"no tags", 0, std::string(12, '\0')}};
    for (const Case& c : cases) {
        std::string file = plain;
        // The replacement is as long as what it replaces, so the fields behind the tags keep their
        // offsets.
        file.replace(c.at, c.bytes.size(), c.bytes);
        wav::Header header = parse(file);
        EXPECT_EQ(header.channels, 2) << c.name;
        EXPECT_EQ(header.sampleRate, 44100u) << c.name;
        EXPECT_EQ(header.dataLength, 100u) << c.name;
        EXPECT_EQ(header.dataOffset, 44u) << c.name;
    }
}

TEST(WavHeaderTest, FewerThanFortyFourBytesAreNoHeader) {
    // A file without samples is just the 44-byte header, the shortest input that is accepted.
    std::string file = encoders::wavFile(encoders::WavFormat(), "");
    wav::Header header;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    EXPECT_TRUE(wav::readHeader(bytes, 44, header));
    // The same bytes are passed with a length of one less, so the length alone decides.
    EXPECT_FALSE(wav::readHeader(bytes, 43, header));
    EXPECT_FALSE(wav::readHeader(nullptr, 0, header));
}

TEST(WavHeaderTest, ChecksAndSampleFormats) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        std::uint32_t sampleRate;
        // -1 lets the writer work out the byte rate; other values go into the file as they are, so
        // 0 can be tested.
        std::int64_t byteRate;
        wav::Verdict verdict;
        wav::SampleFormat format;
        std::uint32_t frameBytes;
    };
    // The rows for a bad sample rate state a byte rate of 100, because one worked out from a rate
    // of 0 would be 0 as well and give a second reason to refuse. 0xFFD40000 is negative as a
    // signed 32-bit number and is refused, while 0x7FFFFFFF, the largest positive one, passes.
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
        // For an unsupported channel count, the format and frame size in the table are only
        // fillers and are not compared.
        if (c.verdict == wav::Verdict::UnsupportedChannels) continue;
        EXPECT_EQ(wav::sampleFormat(header), c.format);
        EXPECT_EQ(wav::frameBytes(header), c.frameBytes);
    }
}

TEST(WavHeaderTest, UsableLengthIsLimitedToThePresentBytesInWholeFrames) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        // Counts bytes, not samples: 1000 means 500 samples of 16-bit mono.
        std::size_t samplesPresent;
        // The length written in the data chunk, which may differ from the bytes that follow; -1
        // lets the writer state the real one.
        std::int64_t statedLength;
        std::uint32_t usable;
    };
    // The result is the smaller of the stated and the present length, rounded down to whole
    // frames. 1002 bytes of 16-bit stereo hold 250 frames of 4 bytes, so 1000 count, and 3 bytes
    // hold none. 8-bit mono has 1-byte frames, so 999 stays 999.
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
        // The size of the whole file is passed, header included, so the function itself has to
        // allow for where the samples start.
        EXPECT_EQ(wav::usableDataLength(header, file.size()), c.usable);
    }
}

}  // namespace
