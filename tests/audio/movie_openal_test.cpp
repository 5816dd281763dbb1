// Movies on the real OpenAL library: their sound plays on the null output, and without any output
// they play silently.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MovieFixtures.h"
#include "audio/Mixer.h"
#include "audio/MovieManager.h"
#include "support/MemoryAudioFiles.h"

namespace {

struct CountingHost : MovieHost {
    int finished = 0;
    void setTintMode(int) override {}
    void onMovieFinished() override { ++finished; }
};

// Plays movie 1 to its end in 20 ms ticks; the number of end notices.
int playIntro(Mixer& mixer, testsupport::MemoryAudioFiles& files) {
    files.files[movieFile(1)] =
        movietest::movie({10, 50, 8, encoders::SmackerAudioTrack{22050, 1, 16, true}});
    CountingHost host;
    MovieManager player(host, mixer);
    player.queueMovie(1, false);
    if (!player.startNext()) return -1;
    for (int i = 0; i < 100 && host.finished == 0; ++i) player.update(20);
    player.release();
    return host.finished;
}

class MovieOpenAlNullOutputTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
};

TEST_F(MovieOpenAlNullOutputTest, MovieSoundPlaysAndEveryBufferIsFreedAgain) {
    testsupport::MemoryAudioFiles files;
    Mixer mixer(openAl(), files);
    ASSERT_TRUE(mixer.initialize(true));
    ASSERT_TRUE(mixer.enabled());

    CountingHost host;
    files.files[movieFile(2)] =
        movietest::movie({10, 50, 8, encoders::SmackerAudioTrack{22050, 2, 8, false}});
    MovieManager player(host, mixer);
    player.queueMovie(2, false);
    ASSERT_TRUE(player.startNext());
    player.update(20);
    MovieSoundStream* sound = player.soundStream();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(openAl().getSourcei(sound->source(), AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(openAl().getSourcei(sound->source(), AL_BUFFERS_QUEUED), 1);
    EXPECT_EQ(sound->freeBuffers(), 29u);
    for (int i = 0; i < 100 && host.finished == 0; ++i) ASSERT_NO_THROW(player.update(20));
    EXPECT_EQ(host.finished, 1);
    EXPECT_EQ(openAl().getSourcei(sound->source(), AL_BUFFERS_QUEUED), 0);
    EXPECT_EQ(openAl().error(), AL_NO_ERROR);

    EXPECT_EQ(playIntro(mixer, files), 1);
    EXPECT_NO_THROW(player.release());
    EXPECT_NO_THROW(mixer.quitDevice());
}

// Mend: with no output at all the movie still plays to its end, silently, instead of
// stopping the game with a sound error. Runs in a fresh process where no driver exists.
TEST(MovieOpenAlNoOutputTest, WithoutAnyOutputMoviesPlaySilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "nonexistent", 1);
            testsupport::MemoryAudioFiles files;
            int finished = -1;
            {
                Mixer mixer(openAl(), files);
                mixer.initialize(true);
                if (!mixer.enabled()) finished = playIntro(mixer, files);
            }
            std::exit(finished == 1 ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
