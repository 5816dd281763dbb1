// The movie player on the recording OpenAL stand-in: sequences, timing, the skip rule, looping,
// sound and bad movies.
#include <gtest/gtest.h>

#include <iterator>

#include "AudioRig.h"
#include "MovieFixtures.h"
#include "audio/MovieManager.h"
#include "common/Errors.h"
#include "common/Log.h"
#include "support/TempDir.h"

using audiotest::AudioRig;
using encoders::SmackerAudioTrack;
using movietest::MovieSpec;

namespace {

struct RecordingHost : MovieHost {
    // May stay null, as it does for a host made without a MovieRig; the fade is then recorded with
    // width -1 and time 0.
    const MovieManager* player = nullptr;
    std::vector<int> tints;
    // The movie (by its width) and the time it had left at each fade.
    std::vector<std::pair<int, int>> tintAt;
    int finished = 0;

    void setTintMode(int mode) override {
        tints.push_back(mode);
        const MovieClip* clip = player ? player->currentClip() : nullptr;
        tintAt.push_back({clip ? clip->width() : -1, player ? player->remaining() : 0});
    }
    void onMovieFinished() override { ++finished; }
};

struct MovieRig {
    AudioRig audio;
    RecordingHost host;
    // Declared after the host and the mixer because it is built from both; members are destroyed
    // in reverse order, so it also goes before them.
    MovieManager player{host, audio.mixer};
    int elapsed = 0;

    explicit MovieRig(bool sound = true) : audio(16, sound) { host.player = &player; }
    // Stores an encoded movie under the name the player will look up, replacing one stored
    // earlier. The number must be a valid one, since movieFile gives null for others.
    void add(int movie, const MovieSpec& spec) {
        audio.files.files[movieFile(movie)] = movietest::movie(spec);
    }
    // Queues the whole sequence before starting, so the player knows from its first movie on
    // whether another follows.
    void play(int sequence) {
        for (const auto& q : movieSequence(sequence)) player.queueMovie(q.movie, q.loop);
        ASSERT_TRUE(player.startNext());
    }
    // One logic tick at 60 a second: 16, 17, 17 ms.
    void tick() {
        static const int kPattern[] = {16, 17, 17};
        // Chooses the tick length from the time gone by, so that three ticks come to 50 ms: from 0
        // the clock reads 16, 33, 50, then 67, 84, 100, then 117, 133, 150.
        int ms = kPattern[(elapsed / 50 + elapsed % 50 / 16) % 3];
        tickMs(ms);
    }
    void tickMs(int ms) {
        // The rig keeps its own clock, which lets tests measure when something happened without
        // relying on the player's count.
        elapsed += ms;
        player.update(ms);
    }
    // Gives -1 when no clip is open. Tests give their movies different widths, so this number
    // tells which one is on screen.
    int width() const { return player.currentClip() ? player.currentClip()->width() : -1; }
    int frame() const { return player.currentClip() ? player.currentClip()->frame() : -1; }
};

TEST(MovieManagerTest, SequenceOnePlaysLogoThenIntroFadingOnlyAtTheVeryEnd) {
    MovieRig rig;
    rig.add(0, {20, 100, 8});     // 2000 ms
    // A positive rate is whole milliseconds per frame, a negative one hundredths of a millisecond:
    // -6667 means 66.67 ms, which is cut to 66.
    rig.add(1, {30, -6667, 16});  // 15 frames a second: 30 x 66 = 1980 ms
    rig.play(1);
    EXPECT_FALSE(rig.player.startNext());  // only an idle player starts the next movie
    // The logo left the queue when it started, so just the intro is still waiting.
    EXPECT_EQ(rig.player.queue().size(), 1u);
    std::vector<int> shown = {rig.width()};
    int introStart = -1;
    // A thousand ticks are more than 16 seconds, far beyond the 4 seconds of film, so the loop
    // ends even if the player never finishes.
    for (int i = 0; i < 1000 && rig.host.finished == 0; ++i) {
        rig.tick();
        if (rig.width() != shown.back() && rig.width() != -1) {
            shown.push_back(rig.width());
            introStart = rig.elapsed;
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{8, 16}));
    // A change is seen at the end of a tick, so it may come late by up to the longest tick, 17 ms.
    EXPECT_NEAR(introStart, 2000, 17);
    EXPECT_NEAR(rig.elapsed - introStart, 1980, 17);
    // One fade in all, and it belongs to the intro: the logo ends without one because another
    // movie is waiting.
    ASSERT_EQ(rig.host.tints, std::vector<int>{1});
    EXPECT_EQ(rig.host.tintAt[0].first, 16);
    // The fade starts on the first tick that brings the remaining time below kFadeMs. As a tick
    // takes at most 17 ms, the time cannot have dropped further below it than that.
    EXPECT_LT(rig.host.tintAt[0].second, MovieManager::kFadeMs);
    EXPECT_GE(rig.host.tintAt[0].second, MovieManager::kFadeMs - 17);
    EXPECT_EQ(rig.host.finished, 1);
    EXPECT_EQ(rig.player.state(), MovieManager::Idle);
    EXPECT_EQ(rig.player.openClips(), 0u);
    EXPECT_TRUE(rig.player.queue().empty());
}

TEST(MovieManagerTest, FramesFollowTheirTimeOneAtMostPerTick) {
    MovieRig rig;
    rig.add(2, {40, -6667});
    rig.play(3);
    const MovieClip* clip = rig.player.currentClip();
    EXPECT_EQ(clip->msPerFrame(), 66);
    EXPECT_EQ(clip->length(), 40 * 66);
    // At 16 ms a tick the first change comes on the fifth tick (80 ms > 66).
    for (int i = 0; i < 4; ++i) rig.tickMs(16);
    EXPECT_EQ(rig.frame(), 0);
    rig.tickMs(16);
    EXPECT_EQ(rig.frame(), 1);
    // Long ticks still move one frame each.
    for (int i = 0; i < 10; ++i) rig.tickMs(75);
    // After 830 ms the clock alone would allow frame 12, since 12 x 66 = 792, but ten ticks bring
    // ten frames on top of the first. The remaining time still falls by the full length of each
    // tick.
    EXPECT_EQ(rig.frame(), 11);
    EXPECT_EQ(rig.player.remaining(), 40 * 66 - 5 * 16 - 10 * 75);
}

TEST(MovieManagerTest, KeysSkipOnlyAfterFrame16WithMoreThanHalfASecondLeft) {
    MovieRig rig;
    rig.add(1, {60, 100});
    rig.play(2);
    rig.player.skip();  // not playing yet
    EXPECT_EQ(rig.player.state(), MovieManager::Starting);
    while (rig.frame() < 16) rig.tickMs(20);
    // At frame 16 about 4.4 seconds are left, so the frame number alone holds the skip back here;
    // from frame 17 on it works.
    int before = rig.player.remaining();
    rig.player.skip();
    EXPECT_EQ(rig.player.remaining(), before);
    while (rig.frame() < 17) rig.tickMs(20);
    // Makes sure that far more than half a second is left, so the 500 below can only come from the
    // skip.
    ASSERT_GT(rig.player.remaining(), 2000);
    rig.player.skip();
    // A skip does not end the movie at once but shortens its remaining time to 500 ms, which
    // leaves room for the fade.
    EXPECT_EQ(rig.player.remaining(), 500);
    // The movie ends half a second later, fading since nothing follows.
    int cut = rig.elapsed;
    while (rig.host.finished == 0) rig.tickMs(20);
    EXPECT_EQ(rig.elapsed - cut, 500);
    EXPECT_EQ(rig.host.tints, std::vector<int>{1});
}

TEST(MovieManagerTest, SkipLeavesAMovieWithHalfASecondOrLessAlone) {
    MovieRig rig;
    rig.add(1, {30, 100});
    rig.play(2);
    // The movie lasts 3000 ms, so with 500 left it is well past frame 16 and only the time rule
    // can refuse the skip. Setting the time to 500 at this point could make the movie longer.
    while (rig.player.remaining() > 500 || rig.player.state() != MovieManager::Playing)
        rig.tickMs(20);
    int before = rig.player.remaining();
    rig.player.skip();
    EXPECT_EQ(rig.player.remaining(), before);
}

TEST(MovieManagerTest, EndingLoopsItsLastMovieUntilAKeyCutsIt) {
    MovieRig rig;
    rig.add(6, {10, 50, 4});
    rig.add(8, {10, 50, 8});
    rig.add(9, {50, 20, 12});  // 1000 ms a loop
    rig.play(5);
    while (rig.width() != 12) rig.tick();
    int restarts = 0, last = rig.frame();
    // 210 ticks are 3500 ms, so a movie of 1000 ms starts over three times. A restart shows as a
    // frame number lower than the one before.
    for (int i = 0; i < 210; ++i) {  // 3.5 s
        rig.tick();
        if (rig.frame() < last) ++restarts;
        last = rig.frame();
    }
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(rig.host.finished, 0);
    // The end of a loop is not the end of the sequence, so the screen must not fade there.
    EXPECT_TRUE(rig.host.tints.empty());
    EXPECT_TRUE(rig.player.looping());

    while (rig.frame() != 0) rig.tick();
    while (rig.frame() <= 16) rig.tick();
    // The waits above reach frame 17 of a fresh loop, about 340 ms in. Some 650 ms are then left,
    // more than the half second a skip needs; later in the loop it would be refused.
    rig.player.skip();
    EXPECT_FALSE(rig.player.looping());
    // The cut leaves 500 ms, and 40 ticks are about 666 ms, enough to reach the end but not to
    // wait forever.
    for (int i = 0; i < 40 && rig.host.finished == 0; ++i) rig.tick();
    EXPECT_EQ(rig.host.finished, 1);
    EXPECT_EQ(rig.host.tints, std::vector<int>{1});
}

// Each loop starts its sound afresh with frame 0's, and runs its first millisecond at once.
TEST(MovieManagerTest, LoopRestartsWithItsSoundFromFrameZero) {
    MovieRig rig;
    const SmackerAudioTrack mono8{11025, 1, 8, false};
    rig.add(9, {20, 20, 8, mono8});  // 400 ms a loop
    rig.player.queueMovie(9, true);
    ASSERT_TRUE(rig.player.startNext());
    int last = 0;
    // Up to two seconds for a loop of 400 ms; the break catches the first tick on which the frame
    // number falls back.
    for (int i = 0; i < 100; ++i) {
        rig.tickMs(20);
        if (rig.frame() < last) break;
        last = rig.frame();
    }
    ASSERT_EQ(rig.frame(), 0);
    EXPECT_EQ(rig.player.state(), MovieManager::Playing);
    // The restart has already used up one millisecond within the same tick, and the player is back
    // in Playing without stopping in Starting.
    EXPECT_EQ(rig.player.remaining(), 400 - 1);
    MovieSoundStream* sound = rig.player.soundStream();
    const auto& source = rig.audio.al.sources.at(sound->source());
    // Sound left from the previous loop must be gone from the queue, or it would play before the
    // new frame 0 and the picture would run ahead.
    ASSERT_EQ(source.queue.size(), 1u);
    EXPECT_EQ(rig.audio.al.buffers.at(source.queue[0]).bytes, movietest::frameSound(mono8, 0));
    // One buffer is queued and 29 are free: the stream has 30, and the restart must give all the
    // old loop's buffers back, or they would run out after some loops.
    EXPECT_EQ(sound->freeBuffers(), 29u);
    EXPECT_EQ(rig.host.finished, 0);
}

TEST(MovieManagerTest, EachFramesSoundIsQueuedInOrderAtFullGain) {
    MovieRig rig;
    const SmackerAudioTrack stereo16{22050, 2, 16, true};
    rig.add(1, {12, 100, 8, stereo16});
    rig.play(2);
    for (int i = 0; i < 19; ++i) rig.tickMs(60);  // 1.14 s: frames 0 to 11
    ASSERT_EQ(rig.frame(), 11);
    MovieSoundStream* sound = rig.player.soundStream();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->format(), AL_FORMAT_STEREO16);
    EXPECT_EQ(sound->rate(), 22050);
    const auto& source = rig.audio.al.sources.at(sound->source());
    // One buffer for each of the frames 0 to 11, so no frame's sound is dropped or queued twice.
    ASSERT_EQ(source.queue.size(), 12u);
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(rig.audio.al.buffers.at(source.queue[n]).bytes,
                  movietest::frameSound(stereo16, n))
            << "frame " << n;
    EXPECT_TRUE(rig.audio.al.playing(sound->source()));
    EXPECT_FLOAT_EQ(rig.audio.al.sourceFloat(sound->source(), AL_GAIN), 1.0f);
    // A relative source is placed from the listener, so the listener position left by the game
    // cannot make a movie quieter or move it to one side.
    EXPECT_EQ(rig.audio.al.sourceInt(sound->source(), AL_SOURCE_RELATIVE), AL_TRUE);
}

TEST(MovieManagerTest, SilentMovieQueuesNoBuffers) {
    MovieRig rig;
    rig.add(1, {20, 50});
    rig.play(2);
    while (rig.host.finished == 0) rig.tick();
    // Searching backwards from position 0 can match only at the very start, so this asks whether a
    // recorded call begins with bufferData.
    for (const auto& call : rig.audio.al.calls)
        EXPECT_EQ(call.rfind("bufferData", 0), std::string::npos);
}

// Mend: without a sound device the stream was still made and failed fatally.
TEST(MovieManagerTest, WithSoundDisabledMoviesPlaySilently) {
    MovieRig rig(false);
    ASSERT_FALSE(rig.audio.mixer.enabled());
    EXPECT_EQ(rig.player.soundStream(), nullptr);
    // The movie does carry sound, so the player has to pass over it when there is no stream to
    // queue it on.
    rig.add(1, {20, 50, 8, SmackerAudioTrack{22050, 1, 8, false}});
    rig.play(2);
    while (rig.host.finished == 0) rig.tick();
    EXPECT_TRUE(rig.audio.al.sources.empty());
    EXPECT_EQ(rig.audio.al.callsWithoutContext, 0);
}

// Mend: sound was looked for on any track but taken from track 0.
TEST(MovieManagerTest, OnlyTrackZerosSoundIsPlayed) {
    MovieRig rig;
    const SmackerAudioTrack mono8{11025, 1, 8, false};
    // The last value puts the sound on track 2 and leaves track 0 empty.
    MovieSpec elsewhere{20, 50, 8, mono8, 2};
    rig.add(1, elsewhere);
    rig.play(2);
    EXPECT_FALSE(rig.player.currentClip()->hasAudio());
    while (rig.host.finished == 0) rig.tick();
    // The stream exists but was never given a format, as the clip reports no audio.
    EXPECT_FALSE(rig.player.soundStream()->configured());
    for (const auto& call : rig.audio.al.calls)
        EXPECT_EQ(call.rfind("bufferData", 0), std::string::npos);

    // The same sound on track 0 is accepted, which shows that the track number and not the format
    // kept it silent before.
    rig.add(2, {20, 50, 8, mono8, 0});
    rig.play(3);
    EXPECT_TRUE(rig.player.currentClip()->hasAudio());
    EXPECT_EQ(rig.player.soundStream()->format(), AL_FORMAT_MONO8);
    EXPECT_EQ(rig.player.soundStream()->rate(), 11025);
}

TEST(MovieManagerTest, MoviesThatCannotOpenLeaveTheQueueAlone) {
    testsupport::TempDir dir;
    Log::open();
    MovieRig rig;
    EXPECT_FALSE(rig.player.open(-1));
    EXPECT_FALSE(rig.player.open(kMovieCount));
    EXPECT_FALSE(rig.player.open(0));  // no archive holds it
    // The signature is right but the header is cut short, so opening fails while the movie is read
    // and not because its file is absent.
    rig.audio.files.files[movieFile(1)] = "SMK2 but nothing more";
    rig.player.queueMovie(1, false);
    EXPECT_FALSE(rig.player.startNext());
    // A movie leaves the queue only once it has opened. After a failure it is still at the front
    // and the player stays Idle.
    EXPECT_EQ(rig.player.queue().front(), (QueuedMovie{1, false}));
    EXPECT_EQ(rig.player.state(), MovieManager::Idle);
    // Closed before reading, so that the file holds all that was logged.
    Log::close();
    std::string log = testsupport::readFile("log.txt");
    EXPECT_NE(log.find("SFX: Movie gendata\\logo.smk cannot be played."), std::string::npos);
    EXPECT_NE(log.find("SFX: Movie gendata\\zarvek1.smk cannot be played."), std::string::npos);
}

TEST(MovieManagerTest, OpeningAMovieAgainReplacesItsClip) {
    MovieRig rig;
    rig.add(1, {20, 50, 8});
    ASSERT_TRUE(rig.player.open(1));
    const MovieClip* first = rig.player.currentClip();
    rig.add(1, {20, 50, 16});
    ASSERT_TRUE(rig.player.open(1));
    EXPECT_EQ(rig.player.openClips(), 1u);
    // The old pointer is kept for this comparison alone; after the second open it must not be used
    // to reach the clip.
    EXPECT_NE(rig.player.currentClip(), first);
    EXPECT_EQ(rig.width(), 16);
}

TEST(MovieManagerTest, DamagedMovieEndsOnItsLastGoodFrameAndTheQueueGoesOn) {
    testsupport::TempDir dir;
    Log::open();
    MovieRig rig;
    rig.add(0, {20, 50, 8});
    rig.add(1, {20, 50, 16});
    // Cut movie 0 inside frame 6: header, tables (20 x 5), trees, then whole frames 0 to 5.
    std::string& bytes = rig.audio.files.files[movieFile(0)];
    // The sizes are stored with the low byte first. Two bytes are read, which is enough for these
    // small movies as long as a size stays below 65536.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) |
               static_cast<std::uint8_t>(bytes[at + 1]) << 8;
    };
    // The frames begin after the 104 header bytes, 5 table bytes for each of 20 frames (a size of
    // 4 and a type of 1), and the trees, whose size stands at 0x34.
    std::size_t end = 104 + 20 * 5 + u32(0x34);
    // The two lowest bits of a frame's size are flags, so they are masked off before adding up the
    // lengths.
    for (int n = 0; n < 6; ++n) end += u32(104 + 4 * n) & ~3u;
    // Two bytes of frame 6 remain, so that frame begins but cannot be read whole. This changes the
    // stored file itself and must come before the movie is opened.
    bytes.resize(end + 2);
    rig.play(1);
    int lastFrameOfFirst = 0;
    while (rig.width() == 8) {
        // Noted before the tick, so it holds the last frame shown when the next movie takes over.
        lastFrameOfFirst = rig.frame();
        rig.tick();
    }
    EXPECT_EQ(lastFrameOfFirst, 5);
    EXPECT_EQ(rig.width(), 16);
    Log::close();
    EXPECT_NE(testsupport::readFile("log.txt").find(
                  "SFX: Movie gendata\\logo.smk is damaged after frame 5; it ends there."),
              std::string::npos);
}

TEST(MovieManagerTest, LoopingMovieWithoutLengthDoesNotHang) {
    MovieRig rig;
    rig.add(9, {3, -50});  // half a millisecond a frame: 0 ms in whole milliseconds
    rig.player.queueMovie(9, true);
    ASSERT_TRUE(rig.player.startNext());
    // Getting through these ticks is the real check: a loop of 0 ms uses up no time, so restarting
    // it for as long as time is left would never return.
    for (int i = 0; i < 10; ++i) rig.tick();
    EXPECT_EQ(rig.player.currentClip()->length(), 0);
}

TEST(MovieManagerTest, OpenAlFailuresAreSoundErrorsWithTheirStep) {
    MovieRig rig;
    rig.audio.al.failNext("genBuffers", AL_OUT_OF_MEMORY);
    RecordingHost host;
    try {
        // The player makes its sound stream in its constructor, so the failure appears here and
        // the object never comes into being. The rig's own player was built earlier and is not
        // affected.
        MovieManager broken(host, rig.audio.mixer);
        FAIL() << "no error";
    } catch (const sfxerror::mixerError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Create Video Stream Sound object,, OpenAL out of memory.");
    }

    rig.add(1, {20, 50, 8, SmackerAudioTrack{22050, 1, 16, false}});
    rig.player.queueMovie(1, false);
    ASSERT_TRUE(rig.player.startNext());
    // Starting the movie has queued no sound yet; frame 0's buffer is filled during the first
    // update, so the error comes out of tick().
    rig.audio.al.failNext("bufferData", AL_INVALID_VALUE);
    try {
        rig.tick();
        FAIL() << "no error";
    } catch (const sfxerror::mixerError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "MovieSoundStream track buffer fill,, OpenAL invalid value.");
    }
}

TEST(MovieTableTest, SequencesQueueTheirMoviesInOrder) {
    using Q = QueuedMovie;
    EXPECT_EQ(movieSequence(1), (std::vector<Q>{{0, false}, {1, false}}));
    EXPECT_EQ(movieSequence(2), (std::vector<Q>{{1, false}}));
    EXPECT_EQ(movieSequence(3), (std::vector<Q>{{2, false}}));
    EXPECT_EQ(movieSequence(4), (std::vector<Q>{{3, false}}));
    // Sequences 5, 6 and 7 differ in their first movie and share the rest: movie 8, then movie 9
    // looping until it is cut.
    EXPECT_EQ(movieSequence(5), (std::vector<Q>{{6, false}, {8, false}, {9, true}}));
    EXPECT_EQ(movieSequence(6), (std::vector<Q>{{7, false}, {8, false}, {9, true}}));
    EXPECT_EQ(movieSequence(7), (std::vector<Q>{{5, false}, {8, false}, {9, true}}));
    // Sequence numbers outside 1 to 7 give an empty list, and movie numbers outside the table give
    // a null name instead of reading beyond it.
    EXPECT_TRUE(movieSequence(0).empty());
    EXPECT_TRUE(movieSequence(8).empty());
    EXPECT_EQ(movieFile(10), nullptr);
    EXPECT_EQ(movieFile(-1), nullptr);
}

TEST(MovieTableTest, EveryMovieNumberNamesItsFile) {
    const char* const files[] = {
        "gendata\\logo.smk",     "gendata\\zarvek1.smk",  "gendata\\fbutch3.smk",
        "gendata\\fprst3.smk",   "gendata\\doom.smk",     "gendata\\zarvvic1.smk",
        "gendata\\zarvvic2.smk", "gendata\\zarvvic3.smk", "gendata\\zarvend.smk",
        "gendata\\loopdend.smk",
    };
    // Has to hold before the loop runs, since the list is indexed by movie number and a shorter
    // one would be read past its end.
    ASSERT_EQ(std::size(files), static_cast<std::size_t>(kMovieCount));
    for (int movie = 0; movie < kMovieCount; ++movie) {
        ASSERT_NE(movieFile(movie), nullptr) << "movie " << movie;
        EXPECT_STREQ(movieFile(movie), files[movie]) << "movie " << movie;
    }
}

}  // namespace
