// The mixer on the recording OpenAL stand-in: set-up and its failures, the pool, lending by
// priority, volumes, shutdown.
#include "audio/Mixer.h"

#include <gtest/gtest.h>

#include "AudioRig.h"
#include "audio/AudioStream.h"
#include "common/Errors.h"
#include "support/LogCapture.h"

using audiotest::AudioRig;

namespace {

// Returns the record count of each group in index order, so a test can compare the whole pool with
// one list such as {1, 1, 5, 5, 2}.
std::vector<int> groupSizes(const Mixer& mixer) {
    std::vector<int> sizes;
    for (int group = 0; group < kSourceGroupCount; ++group) {
        sizes.push_back(static_cast<int>(mixer.records(group).size()));
    }
    return sizes;
}

TEST(MixerTest, InitializeOpensTheDefaultDeviceAndSetsTheListenerUp) {
    AudioRig rig;
    EXPECT_TRUE(rig.mixer.enabled());
    EXPECT_TRUE(rig.mixer.contextReady());
    EXPECT_EQ(rig.al.calls.front(), "openDevice Fake Output");
    EXPECT_EQ(rig.mixer.defaultDeviceName(), "Fake Output");
    EXPECT_EQ(rig.mixer.deviceNames(), (std::vector<std::string>{"Fake Output", "Second Output"}));
    EXPECT_EQ(rig.al.contextAttributes, (std::vector<ALCint>{ALC_STEREO_SOURCES, 1}));
    EXPECT_EQ(rig.al.model, AL_LINEAR_DISTANCE_CLAMPED);
    EXPECT_EQ(rig.al.listenerVelocity, (std::vector<ALfloat>{0, 0, -1}));
    // Both gains start at 1.0. The volume test relies on this, since a step it expects to be
    // ignored must leave exactly that value behind.
    EXPECT_FLOAT_EQ(rig.mixer.gains().sound, 1.0f);
    EXPECT_FLOAT_EQ(rig.mixer.gains().music, 1.0f);
    EXPECT_EQ(rig.mixer.currentTrack(), -1);
    ASSERT_NE(rig.mixer.musicStream(), nullptr);
}

// Calling initialize on a running mixer must let go of the old device and context, whether the new
// set-up turns sound on or off. The counts of open devices and live contexts would show 2 if the
// first pair were left behind.
TEST(MixerTest, ASecondInitializeStartsAfreshWithoutLeakingTheFirstDevice) {
    AudioRig rig;
    rig.mixer.initialize(true);
    EXPECT_TRUE(rig.mixer.enabled());
    EXPECT_EQ(rig.al.openDevices, 1);
    EXPECT_EQ(rig.al.liveContexts, 1);
    // Five is the size of group 2 for one set-up; records added to the old ones instead of
    // replacing them would give ten.
    EXPECT_EQ(rig.mixer.records(2).size(), 5u);
    rig.mixer.initialize(false);
    EXPECT_FALSE(rig.mixer.enabled());
    EXPECT_EQ(rig.al.openDevices, 0);
}

// The device opened on its own thread while the program starts: the set-up keeps it, a failed
// one leaves sound off, and a set-up with sound off closes it.
TEST(MixerTest, ADeviceOpenedAheadIsKeptByTheSetUpOrLeftClosed) {
    {
        // The false argument leaves sound off in the rig, so the test itself decides when the
        // device is opened ahead and when initialize follows.
        AudioRig rig(16, false);
        rig.mixer.openDeviceAhead();
        EXPECT_TRUE(rig.mixer.initialize(true));
        EXPECT_TRUE(rig.mixer.enabled());
        EXPECT_TRUE(rig.mixer.contextReady());
        EXPECT_EQ(rig.al.openDevices, 1);
        EXPECT_EQ(rig.al.liveContexts, 1);
        EXPECT_EQ(rig.mixer.records(2).size(), 5u);
        ASSERT_NE(rig.mixer.musicStream(), nullptr);
    }
    {
        testsupport::TempDir dir;
        testsupport::LogCapture capture;
        AudioRig rig(16, false);
        rig.al.devicePresent = false;
        rig.mixer.openDeviceAhead();
        // The return value does not say whether there is sound: initialize gives true here
        // although no device could be opened. Callers have to ask enabled() for that.
        EXPECT_TRUE(rig.mixer.initialize(true));
        EXPECT_FALSE(rig.mixer.enabled());
        EXPECT_FALSE(rig.mixer.contextReady());
        EXPECT_EQ(rig.al.openDevices, 0);
        EXPECT_TRUE(capture.contains("SFX: no sound device: the game plays silent.\n"));
    }
    {
        AudioRig rig(16, false);
        rig.mixer.openDeviceAhead();
        EXPECT_TRUE(rig.mixer.initialize(false));
        EXPECT_FALSE(rig.mixer.enabled());
        EXPECT_EQ(rig.al.openDevices, 0);
        EXPECT_EQ(rig.al.liveContexts, 0);
    }
}

// Names are read up to a zero byte, and an empty name ends the run: "A\0Bee\0\0" yields A, then
// Bee, then stops. A null pointer, or a run that begins with the empty name, gives an empty list.
TEST(MixerTest, DeviceNamesAreARunOfNamesEndedByAnEmptyOne) {
    EXPECT_TRUE(splitDeviceNames(nullptr).empty());
    EXPECT_TRUE(splitDeviceNames("\0").empty());
    EXPECT_EQ(splitDeviceNames("A\0Bee\0\0"), (std::vector<std::string>{"A", "Bee"}));
}

// In these cases the pool holds two sources fewer than the device reports, kept between 14 and 26.
// With 19 mono sources the groups add up to 1 + 1 + 7 + 6 + 2 = 17; 0 still gives 14, and 255
// gives no more than 28 does.
TEST(MixerTest, PoolSizesFollowTheMonoSourcesTheDeviceReports) {
    struct Case {
        int mono;
        std::vector<int> sizes;
    };
    const Case cases[] = {
        {0, {1, 1, 5, 5, 2}},   {16, {1, 1, 5, 5, 2}},   {17, {1, 1, 6, 5, 2}},
        {19, {1, 1, 7, 6, 2}},  {22, {1, 1, 7, 8, 3}},   {23, {1, 1, 8, 8, 3}},
        {28, {1, 1, 9, 11, 4}}, {255, {1, 1, 9, 11, 4}},
    };
    for (const Case& c : cases) {
        AudioRig rig(c.mono);
        EXPECT_EQ(groupSizes(rig.mixer), c.sizes) << c.mono << " mono sources";
        for (int group = 0; group < kSourceGroupCount; ++group) {
            for (const SourceRecord& record : rig.mixer.records(group)) {
                EXPECT_EQ(record.ownerSerial, -1);
                EXPECT_EQ(rig.al.sources.count(record.source), 1u);
            }
        }
    }
}

TEST(MixerTest, DisabledMixerIsInertAndOpensNothing) {
    AudioRig rig(16, false);
    EXPECT_TRUE(rig.mixer.initialize(false));
    // With 20 steps, volume 5 is within range, so it is the disabled state and not the range check
    // that keeps the call below from reaching OpenAL.
    rig.mixer.volumeSteps = 20;
    EXPECT_FALSE(rig.mixer.enabled());
    EXPECT_EQ(rig.al.openDevices, 0);
    rig.mixer.playMusic(0);
    rig.mixer.setMasterVolume(5);
    rig.mixer.setListenerPosition(10, 20);
    rig.mixer.continue_sfx();
    SourceRequest request;
    EXPECT_FALSE(rig.mixer.acquireSource(2, request));
    // Even with sound off the answer depends on the group number: group 2 exists and has nothing
    // to free, which counts as success, while group 5 does not exist and is refused.
    EXPECT_TRUE(rig.mixer.unbind_buffer(2, 0));
    EXPECT_FALSE(rig.mixer.unbind_buffer(5, 0));
    EXPECT_EQ(rig.mixer.currentTrack(), -1);
    EXPECT_TRUE(rig.mixer.quitDevice());
    // The recorder has seen no call at all, not even from quitDevice, so a disabled mixer can be
    // used and shut down without a device.
    EXPECT_TRUE(rig.al.calls.empty());
}

// Every way the set-up can fail leaves sound off, returns true and holds no device or context.
TEST(MixerTest, FailedSetUpLeavesSoundDisabledAndReleasesDeviceAndContext) {
    struct Case {
        const char* what;
        void (*arrange)(testsupport::FakeOpenAl&);
        // The one line the log says of it.
        const char* logged;
    };
    const char* const kNoDevice = "SFX: no sound device: the game plays silent.\n";
    // The cases fail at ever later stages: device, context, making it current, pooled sources, and
    // then the music stream's buffers. The later the failure, the more has to be undone. A limit
    // of 10 sources is below 14, the smallest pool.
    const Case cases[] = {
        {"no device", [](testsupport::FakeOpenAl& al) { al.devicePresent = false; }, kNoDevice},
        {"no context", [](testsupport::FakeOpenAl& al) { al.contextsAvailable = false; },
         "SFX: the sound device could not be set up (Init sfx context, OpenALC bad device passed "
         "to function.): the game plays silent.\n"},
        {"context not current",
         [](testsupport::FakeOpenAl& al) {
             al.failNext("makeContextCurrent", ALC_INVALID_CONTEXT);
         },
         "SFX: the sound device could not be set up (Init sfx context, OpenALC bad context "
         "passed to function.): the game plays silent.\n"},
        {"fewer than 14 sources", [](testsupport::FakeOpenAl& al) { al.sourceLimit = 10; },
         "SFX: the sound device could not be set up (init_sources,, OpenAL invalid value.): "
         "the game plays silent.\n"},
        {"stream source",
         [](testsupport::FakeOpenAl& al) { al.failNext("genBuffers", AL_OUT_OF_MEMORY); },
         "SFX: the sound device could not be set up ("},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        // Made anew for each case and before the mixer is set up, so the text holds the messages
        // of this one set-up and the check for a single line is not upset by earlier cases.
        testsupport::LogCapture capture;
        AudioRig rig(16, false);
        c.arrange(rig.al);
        EXPECT_TRUE(rig.mixer.initialize(true)) << c.what;
        const std::string log = capture.text();
        // A search rather than a comparison, because the last case gives just the beginning of its
        // message.
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << "\n" << log;
        // If the first and the last place of the phrase are the same, it was logged no more than
        // once.
        EXPECT_EQ(log.find(" plays silent."), log.rfind(" plays silent.")) << "once";
        EXPECT_FALSE(rig.mixer.enabled()) << c.what;
        EXPECT_FALSE(rig.mixer.contextReady()) << c.what;
        EXPECT_EQ(rig.al.openDevices, 0) << c.what;
        EXPECT_EQ(rig.al.liveContexts, 0) << c.what;
        EXPECT_EQ(rig.mixer.musicStream(), nullptr) << c.what;
        for (int group = 0; group < kSourceGroupCount; ++group) {
            EXPECT_TRUE(rig.mixer.records(group).empty()) << c.what;
        }
        SourceRequest request;
        EXPECT_FALSE(rig.mixer.acquireSource(3, request));
        rig.mixer.playMusic(1);
        // The track asked for is dropped, not remembered: the number stays at -1, which means no
        // music.
        EXPECT_EQ(rig.mixer.currentTrack(), -1);
        EXPECT_NO_THROW(rig.mixer.quitDevice());
    }
}

// A group whose records play the given priorities, with the given share of each buffer played.
struct BusyGroup {
    AudioRig rig{28};
    std::vector<ALuint> sources;

    // Lends out all records of the group and sets each one playing. Records beyond the given lists
    // get priority 9 and nothing played. The group must be idle beforehand, so that sources[i]
    // belongs to record i, which lend() and the tests count on.
    void fill(int group, const std::vector<int>& priorities,
              const std::vector<int>& playedPercent) {
        const std::vector<SourceRecord>& records = rig.mixer.records(group);
        ASSERT_LE(priorities.size(), records.size());
        ALuint buffer = 0;
        rig.al.genBuffers(1, &buffer);
        rig.al.bufferData(buffer, AL_FORMAT_MONO16, std::string(1000, '\0').data(), 1000, 22050);
        for (std::size_t i = 0; i < records.size(); ++i) {
            SourceRequest request;
            request.buffer = buffer;
            // Serials run from 100 in record order, so 100 is the owner of record 0. lend() uses
            // 999, which cannot be confused with one of these.
            request.serial = 100 + static_cast<int>(i);
            request.priority = i < priorities.size() ? priorities[i] : 9;
            ASSERT_TRUE(rig.mixer.acquireSource(group, request));
            // The source has to be playing before the next request, because idle sources are lent
            // first and the same one could otherwise be handed out again.
            rig.al.sourcei(request.source, AL_BUFFER, static_cast<ALint>(buffer));
            rig.al.sourcePlay(request.source);
            int played = i < playedPercent.size() ? playedPercent[i] : 0;
            // The buffer has 1000 bytes, so one percent is 10 bytes: 79 percent sets the offset to
            // 790 and 80 percent to 800, on either side of the limit.
            rig.al.setByteOffset(request.source, played * 10);
            sources.push_back(request.source);
        }
    }

    // The index of the record given to a request of that priority, or -1.
    int lend(int group, int priority) {
        SourceRequest request;
        request.buffer = 0;
        request.serial = 999;
        request.priority = priority;
        if (!rig.mixer.acquireSource(group, request)) return -1;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (sources[i] == request.source) return static_cast<int>(i);
        }
        // The mixer lent a source that fill() never saw. This differs from -1, a refusal, so a
        // test expecting a refusal does not pass by mistake.
        return -2;
    }
};

TEST(MixerTest, LendingTakesAnIdleSourceFirstThenTheLeastImportantThenANearlyDoneOne) {
    struct Case {
        const char* what;
        std::vector<int> priorities;  // group 4 has 4 records at 28 mono sources
        std::vector<int> played;
        int request;
        int expected;
    };
    // A higher number is more important. Request 4 against {3, 1, 1, 3} takes the first 1, at
    // index 1. With no lower priority to take, the first record far enough along is used: for
    // request 2 against all 3s played 85, 89, 90 and 99 percent, that is index 2 at 90, not the 99
    // after it.
    const Case cases[] = {
        {"lowest below the request, first of equals", {3, 1, 1, 3}, {0, 0, 0, 0}, 4, 1},
        {"only strictly lower priorities are taken", {2, 2, 3, 1}, {0, 0, 0, 0}, 2, 3},
        {"equal priority at 80 percent", {2, 2, 3, 3}, {79, 80, 95, 0}, 2, 1},
        {"higher priority needs 90 percent", {3, 3, 3, 3}, {85, 89, 90, 99}, 2, 2},
        {"equal priority below 80 percent stays", {2, 2, 2, 2}, {79, 10, 0, 50}, 2, -1},
        {"nothing takeable", {5, 5, 5, 5}, {89, 0, 0, 0}, 2, -1},
    };
    for (const Case& c : cases) {
        BusyGroup busy;
        busy.fill(4, c.priorities, c.played);
        EXPECT_EQ(busy.lend(4, c.request), c.expected) << c.what;
    }
}

// Record 0 has priority 1 and could be taken for a request of 4, but record 2 has finished. The
// search must therefore look through the whole group for an idle source before it cuts off a
// playing one.
TEST(MixerTest, AnIdleSourceIsTakenEvenAfterALessImportantPlayingOne) {
    BusyGroup busy;
    busy.fill(4, {1, 5, 5, 5}, {0, 0, 0, 0});
    busy.rig.al.finishPlaying(busy.sources[2]);
    EXPECT_EQ(busy.lend(4, 4), 2);
}

TEST(MixerTest, TakingASourceStopsItDetachesItsBufferAndRecordsTheNewOwner) {
    BusyGroup busy;
    busy.fill(4, {1, 5, 5, 5}, {0, 0, 0, 0});
    ASSERT_EQ(busy.lend(4, 3), 0);
    ALuint source = busy.sources[0];
    // AL_INITIAL is the state of a source that was rewound or never played; one that was merely
    // stopped would report AL_STOPPED.
    EXPECT_EQ(busy.rig.al.sources.at(source).state, AL_INITIAL);
    // No buffer may stay attached, as OpenAL refuses to delete a buffer that a source still uses.
    EXPECT_TRUE(busy.rig.al.sources.at(source).queue.empty());
    const SourceRecord& record = busy.rig.mixer.records(4)[0];
    EXPECT_EQ(record.ownerSerial, 999);
    EXPECT_EQ(record.ownerPriority, 3);
    EXPECT_TRUE(busy.rig.mixer.ownsSource(4, 999, source));
    // The former owner must lose its claim at once, or it could go on to stop or change a voice
    // that now belongs to another sound.
    EXPECT_FALSE(busy.rig.mixer.ownsSource(4, 100, source));
}

// A sound without samples has a buffer of 0 bytes; weighing how much of it played must not divide
// by it.
TEST(MixerTest, AnEmptyBufferCountsAsPlayedOut) {
    AudioRig rig(28);
    ALuint empty = 0;
    rig.al.genBuffers(1, &empty);
    rig.al.bufferData(empty, AL_FORMAT_MONO16, nullptr, 0, 22050);
    for (std::size_t i = 0; i < rig.mixer.records(0).size(); ++i) {
        SourceRequest request;
        request.buffer = empty;
        request.serial = 1;
        request.priority = 2;
        ASSERT_TRUE(rig.mixer.acquireSource(0, request));
        // The state is forced to playing so that the second request finds no idle source and has
        // to weigh the empty buffer.
        rig.al.setState(request.source, AL_PLAYING);
    }
    SourceRequest request;
    // The same priority as the current owner, so the source is given up only if at least 80
    // percent has played. A buffer of 0 bytes has to pass that limit.
    request.priority = 2;
    request.serial = 2;
    EXPECT_TRUE(rig.mixer.acquireSource(0, request));
}

TEST(MixerTest, GroupsOutsideTheFiveAreRefused) {
    AudioRig rig;
    SourceRequest request;
    EXPECT_FALSE(rig.mixer.acquireSource(5, request));
    EXPECT_FALSE(rig.mixer.acquireSource(-1, request));
    EXPECT_FALSE(rig.mixer.unbind_buffer(5, 0));
    // A serial that owns nothing in a valid group is no failure; there is simply nothing to free.
    EXPECT_TRUE(rig.mixer.unbind_buffer(4, 12345));
}

TEST(MixerTest, UnbindBufferFreesEveryRecordOfThatSoundOnly) {
    AudioRig rig;
    ALuint buffer = 0;
    rig.al.genBuffers(1, &buffer);
    rig.al.bufferData(buffer, AL_FORMAT_MONO8, "abcd", 4, 22050);
    std::vector<ALuint> given;
    // All three voices share one buffer, so the records can be told apart by serial alone. Freeing
    // 7 must leave 8 playing although its buffer is the same.
    for (int serial : {7, 8, 7}) {
        SourceRequest request;
        request.buffer = buffer;
        request.serial = serial;
        request.priority = 2;
        ASSERT_TRUE(rig.mixer.acquireSource(3, request));
        rig.al.sourcei(request.source, AL_BUFFER, static_cast<ALint>(buffer));
        rig.al.sourcePlay(request.source);
        given.push_back(request.source);
    }
    rig.al.sourcePause(given[2]);  // a paused voice must be let go as well
    EXPECT_TRUE(rig.mixer.unbind_buffer(3, 7));
    EXPECT_EQ(rig.mixer.records(3)[0].ownerSerial, -1);
    EXPECT_EQ(rig.mixer.records(3)[1].ownerSerial, 8);
    EXPECT_EQ(rig.mixer.records(3)[2].ownerSerial, -1);
    EXPECT_FALSE(rig.al.playing(given[0]));
    EXPECT_TRUE(rig.al.playing(given[1]));
    EXPECT_TRUE(rig.al.sources.at(given[2]).queue.empty());
    // OpenAL rejects a change of buffer on a playing or paused source with an error, so a clean
    // error state shows that the voices were stopped before their buffers were detached.
    EXPECT_EQ(rig.al.peekError(), AL_NO_ERROR);
}

TEST(MixerTest, VolumeStepsGiveGainsFromZeroToOneAndOthersAreIgnored) {
    struct Case {
        int step;
        float expected;  // the gain afterwards (starting from 1.0)
    };
    // The gain is the step divided by 19, the highest of 20 steps: 10 gives 10 / 19, about 0.53.
    // Steps 20 and -1 lie just outside the range and leave the starting 1.0.
    const Case cases[] = {{19, 1.0f}, {0, 0.0f}, {10, 10.0f / 19.0f}, {20, 1.0f}, {-1, 1.0f}};
    for (const Case& c : cases) {
        AudioRig rig;
        rig.mixer.setMasterVolume(c.step);
        rig.mixer.setSoundVolume(c.step);
        rig.mixer.setMusicVolume(c.step);
        EXPECT_FLOAT_EQ(rig.al.listenerGain, c.expected) << c.step;
        EXPECT_FLOAT_EQ(rig.mixer.listenerGain(), c.expected) << c.step;
        EXPECT_FLOAT_EQ(rig.mixer.gains().sound, c.expected) << c.step;
        EXPECT_FLOAT_EQ(rig.mixer.gains().music, c.expected) << c.step;
        // The stream's gain is set again even when the step was ignored.
        ALuint stream = rig.mixer.musicStream()->source();
        EXPECT_FLOAT_EQ(rig.al.sources.at(stream).gainsSet.back(), c.expected) << c.step;
    }
}

TEST(MixerTest, ListenerFollowsTheHeroAndComesBackAfterARestore) {
    AudioRig rig;
    rig.mixer.setListenerPosition(640.0f, 320.0f);
    EXPECT_EQ(rig.al.listenerPosition, (std::vector<ALfloat>{640, 320, 0}));
    rig.al.listenerPosition = {0, 0, 0};
    rig.al.model = 0;
    // An error left by an unchecked call is not blamed on the restore.
    rig.al.leaveError(AL_INVALID_VALUE);
    // OpenAL keeps an error until it is asked for, so the restore has to clear an old one before
    // it checks its own calls.
    EXPECT_NO_THROW(rig.mixer.continue_sfx());
    EXPECT_EQ(rig.al.listenerPosition, (std::vector<ALfloat>{640, 320, 0}));
    EXPECT_EQ(rig.al.model, AL_LINEAR_DISTANCE_CLAMPED);
}

TEST(MixerTest, QuitDeletesEveryPooledSourceOnceAndClosesTheDevice) {
    AudioRig rig(22);
    // The source names are copied before the shutdown, because the mixer's records and stream
    // cannot be asked for them afterwards.
    std::vector<ALuint> pooled;
    for (int group = 0; group < kSourceGroupCount; ++group) {
        for (const SourceRecord& record : rig.mixer.records(group)) pooled.push_back(record.source);
    }
    ALuint stream = rig.mixer.musicStream()->source();
    EXPECT_TRUE(rig.mixer.quitDevice());
    for (ALuint source : pooled) EXPECT_EQ(rig.al.sourceDeletes[source], 1) << source;
    EXPECT_EQ(rig.al.sourceDeletes[stream], 1);
    EXPECT_EQ(rig.al.openDevices, 0);
    EXPECT_EQ(rig.al.liveContexts, 0);
    // Sources can be deleted only while a context is current, so the pool and the stream must go
    // before the context does.
    EXPECT_EQ(rig.al.callsWithoutContext, 0);
    EXPECT_FALSE(rig.mixer.enabled());
    EXPECT_EQ(rig.mixer.musicStream(), nullptr);
    // A second shutdown (the exit-time one) finds nothing left to do.
    EXPECT_TRUE(rig.mixer.quitDevice());
    EXPECT_EQ(rig.al.callsWithoutContext, 0);
}

TEST(MixerTest, AFailingShutdownReportsItsStepAndStillReleasesTheDevice) {
    AudioRig rig;
    rig.al.failNext("deleteSources", AL_INVALID_NAME);
    try {
        rig.mixer.quitDevice();
        FAIL() << "no error raised";
    } catch (const sfxerror::mixerError& failure) {
        EXPECT_STREQ(failure.what(), "clear_sources,, OpenAL invalid ID.");
    }
    // The exception leaves quitDevice only after the context and device are released, so a caller
    // that catches it has nothing left to clean up.
    EXPECT_EQ(rig.al.openDevices, 0);
    EXPECT_EQ(rig.al.liveContexts, 0);
}

TEST(MixerTest, DestroyingTheMixerNeverThrowsEvenWhenShutdownFails) {
    testsupport::FakeOpenAl al;
    testsupport::MemoryAudioFiles files;
    auto mixer = std::make_unique<Mixer>(al, files);
    mixer->initialize(true);
    al.failNext("deleteSources", AL_INVALID_OPERATION);
    // Destructors are noexcept unless declared otherwise, so an error escaping from this shutdown
    // would end the program; it has to be caught inside.
    EXPECT_NO_THROW(mixer.reset());
    EXPECT_EQ(al.openDevices, 0);
    EXPECT_EQ(al.liveContexts, 0);
}

}  // namespace
