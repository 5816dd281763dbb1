// The music stream on the recording OpenAL stand-in: chunks, looping, start positions, missing
// tracks, fades, music tracks.
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioRig.h"
#include "audio/AudioStream.h"
#include "common/Errors.h"

using audiotest::AudioRig;
using audiotest::musicTrack;

namespace {

// A stream of its own beside the rig's mixer, with a log of which chunks were uploaded. Tests step
// the stream and call collect(), then compare uploadedChunks() with the order expected. The stream
// is built from the rig's OpenAL and files, which as base members are made before it and destroyed
// after it.
struct StreamRig : AudioRig {
    // Declared before the stream that is given it. Tests may change the music gain afterwards, and
    // the stream goes by the new value.
    GainPair gains{1.0f, 1.0f};
    AudioStream stream{gains, al, files};

    // The chunk whose samples a buffer upload holds (tracks fill chunk i with byte i + 1).
    std::vector<int> uploadedChunks() const {
        // Tracks number their bytes from 1, so byte 3 means chunk 2; an upload without bytes is
        // shown as -1.
        std::vector<int> chunks;
        for (const std::string& call : uploads) chunks.push_back(call.empty() ? -1 : call[0] - 1);
        return chunks;
    }
    // Records each upload's first byte; call after each step that may upload.
    void collect() {
        // seen stays where the last call stopped, so no upload is logged twice.
        for (; seen < al.calls.size(); ++seen) {
            const std::string& call = al.calls[seen];
            if (call.rfind("bufferData ", 0) != 0) continue;
            // The buffer's number follows the 11 characters of "bufferData ".
            ALuint buffer = static_cast<ALuint>(std::stoul(call.substr(11)));
            // The bytes come from the buffer as it is now, not from the recorded call. Two uploads
            // into one buffer between collects would both show the later content.
            const auto& bytes = al.buffers.at(buffer).bytes;
            uploads.push_back(bytes.empty() ? std::string() : std::string(1, bytes[0]));
            // musicTrack puts 0x7f only in the bytes after the last whole chunk, so meeting one
            // means the tail was uploaded.
            for (unsigned char b : bytes) trailingBytesPlayed = trailingBytesPlayed || b == 0x7f;
        }
    }
    // One buffer played out, then a frame.
    void playOneChunk() {
        // The finished buffer must be there before the update, which is the step that refills and
        // queues it again.
        al.processBuffers(stream.source(), 1);
        stream.update(16);
        collect();
    }

    std::vector<std::string> uploads;
    std::size_t seen = 0;
    bool trailingBytesPlayed = false;
};

TEST(AudioStreamTest, OnlyTracksOfThreeOrMoreWholeChunksLoad) {
    struct Case {
        int chunks;
        int extra;
        int count;
        StreamState state;
    };
    // The third case is one byte short of three whole chunks and still counts as two.
    const Case cases[] = {{5, 1000, 5, StreamState::Loaded},
                          {3, 0, 3, StreamState::Loaded},
                          {2, 262143, 2, StreamState::Unloaded},
                          {2, 0, 2, StreamState::Unloaded},
                          {0, 100, 0, StreamState::Unloaded}};
    for (const Case& c : cases) {
        StreamRig rig;
        rig.files.files["music\\t.wav"] = musicTrack(c.chunks, c.extra);
        rig.stream.open("music\\t.wav");
        EXPECT_EQ(rig.stream.chunkCount(), c.count) << c.chunks << " + " << c.extra;
        EXPECT_EQ(rig.stream.state(), c.state) << c.chunks << " + " << c.extra;
        // 262144 bytes at 176400 bytes a second last 1486 ms. The length is worked out even for
        // tracks too short to load.
        EXPECT_EQ(rig.stream.msPerChunk(), 1486);
    }
}

TEST(AudioStreamTest, PlaysChunksInOrderAndLoopsAfterTheLastWholeOne) {
    StreamRig rig;
    rig.files.files["music\\t.wav"] = musicTrack(5, 1000);
    rig.stream.prepare();
    rig.stream.open("music\\t.wav");
    ASSERT_TRUE(rig.stream.play());
    EXPECT_EQ(rig.stream.state(), StreamState::Playing);
    rig.collect();
    for (int i = 0; i < 7; ++i) rig.playOneChunk();
    // play() uploads two chunks and each of the seven steps one more, nine in all, wrapping to 0
    // after chunk 4.
    EXPECT_EQ(rig.uploadedChunks(), (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3}));
    // Seven chunks have been played out, and 7 modulo 5 is 2; chunk 3 is already waiting behind
    // it.
    EXPECT_EQ(rig.stream.currentChunk(), 2);
    EXPECT_FALSE(rig.trailingBytesPlayed);
    EXPECT_EQ(rig.al.sourceInt(rig.stream.source(), AL_SOURCE_RELATIVE), AL_TRUE);
    EXPECT_EQ(rig.al.peekError(), AL_NO_ERROR);
}

TEST(AudioStreamTest, StartAtPicksTheChunkOfThatSecondUnlessTooCloseToTheEnd) {
    struct Case {
        int chunks;
        int seconds;
        int expected;
    };
    // Ten seconds are 10000 / 1486, so chunk 6. With 9 chunks two more follow it and it is taken;
    // with 8 only one would follow, and the stream starts at 0 instead.
    const Case cases[] = {{20, 10, 6}, {8, 10, 0}, {9, 10, 6}, {20, 0, 0}};
    for (const Case& c : cases) {
        StreamRig rig;
        rig.files.files["music\\t.wav"] = musicTrack(c.chunks);
        rig.stream.open("music\\t.wav");
        ASSERT_TRUE(rig.stream.startAt(c.seconds));
        rig.collect();
        EXPECT_EQ(rig.stream.currentChunk(), c.expected)
            << c.chunks << " chunks, " << c.seconds << " s";
        EXPECT_EQ(rig.uploadedChunks(), (std::vector<int>{c.expected, c.expected + 1}));
    }
    StreamRig unloaded;
    EXPECT_FALSE(unloaded.stream.startAt(0));
}

TEST(AudioStreamTest, StopStartsTheNextPlayFromTheBeginning) {
    StreamRig rig;
    rig.files.files["music\\t.wav"] = musicTrack(4);
    rig.stream.open("music\\t.wav");
    ASSERT_TRUE(rig.stream.play());
    rig.collect();
    rig.playOneChunk();
    ASSERT_TRUE(rig.stream.stop());
    rig.collect();
    EXPECT_EQ(rig.stream.state(), StreamState::Stopped);
    EXPECT_EQ(rig.stream.currentChunk(), 0);
    // The last 0 and 1 come from stop() itself, which already queues the beginning again for the
    // next play.
    EXPECT_EQ(rig.uploadedChunks(), (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_TRUE(rig.stream.play());
    EXPECT_EQ(rig.stream.state(), StreamState::Playing);
    EXPECT_EQ(rig.al.peekError(), AL_NO_ERROR);
}

TEST(AudioStreamTest, PauseResumeAndASourceThatRanDry) {
    StreamRig rig;
    rig.files.files["music\\t.wav"] = musicTrack(3);
    rig.stream.open("music\\t.wav");
    // A track that is loaded but not playing cannot be paused.
    EXPECT_FALSE(rig.stream.pause());
    ASSERT_TRUE(rig.stream.play());
    EXPECT_TRUE(rig.stream.pause());
    EXPECT_EQ(rig.stream.state(), StreamState::Paused);
    EXPECT_TRUE(rig.stream.play());
    EXPECT_EQ(rig.stream.state(), StreamState::Playing);
    // The source ends by itself, with no stop() call; the next update has to notice and change the
    // state.
    rig.al.finishPlaying(rig.stream.source());
    rig.stream.update(16);
    EXPECT_EQ(rig.stream.state(), StreamState::Stopped);
}

// A track no archive holds has no header to read: it must stay silent, not play made-up samples.
TEST(AudioStreamTest, AMissingTrackStaysUnloadedAndSilent) {
    AudioRig rig;
    rig.mixer.playMusic(3);
    AudioStream* stream = rig.mixer.musicStream();
    EXPECT_EQ(stream->state(), StreamState::Unloaded);
    EXPECT_EQ(stream->chunkCount(), 0);
    // The mixer still records the track as current although nothing could be loaded.
    EXPECT_EQ(rig.mixer.currentTrack(), 3);
    EXPECT_FALSE(rig.al.playing(stream->source()));
    for (const std::string& call : rig.al.calls) EXPECT_NE(call.rfind("bufferData", 0), 0u) << call;
    EXPECT_FALSE(stream->play());
}

// Tools write a LIST chunk of texts between the format and the samples: the chunks are counted
// and read from the samples on.
TEST(AudioStreamTest, ChunksBeforeTheSamplesAreNotPlayed) {
    StreamRig rig;
    encoders::WavFormat format;
    format.channels = 2;
    format.sampleRate = 44100;
    format.chunksBeforeData = encoders::wavChunk("LIST", std::string(4000, 'L'));
    std::string samples;
    for (int i = 0; i < 3; ++i) samples += std::string(262144, static_cast<char>(i + 1));
    rig.files.files["music\\t.wav"] = encoders::wavFile(format, samples);
    rig.stream.prepare();
    rig.stream.open("music\\t.wav");
    // The 4000 bytes of text add nothing to the count.
    EXPECT_EQ(rig.stream.chunkCount(), 3);
    ASSERT_TRUE(rig.stream.play());
    rig.collect();
    rig.playOneChunk();
    EXPECT_EQ(rig.uploadedChunks(), (std::vector<int>{0, 1, 2}));
    // The samples hold only the bytes 1 to 3, so an 'L' in a buffer could come only from the LIST
    // chunk.
    for (const auto& [name, buffer] : rig.al.buffers) {
        EXPECT_EQ(std::count(buffer.bytes.begin(), buffer.bytes.end(), 'L'), 0) << name;
    }
}

TEST(AudioStreamTest, HeadersThatCannotBePlayedLeaveTheTrackUnloaded) {
    struct Case {
        const char* what;
        std::int64_t byteRate;
        std::uint32_t sampleRate;
    };
    // A byte rate of 0 gives no chunk length at all. At 0xFFFFFFFF bytes a second about 4.29
    // million bytes pass each millisecond, so a chunk would last 0 whole milliseconds.
    const Case cases[] = {{"byte rate 0", 0, 44100},
                          {"byte rate beyond a chunk a millisecond", 0xFFFFFFFF, 44100},
                          {"sample rate 0", 176400, 0}};
    for (const Case& c : cases) {
        StreamRig rig;
        encoders::WavFormat format;
        format.channels = 2;
        format.sampleRate = c.sampleRate;
        format.byteRate = c.byteRate;
        // Four whole chunks are enough to load, so only the header can be the reason for refusing.
        rig.files.files["music\\t.wav"] = encoders::wavFile(format, std::string(4 * 262144, '\1'));
        rig.stream.open("music\\t.wav");
        EXPECT_EQ(rig.stream.state(), StreamState::Unloaded) << c.what;
        EXPECT_FALSE(rig.stream.play()) << c.what;
        EXPECT_FALSE(rig.stream.startAt(10)) << c.what;
    }
}

TEST(AudioStreamTest, ThreeChannelTracksAreAnUnsupportedFormat) {
    StreamRig rig;
    encoders::WavFormat format;
    format.channels = 3;
    rig.files.files["music\\t.wav"] = encoders::wavFile(format, std::string(4 * 262144, '\1'));
    try {
        rig.stream.open("music\\t.wav");
        FAIL() << "no error raised";
    } catch (const sfxerror::mixerError& failure) {
        EXPECT_STREQ(failure.what(), "Unsupported audio format.");
    }
}

// Runs frames of 61 ms until the fade settles (bounded).
void fadeFrames(StreamRig& rig, FadeMode until) {
    // Each 61 ms frame is just long enough for one fade step. The limit of 40 lets a fade that
    // never settles fail the checks that follow instead of hanging the test.
    for (int frame = 0; frame < 40 && rig.stream.fadeMode() != until; ++frame) {
        rig.stream.update(61);
    }
}

// A fade that stepped past 0 set a negative gain, which OpenAL refuses; the error it left
// pending ended the program at the next checked step.
TEST(AudioStreamTest, FadesNeverLeaveTheGainRangeAndEndInPauseAndPlay) {
    // A step takes 0.1 off a full gain, so 0.05 is less than one such step and tries the clamping
    // at both ends.
    for (float music : {1.0f, 0.7f, 0.3f, 0.05f}) {
        StreamRig rig;
        rig.gains.music = music;
        rig.files.files["music\\t.wav"] = musicTrack(4);
        rig.stream.prepare();
        rig.stream.open("music\\t.wav");
        ASSERT_TRUE(rig.stream.play());
        ALuint source = rig.stream.source();
        // Forgets the gains set while starting, so that the range check below sees only those of
        // the fades.
        rig.al.sources.at(source).gainsSet.clear();

        rig.stream.startFadeOut();
        fadeFrames(rig, FadeMode::FadedOut);
        EXPECT_EQ(rig.stream.fadeMode(), FadeMode::FadedOut) << music;
        EXPECT_EQ(rig.stream.state(), StreamState::Paused) << music;
        EXPECT_FLOAT_EQ(rig.al.sourceFloat(source, AL_GAIN), 0.0f) << music;

        ASSERT_TRUE(rig.stream.play());  // the window came back
        rig.stream.startFadeIn();
        fadeFrames(rig, FadeMode::None);
        EXPECT_EQ(rig.stream.fadeMode(), FadeMode::None) << music;
        EXPECT_EQ(rig.stream.state(), StreamState::Playing) << music;
        // The fade in ends at the music volume, not at full gain.
        EXPECT_FLOAT_EQ(rig.al.sourceFloat(source, AL_GAIN), music) << music;

        for (float gain : rig.al.sources.at(source).gainsSet) {
            EXPECT_GE(gain, 0.0f) << music;
            EXPECT_LE(gain, music) << music;
        }
        EXPECT_EQ(rig.al.peekError(), AL_NO_ERROR) << music;
        // A finished buffer makes the stream do its checked refill, where an error left pending by
        // the fades would be thrown.
        rig.al.processBuffers(source, 1);
        EXPECT_NO_THROW(rig.stream.update(16)) << music;
    }
}

TEST(AudioStreamTest, AFullFadeTakesTenStepsOfMoreThanSixtyMilliseconds) {
    StreamRig rig;
    rig.files.files["music\\t.wav"] = musicTrack(4);
    rig.stream.prepare();
    rig.stream.open("music\\t.wav");
    ASSERT_TRUE(rig.stream.play());
    rig.stream.startFadeOut();
    rig.stream.update(60);
    EXPECT_FLOAT_EQ(rig.stream.gain(), 1.0f);  // 60 ms is not yet a step
    // The time adds up over frames: 60 ms is still short of a step, and 61 ms makes it.
    rig.stream.update(1);
    EXPECT_NEAR(rig.stream.gain(), 0.9f, 1e-6);
    rig.stream.update(200);  // a long frame still makes one step, and the excess is dropped
    EXPECT_NEAR(rig.stream.gain(), 0.8f, 1e-6);
    // Had the 140 ms left over from the long frame been kept, this frame would make another step.
    rig.stream.update(30);
    EXPECT_NEAR(rig.stream.gain(), 0.8f, 1e-6);
    // Two steps have been made by now, to 0.9 and 0.8; eight more reach 0. The limit of 20 ends
    // the loop if the gain never gets there.
    int steps = 2;
    while (rig.stream.gain() > 0.0f && steps < 20) {
        rig.stream.update(61);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
}

TEST(AudioStreamTest, PlayMusicSwitchesTracksAndIgnoresTheCurrentOne) {
    AudioRig rig;
    rig.files.files["music\\dtowne.wav"] = musicTrack(3);
    rig.files.files["music\\dintro.wav"] = musicTrack(3);
    rig.mixer.playMusic(5);
    AudioStream* stream = rig.mixer.musicStream();
    EXPECT_EQ(stream->state(), StreamState::Playing);
    EXPECT_EQ(rig.mixer.currentTrack(), 5);
    std::size_t callsBefore = rig.al.calls.size();
    rig.mixer.playMusic(5);
    // Asking for the track already playing must not touch OpenAL at all, or the music would start
    // over.
    EXPECT_EQ(rig.al.calls.size(), callsBefore);
    rig.mixer.playMusic(0);
    EXPECT_EQ(rig.mixer.currentTrack(), 0);
    EXPECT_EQ(stream->state(), StreamState::Playing);
    ASSERT_EQ(rig.files.openStreams.size(), 1u);  // the intro's stream was closed
    EXPECT_EQ(rig.files.openStreams.begin()->second, "music\\dtowne.wav");
    // Neither 8 nor -1 is a track, and both leave the current one playing.
    rig.mixer.playMusic(8);
    rig.mixer.playMusic(-1);
    EXPECT_EQ(rig.mixer.currentTrack(), 0);
}

// release() reports a failed deletion by throwing, while the destructor must swallow it: an
// exception leaving a destructor ends the program by default.
TEST(AudioStreamTest, DeletionFailureIsReportedByReleaseOnly) {
    StreamRig rig;
    rig.al.failNext("deleteSources", AL_INVALID_NAME);
    try {
        rig.stream.release();
        FAIL() << "no error raised";
    } catch (const sfxerror::mixerError& failure) {
        EXPECT_STREQ(failure.what(), "Delete Audio Stream object,, OpenAL invalid ID.");
    }
    testsupport::FakeOpenAl al;
    testsupport::MemoryAudioFiles files;
    // There is no mixer here to open the device, so the context is set up by hand before the
    // stream is made.
    al.makeContextCurrent(al.createContext(al.openDevice(nullptr), nullptr));
    GainPair gains{1.0f, 1.0f};
    auto stream = std::make_unique<AudioStream>(gains, al, files);
    // Armed just before the reset, so that the failure meets the destructor's own deletion.
    al.failNext("deleteSources", AL_INVALID_NAME);
    EXPECT_NO_THROW(stream.reset());
}

}  // namespace
