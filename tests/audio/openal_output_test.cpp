// The sound system on the real OpenAL library: with the null output sounds and music play; with no
// output sound stays off.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioRig.h"
#include "audio/AudioStream.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "audio/SoundSet.h"
#include "common/ArchiveSet.h"
#include "encoders/ArchiveWriter.h"
#include "support/TempDir.h"

namespace {

// OpenAL Soft reads its driver list once per process, at the first device call.
class OpenAlNullOutputTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
};

TEST_F(OpenAlNullOutputTest, ASoundAndAMusicStreamReachThePlayingState) {
    testsupport::MemoryAudioFiles files;
    encoders::WavFormat format;
    files.files["sfx\\misc\\nova.wav"] =
        encoders::wavFile(format, encoders::toneSamples(format, 22050, 440.0));
    files.files["music\\dtowne.wav"] = audiotest::musicTrack(3);

    Mixer mixer(openAl(), files);
    ASSERT_TRUE(mixer.initialize(true));
    mixer.volumeSteps = 20;
    ASSERT_TRUE(mixer.enabled());
    int pooled = 0;
    for (int group = 0; group < kSourceGroupCount; ++group) {
        pooled += static_cast<int>(mixer.records(group).size());
    }
    EXPECT_GE(pooled, 14);

    std::unique_ptr<Sound> sound = Sound::create("sfx\\misc\\nova.wav", mixer, MiscGroup);
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->duration(), 1.0f);
    ASSERT_TRUE(sound->playFlat(1.0f));
    EXPECT_TRUE(sound->isPlaying());

    mixer.playMusic(0);
    AudioStream* music = mixer.musicStream();
    EXPECT_EQ(music->state(), StreamState::Playing);
    music->startFadeOut();
    for (int frame = 0; frame < 5; ++frame) EXPECT_NO_THROW(music->update(61));
    mixer.setMusicVolume(12);
    EXPECT_NO_THROW(mixer.continue_sfx());

    EXPECT_NO_THROW(sound->release());
    sound.reset();
    EXPECT_NO_THROW(mixer.quitDevice());
    EXPECT_FALSE(mixer.enabled());
}

// Runs in a fresh process of its own (death-test style), where no driver can be found.
TEST(OpenAlNoOutputTest, WithoutAnyOutputSoundStaysDisabledAndTheRestRuns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "nonexistent", 1);
            testsupport::MemoryAudioFiles files;
            files.files["sfx\\misc\\nova.wav"] = encoders::wavFile(encoders::WavFormat(), "abcd");
            files.files["music\\dtowne.wav"] = audiotest::musicTrack(3);
            bool ok = true;
            {
                Mixer mixer(openAl(), files);
                ok = ok && mixer.initialize(true) && !mixer.enabled();
                mixer.volumeSteps = 20;
                mixer.playMusic(0);
                mixer.setMasterVolume(10);
                mixer.continue_sfx();
                ok = ok && mixer.currentTrack() == -1 && mixer.musicStream() == nullptr;
                ok = ok && Sound::create("sfx\\misc\\nova.wav", mixer, MiscGroup) == nullptr;
            }
            std::exit(ok ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

// The process-wide mixer and interface set, left playing, are torn down by the exit-time
// destructors after the archives were closed; nothing may throw or touch freed memory there.
TEST(OpenAlExitTest, TheProcessWideMixerAndSoundSetShutDownQuietlyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 1);
            testsupport::TempDir dir;
            encoders::WavFormat format;
            encoders::writeArchive(
                dir.file("data.mpq"),
                {{"sfx\\misc\\nova.wav",
                  encoders::wavFile(format, encoders::toneSamples(format, 22050, 300))},
                 {"music\\dtowne.wav", audiotest::musicTrack(3)}});
            ArchiveSet::instance().openAll({dir.file("data.mpq")});
            Mixer& mixer = Mixer::instance();
            mixer.initialize(true);
            mixer.volumeSteps = 20;
            SoundSet::globalInstance().playMisc(58, 1.0f, true, 0, 0);
            SoundSet::globalInstance().playNarrator(1);  // no such file: stays silent
            mixer.playMusic(0);
            bool ok = mixer.enabled() && SoundSet::globalInstance().isMiscPlaying(58) &&
                      mixer.musicStream()->state() == StreamState::Playing;
            ArchiveSet::instance().closeAll();
            std::exit(ok ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
