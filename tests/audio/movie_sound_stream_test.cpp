// The movie sound stream: formats, the 30-buffer queue, dropping when full, reset and stop.
#include <gtest/gtest.h>

#include <memory>

#include "AudioRig.h"
#include "audio/MovieSoundStream.h"
#include "common/Errors.h"

using audiotest::AudioRig;

namespace {

TEST(MovieSoundStreamTest, FormatsByChannelsAndBitDepth) {
    // One stream is configured again for each row without a stop in between, so a new format must
    // replace the last. Depth is not checked strictly: the row with 4 bits falls to the 16-bit
    // format, while 3 channels has no format and raises an error.
    AudioRig rig;
    MovieSoundStream stream(rig.al);
    const struct {
        int bits, channels;
        ALenum format;
    } cases[] = {{8, 1, AL_FORMAT_MONO8},
                 {16, 1, AL_FORMAT_MONO16},
                 {8, 2, AL_FORMAT_STEREO8},
                 {16, 2, AL_FORMAT_STEREO16},
                 {4, 2, AL_FORMAT_STEREO16}};
    for (const auto& c : cases) {
        stream.configure(c.bits, c.channels, 22050);
        EXPECT_EQ(stream.format(), c.format) << c.bits << " bits, " << c.channels << " channels";
    }
    EXPECT_THROW(stream.configure(16, 3, 22050), sfxerror::mixerError);
}

TEST(MovieSoundStreamTest, FullQueueDropsSoundUntilBuffersComeBack) {
    AudioRig rig;
    MovieSoundStream stream(rig.al);
    const std::uint8_t bytes[4] = {1, 2, 3, 4};
    EXPECT_FALSE(stream.append(bytes, 4));  // not configured
    stream.configure(16, 1, 22050);
    // An empty chunk is refused and must not use up a buffer, since all 30 appends below have to
    // succeed.
    EXPECT_FALSE(stream.append(bytes, 0));
    for (int i = 0; i < MovieSoundStream::kBufferCount; ++i) ASSERT_TRUE(stream.append(bytes, 4));
    EXPECT_FALSE(stream.append(bytes, 4));
    EXPECT_EQ(rig.al.sources.at(stream.source()).queue.size(), 30u);

    // Nothing reclaims the two played buffers explicitly, so append has to unqueue them itself.
    // Exactly two more chunks fit, 30 - 2 + 2 = 30, and the third is dropped.
    rig.al.processBuffers(stream.source(), 2);
    EXPECT_TRUE(stream.append(bytes, 4));
    EXPECT_TRUE(stream.append(bytes, 4));
    EXPECT_FALSE(stream.append(bytes, 4));
    EXPECT_EQ(rig.al.sources.at(stream.source()).queue.size(), 30u);

    // A reset empties the queue but keeps the format, so sound can be appended without another
    // configure. A stop drops the format as well, and then no buffer counts as free.
    stream.reset();
    EXPECT_TRUE(rig.al.sources.at(stream.source()).queue.empty());
    EXPECT_EQ(stream.freeBuffers(), 30u);
    EXPECT_TRUE(stream.append(bytes, 4));

    stream.stop();
    EXPECT_FALSE(stream.configured());
    EXPECT_EQ(stream.freeBuffers(), 0u);
    EXPECT_FALSE(stream.append(bytes, 4));
}

TEST(MovieSoundStreamTest, ReleaseDeletesTheSourceAndBuffersOnce) {
    AudioRig rig;
    // The rig's mixer already owns sources and buffers, so the counts are compared with these
    // starting values.
    std::size_t sources = rig.al.sources.size(), buffers = rig.al.buffers.size();
    {
        MovieSoundStream stream(rig.al);
        stream.configure(8, 1, 11025);
        const std::uint8_t bytes[2] = {1, 2};
        stream.append(bytes, 2);
        EXPECT_EQ(rig.al.sources.size(), sources + 1);
        EXPECT_EQ(rig.al.buffers.size(), buffers + 30);
        // The destructor runs at the closing brace after this explicit release and must not delete
        // anything a second time.
        stream.release();
    }
    EXPECT_EQ(rig.al.sources.size(), sources);
    EXPECT_EQ(rig.al.buffers.size(), buffers);
}

TEST(MovieSoundStreamTest, DeletionFailureIsReportedByReleaseOnly) {
    AudioRig rig;
    MovieSoundStream stream(rig.al);
    rig.al.failNext("deleteBuffers", AL_INVALID_NAME);
    try {
        stream.release();
        FAIL() << "no error raised";
    } catch (const sfxerror::mixerError& failure) {
        EXPECT_STREQ(failure.what(), "Delete Audio Stream object,, OpenAL invalid ID.");
    }
    // Here reset belongs to the unique_ptr and runs the destructor, which must swallow the failure
    // that release would throw.
    auto quiet = std::make_unique<MovieSoundStream>(rig.al);
    rig.al.failNext("deleteBuffers", AL_INVALID_NAME);
    EXPECT_NO_THROW(quiet.reset());
}

}  // namespace
