// Sounds on the recording OpenAL stand-in: loading WAV files, playing on pool sources, durations,
// pausing, deletion.
#include "audio/Sound.h"

#include <gtest/gtest.h>

#include "AudioRig.h"
#include "common/Errors.h"

using audiotest::AudioRig;

namespace {

// Exercises Sound from loading to deletion by reading back what reached the OpenAL side of an
// AudioRig. A test puts a WAV into the rig's files, calls Sound::create with the rig's mixer and a
// source group, then plays, pauses or releases the sound and looks at rig.al and the mixer's
// source records. Create answers nullptr for input it cannot play, but throws sfxerror::mixerError
// for an unsupported channel count or a failed OpenAL call. The WAVs built by wavOf hold one
// repeated byte, so only their header and length matter.
std::string wavOf(std::uint16_t channels, std::uint16_t bits, std::size_t bytes,
                  std::int64_t byteRate = -1, std::uint32_t sampleRate = 22050) {
    encoders::WavFormat format;
    format.channels = channels;
    format.bitsPerSample = bits;
    format.byteRate = byteRate;
    format.sampleRate = sampleRate;
    return encoders::wavFile(format, std::string(bytes, '\x20'));
}

TEST(SoundTest, BufferFormatFollowsChannelsAndDepth) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        ALenum format;
    };
    // The 12-bit row shows that depths between 8 and 16 load as 16-bit. Its 400 bytes must also
    // arrive whole: frames of two 12-bit samples packed into 3 bytes would leave only 399.
    const Case cases[] = {{1, 8, AL_FORMAT_MONO8},
                          {1, 16, AL_FORMAT_MONO16},
                          {2, 8, AL_FORMAT_STEREO8},
                          {2, 12, AL_FORMAT_STEREO16}};
    for (const Case& c : cases) {
        // Each case gets a fresh rig, so neither the file named "a.wav" nor any buffer is carried
        // over from the case before.
        AudioRig rig;
        rig.files.files["a.wav"] = wavOf(c.channels, c.bits, 400);
        std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 3);
        ASSERT_NE(sound, nullptr);
        const auto& buffer = rig.al.buffers.at(sound->buffer());
        EXPECT_EQ(buffer.format, c.format) << c.channels << " channels, " << c.bits << " bits";
        EXPECT_EQ(buffer.size, 400);
        EXPECT_EQ(buffer.frequency, 22050);
    }
}

TEST(SoundTest, ThreeChannelsAreAnUnsupportedFormat) {
    AudioRig rig;
    // 600 bytes are exactly 100 frames of 3 x 2 bytes, so the channel count is the only thing
    // wrong with this file.
    rig.files.files["a.wav"] = wavOf(3, 16, 600);
    try {
        Sound::create("a.wav", rig.mixer, 3);
        // Reached only when create returns without throwing; without it the test would pass in
        // silence.
        FAIL() << "no error raised";
    } catch (const sfxerror::mixerError& failure) {
        EXPECT_STREQ(failure.what(), "Unsupported audio format.");
    }
}

TEST(SoundTest, NoSoundFromADisabledMixerAMissingFileOrAHeaderThatCannotPlay) {
    AudioRig rig;
    rig.files.files["empty.wav"] = "";
    rig.files.files["short.wav"] = std::string(30, 'x');
    // The byte rate is the divisor of the duration, so a header with 0 there is turned down, as is
    // the sample rate of 0 in the next file.
    rig.files.files["norate.wav"] = wavOf(1, 16, 400, 0);
    rig.files.files["nohz.wav"] = wavOf(1, 16, 400, 44100, 0);
    for (const char* name : {"missing.wav", "empty.wav", "short.wav", "norate.wav", "nohz.wav"}) {
        EXPECT_EQ(Sound::create(name, rig.mixer, 3), nullptr) << name;
    }
    EXPECT_EQ(rig.al.buffers.size(), 2u);  // only the music stream's

    AudioRig off(16, false);
    off.files.files["a.wav"] = wavOf(1, 16, 400);
    EXPECT_EQ(Sound::create("a.wav", off.mixer, 3), nullptr);
    // A disabled mixer is noticed before the file is opened, so the refusal costs no read.
    EXPECT_TRUE(off.files.reads.empty());
}

// Samples that are not whole frames, or fewer than the header says, would make the upload fail.
TEST(SoundTest, SampleBytesAreTrimmedToWholeFramesAndToTheFile) {
    AudioRig rig;
    encoders::WavFormat stereo;
    stereo.channels = 2;
    // The header claims 100000 bytes while the file holds 1003. The shorter figure wins and is cut
    // to whole 4-byte frames: 250 x 4 = 1000, with 3 bytes dropped.
    stereo.dataLength = 100000;
    rig.files.files["long.wav"] = encoders::wavFile(stereo, std::string(1003, '\x01'));
    std::unique_ptr<Sound> sound = Sound::create("long.wav", rig.mixer, 3);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(rig.al.buffers.at(sound->buffer()).size, 1000);
    // The duration follows the trimmed bytes and not the header's claim: 1000 / 88200 is about
    // 0.011 seconds, where 100000 would give over a second.
    EXPECT_FLOAT_EQ(sound->duration(), 1000.0f / 88200.0f);
}

// Tools write a LIST chunk of texts between the format and the samples: it is no sound.
TEST(SoundTest, ChunksBeforeTheSamplesAreNotPlayed) {
    AudioRig rig;
    encoders::WavFormat format;
    // The chunk body is 8 + 15 = 23 bytes long. RIFF calls for a pad byte after an odd length, so
    // a reader that steps by the bare length would miss the start of the next chunk.
    format.chunksBeforeData = encoders::wavChunk("LIST", "INFOISFT" + std::string(15, 'L'));
    std::string samples;
    // The samples run through 0 to 63, below every capital letter in the LIST chunk, so a chunk
    // byte played by mistake or a shift by one shows up in the comparison of bytes.
    for (int i = 0; i < 400; ++i) samples.push_back(static_cast<char>(i % 64));
    rig.files.files["a.wav"] = encoders::wavFile(format, samples);
    std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 3);
    ASSERT_NE(sound, nullptr);
    const auto& buffer = rig.al.buffers.at(sound->buffer());
    EXPECT_EQ(buffer.size, 400);
    EXPECT_EQ(std::string(buffer.bytes.begin(), buffer.bytes.end()), samples);
}

TEST(SoundTest, DurationIsLengthOverByteRateStretchedByThePitchWhilePlaying) {
    AudioRig rig;
    rig.files.files["a.wav"] = wavOf(1, 16, 88200, 44100);
    std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 3);
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->duration(), 2.0f);
    ASSERT_TRUE(sound->play(0, 0, 0, 0.9f, false));
    // The stretch is by 2 - pitch and not by division: 2.0 x (2 - 0.9) = 2.2, whereas 2.0 / 0.9
    // would be 2.22, far outside the tolerance.
    EXPECT_NEAR(sound->duration(), 2.2f, 1e-5);
}

TEST(SoundTest, PlayingSetsTheSourceUpFromTheSoundAndTheMixer) {
    AudioRig rig;
    rig.addSound("a.wav", 44100);
    rig.mixer.setSoundVolume(10);
    std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 4);
    sound->setPriority(5);
    sound->setPositional(true);
    // The arguments are the start offset in seconds, x, y, the pitch and whether to loop.
    ASSERT_TRUE(sound->play(0, 100.0f, 200.0f, 1.1f, true));
    ALuint source = sound->source();
    EXPECT_TRUE(rig.al.playing(source));
    EXPECT_EQ(rig.mixer.records(4)[0].ownerPriority, 5);
    // The priority of 5 went into the source record with this play, and the sound itself is back
    // at 2, so it has to be set again before another urgent play.
    EXPECT_EQ(sound->priority(), 2);
    EXPECT_EQ(rig.al.sourceInt(source, AL_SOURCE_RELATIVE), AL_FALSE);
    EXPECT_EQ(rig.al.sourceInt(source, AL_LOOPING), AL_TRUE);
    EXPECT_FLOAT_EQ(rig.al.sourceFloat(source, AL_MAX_DISTANCE), 888.0f);
    EXPECT_FLOAT_EQ(rig.al.sourceFloat(source, AL_REFERENCE_DISTANCE), 0.0f);
    EXPECT_FLOAT_EQ(rig.al.sourceFloat(source, AL_PITCH), 1.1f);
    // Volume 10 reaches the source as 10 / 19, about 0.53.
    EXPECT_FLOAT_EQ(rig.al.sourceFloat(source, AL_GAIN), 10.0f / 19.0f);
    EXPECT_EQ(rig.al.sourceVector(source, AL_POSITION), (std::vector<ALfloat>{100, 200, 0}));

    sound->stop();
    sound->setPositional(false);
    ASSERT_TRUE(sound->play(0, 100.0f, 200.0f, 1.0f, false));
    EXPECT_EQ(rig.al.sourceInt(sound->source(), AL_SOURCE_RELATIVE), AL_TRUE);
    // A sound that is not positional sits on the listener: its position is relative and zero, and
    // the 100 and 200 passed to play are ignored.
    EXPECT_EQ(rig.al.sourceVector(sound->source(), AL_POSITION), (std::vector<ALfloat>{0, 0, 0}));
    EXPECT_EQ(rig.al.peekError(), AL_NO_ERROR);
}

TEST(SoundTest, OffsetsAndPitchesOpenAlWouldRefuseAreReplaced) {
    AudioRig rig;
    rig.addSound("a.wav", 44100);  // one second
    std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 3);
    // Offset 5 lies past the end of the one-second sound and OpenAL accepts only positive pitches.
    // The play still goes ahead, from 0 and at pitch 1.
    ASSERT_TRUE(sound->play(5, 0, 0, -2.0f, false));
    EXPECT_FLOAT_EQ(rig.al.sourceFloat(sound->source(), AL_SEC_OFFSET), 0.0f);
    EXPECT_FLOAT_EQ(rig.al.sourceFloat(sound->source(), AL_PITCH), 1.0f);
    EXPECT_EQ(rig.al.peekError(), AL_NO_ERROR);
}

TEST(SoundTest, TwoPlaysUseTwoSourcesAndDestroyingTheSoundFreesBoth) {
    AudioRig rig;
    rig.addSound("a.wav");
    std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 3);
    ASSERT_TRUE(sound->playFlat(1.0f));
    // source() names the source of the latest play only, so the first one has to be kept before
    // playing again.
    ALuint first = sound->source();
    ASSERT_TRUE(sound->playFlat(1.0f));
    ALuint second = sound->source();
    EXPECT_NE(first, second);
    EXPECT_TRUE(rig.al.playing(first));
    EXPECT_TRUE(rig.al.playing(second));
    ALuint buffer = sound->buffer();
    EXPECT_NO_THROW(sound->release());
    // The destructor runs here on a sound that was already released, and has to cope with that.
    sound.reset();
    EXPECT_FALSE(rig.al.playing(first));
    EXPECT_FALSE(rig.al.playing(second));
    // An owner serial of -1 marks a source as free for other sounds.
    for (const SourceRecord& record : rig.mixer.records(3)) EXPECT_EQ(record.ownerSerial, -1);
    EXPECT_EQ(rig.al.buffers.count(buffer), 0u);
}

TEST(SoundTest, APlayWithoutASourceIsDropped) {
    AudioRig rig;  // group 0 has one source
    rig.addSound("a.wav");
    std::unique_ptr<Sound> voice = Sound::create("a.wav", rig.mixer, 0);
    std::unique_ptr<Sound> other = Sound::create("a.wav", rig.mixer, 0);
    voice->setPriority(5);
    ASSERT_TRUE(voice->play(0, 0, 0, 1.0f, false));
    // The only source belongs to a voice of priority 5, and this sound was given no priority to
    // match it. Play reports that with false and does not throw.
    EXPECT_FALSE(other->play(0, 0, 0, 1.0f, false));
    EXPECT_FALSE(other->holdsSource());
    EXPECT_TRUE(voice->isPlaying());
}

TEST(SoundTest, APausedSoundResumesOnItsSourceOrStartsAfreshWhenItWasTaken) {
    AudioRig rig;
    rig.addSound("a.wav");
    std::unique_ptr<Sound> voice = Sound::create("a.wav", rig.mixer, 0);
    ASSERT_TRUE(voice->play(0, 0, 0, 1.0f, false));
    ALuint source = voice->source();
    voice->pause();
    EXPECT_EQ(rig.al.sources.at(source).state, AL_PAUSED);
    ASSERT_TRUE(voice->play(0, 0, 0, 1.0f, false));
    // Resuming ends in a bare play call on the source the voice still owns.
    EXPECT_EQ(rig.al.calls.back(), "play " + std::to_string(source));
    EXPECT_TRUE(voice->isPlaying());

    // A paused source is not playing, so another voice may take it; the paused voice then
    // must neither stop nor resume that voice's source.
    voice->pause();
    std::unique_ptr<Sound> urgent = Sound::create("a.wav", rig.mixer, 0);
    urgent->setPriority(9);
    ASSERT_TRUE(urgent->play(0, 0, 0, 1.0f, false));
    EXPECT_EQ(urgent->source(), source);
    EXPECT_FALSE(voice->holdsSource());
    EXPECT_FALSE(voice->isPlaying());
    // The voice once used this very source, so stop must check who owns it now before touching it.
    voice->stop();
    EXPECT_TRUE(urgent->isPlaying());
    voice->pause();
    EXPECT_FALSE(voice->play(0, 0, 0, 1.0f, false));  // starts afresh: no source below priority 9
    EXPECT_TRUE(urgent->isPlaying());
}

TEST(SoundTest, DeletionFailuresAreReportedByReleaseButNeverThrownByTheDestructor) {
    AudioRig rig;
    rig.addSound("a.wav");
    std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 3);
    rig.al.failNext("deleteBuffers", AL_INVALID_OPERATION);
    try {
        sound->release();
        FAIL() << "no error raised";
    } catch (const sfxerror::mixerError& failure) {
        // The doubled comma is part of the message and is compared as it stands.
        EXPECT_STREQ(failure.what(), "Delete Sound,, OpenAL invalid operation.");
    }
    std::unique_ptr<Sound> other = Sound::create("a.wav", rig.mixer, 3);
    // The failure is armed anew because the first one was used up by release above.
    rig.al.failNext("deleteBuffers", AL_INVALID_OPERATION);
    // An exception leaving a destructor would normally end the whole process through
    // std::terminate, so the failed deletion has to be swallowed here.
    EXPECT_NO_THROW(other.reset());
}

TEST(SoundTest, ASoundOutlivingTheDeviceMakesNoOpenAlCalls) {
    AudioRig rig;
    rig.addSound("a.wav");
    std::unique_ptr<Sound> sound = Sound::create("a.wav", rig.mixer, 3);
    // The sound plays first so that it has both a buffer and a source to give up when the device
    // goes.
    sound->playFlat(1.0f);
    rig.mixer.quitDevice();
    EXPECT_NO_THROW(sound.reset());
    EXPECT_EQ(rig.al.callsWithoutContext, 0);
}

TEST(SoundTest, CreationFailureIsReportedAsCreateSound) {
    AudioRig rig;
    rig.addSound("a.wav");
    // The upload fails when the buffer already exists, so create has to delete that buffer before
    // it throws.
    rig.al.failNext("bufferData", AL_OUT_OF_MEMORY);
    try {
        Sound::create("a.wav", rig.mixer, 3);
        FAIL() << "no error raised";
    } catch (const sfxerror::mixerError& failure) {
        EXPECT_STREQ(failure.what(), "Create Sound,, OpenAL out of memory.");
    }
    EXPECT_EQ(rig.al.buffers.size(), 2u);  // the failed sound's buffer went again
}

}  // namespace
