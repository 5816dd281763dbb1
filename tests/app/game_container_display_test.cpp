// Zoom and gamma levels, pause, the change of resolution, the movie sequences and the music
// on focus changes.
#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "hero/Player.h"
#include "saves/SaveManager.h"
#include "saves/SaveTestHero.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Adds the spies to the common fixture. The base set-up has to come first, and the tests then
// start the game themselves, so the spies are in place before it runs.
class GameContainerDisplayTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        useSpies();
    }
};

TEST_F(GameContainerDisplayTest, EveryZoomLevelReadsBackExactly) {
    startAtTitle();
    for (std::int32_t level = 0; level < GameContainer::kZoomSteps; ++level) {
        container->setZoomLevel(level);
        EXPECT_EQ(container->zoomLevel(), level);
        // Levels 0 to 19 spread evenly over zoom values 0 to 0.35: level 7 gives 7 / 19 x 0.35,
        // about 0.129.
        EXPECT_FLOAT_EQ(factory.screen->zoomValue, float(level) / 19.0f * 0.35f);
    }
    // The loop above ends on level 19, and values outside the range leave it there. The -1 shows
    // that they are ignored and not clamped, since clamping would give 0.
    for (std::int32_t outside : {-1, 20, 100}) {
        container->setZoomLevel(outside);
        EXPECT_EQ(container->zoomLevel(), 19) << outside;
    }
}

TEST_F(GameContainerDisplayTest, GammaLevelsMapOntoTheDisplayGamma) {
    startAtTitle();
    // Gamma is level / 19 x 0.5 + 0.75, so level 10 gives 0.2632 + 0.75 = 1.0132, and the two ends
    // give 0.75 and 1.25.
    EXPECT_NEAR(window.gamma, 1.0131579f, 1e-6) << "level 10 at start";
    container->setGamma(0);
    EXPECT_FLOAT_EQ(window.gamma, 0.75f);
    container->setGamma(19);
    EXPECT_FLOAT_EQ(window.gamma, 1.25f);
    container->setGamma(20);
    container->setGamma(-1);
    EXPECT_EQ(container->gammaLevel(), 19);
    // When the window refuses the gamma, the level still moves to 0 but the value stays at the
    // 1.25 of level 19. Level and value can thus disagree, and callers must not work out one from
    // the other.
    window.acceptsGamma = false;
    container->setGamma(0);
    EXPECT_EQ(container->gammaLevel(), 0);
    EXPECT_FLOAT_EQ(container->gammaValue(), 1.25f) << "refused gamma keeps the channels";
}

TEST_F(GameContainerDisplayTest, PauseOnlyFromPlaying) {
    startAtTitle();
    // Out of the game a pause request changes nothing: neither the state, nor the container's
    // flag, nor the panels.
    container->setPaused(true);
    EXPECT_EQ(GameManager::instance().state, GameManager::OutOfGame);
    EXPECT_FALSE(container->paused());
    EXPECT_FALSE(panels->paused);

    setState(GameManager::Playing);
    container->setPaused(true);
    EXPECT_EQ(GameManager::instance().state, GameManager::Paused);
    // Pausing moves four things together: the game state, the container's flag, the panels' flag
    // and the controller's input lock. Resuming has to undo all of them, or the game would play on
    // with its input locked.
    EXPECT_TRUE(container->paused() && panels->paused && controller->inputLocked);
    container->setPaused(false);
    EXPECT_EQ(GameManager::instance().state, GameManager::Playing);
    EXPECT_FALSE(container->paused() || panels->paused || controller->inputLocked);
}

TEST_F(GameContainerDisplayTest, ResolutionChangeRebuildsTargetsKeepsZoomAndCentresTheCamera) {
    startAtTitle();
    container->setZoomLevel(7);
    Player::instance().placeAt({10, 4});  // pixel (-192, 240)
    // Emptied here so that the refused calls can be shown to touch nothing and the accepted one is
    // compared with its complete list of steps.
    factory.journal.clear();
    // Mode 0 in a window is what already runs, and 2 and -1 are not accepted as modes. All three
    // return false before any target is touched.
    EXPECT_FALSE(container->applyResolution(0, false)) << "nothing changes";
    EXPECT_FALSE(container->applyResolution(2, false));
    EXPECT_FALSE(container->applyResolution(-1, true));
    EXPECT_TRUE(factory.journal.empty());

    ASSERT_TRUE(container->applyResolution(1, true));
    EXPECT_THAT(window.changes, ElementsAre("800x600 full"));
    // The match is exact and ordered: the old targets go before the new ones are built at 800x600,
    // and the view is fitted only once its offsets are set.
    EXPECT_THAT(factory.journal,
                ElementsAre("screen deleteTargets", "screen rebuildTargets 800x600",
                            "view offsets 800x600 800x600", "view fitToScreen"));
    EXPECT_EQ(container->zoomLevel(), 7);
    // The camera puts the hero in the middle of the new size: x is -192 - 800 / 2 = -592, and y is
    // 240 - 600 / 2 + 64 = 4.
    EXPECT_EQ(factory.viewDouble.cameraX, -192 - 400);
    EXPECT_EQ(factory.viewDouble.cameraY, 240 - 300 + 64);
    EXPECT_THAT(calls, Contains("panels layout"));
    EXPECT_TRUE(container->fullScreen());
    EXPECT_EQ(container->displayModeIndex(), 1);
}

TEST_F(GameContainerDisplayTest, MovieSequenceTable) {
    startAtTitle();
    // Each row gives a sequence, its movies in playing order and the menu screen number that must
    // show once the sequence ends.
    struct Case {
        std::int32_t sequence;
        std::vector<std::pair<std::int32_t, bool>> movies;
        std::int32_t screenAfter;
    } cases[] = {
        {1, {{0, false}, {1, false}}, 1},
        {2, {{1, false}}, 2},
        {3, {{2, false}}, 0},
        {4, {{3, false}}, 0},
        {5, {{6, false}, {8, false}, {9, true}}, 3},
        {6, {{7, false}, {8, false}, {9, true}}, 3},
        {7, {{5, false}, {8, false}, {9, true}}, 3},
    };
    for (const Case& c : cases) {
        doubles::Movies& movies = *factory.movies;
        // With no movie able to open, the sequence ends at once, which lets the follow-up screen
        // be checked without playing anything.
        movies.opens = false;  // keep the queue as it was filled
        container->playMovieSequence(c.sequence);
        // The failed start ends the sequence: its follow-up screen shows.
        EXPECT_EQ(MenuController::instance().screenNumber(), c.screenAfter) << c.sequence;
        movies.opens = true;
        // Anything the failed start left in the queue is dropped, so the next check sees only what
        // the second start puts there.
        movies.queued.clear();
        container->playMovieSequence(c.sequence);
        EXPECT_TRUE(container->moviePlaying());
        EXPECT_EQ(container->movieSequence(), c.sequence);
        std::vector<std::pair<std::int32_t, bool>> rest(movies.queued.begin(), movies.queued.end());
        // The first movie has left the queue to be played, so only the later ones are compared:
        // sequence 5 leaves 8 and 9, and sequence 2 leaves nothing.
        std::vector<std::pair<std::int32_t, bool>> expectedRest(c.movies.begin() + 1,
                                                                c.movies.end());
        EXPECT_EQ(rest, expectedRest) << c.sequence;
        container->onMovieFinished();
    }
}

TEST_F(GameContainerDisplayTest, UnknownSequenceAndMoviesOffPlayNothing) {
    startAtTitle();
    container->playMovieSequence(8);
    EXPECT_FALSE(container->moviePlaying());
    EXPECT_EQ(container->movieSequence(), 0);

    container->options().movies = false;
    // With movies off, sequence 2 does not bring up its follow-up screen 2 either; the menu is on
    // screen 1. Sequence 6 is treated differently and still goes on to screen 3.
    container->playMovieSequence(2);
    EXPECT_FALSE(container->moviePlaying());
    EXPECT_EQ(MenuController::instance().screenNumber(), 1);
    // The ending still reaches the credits.
    container->playMovieSequence(6);
    EXPECT_FALSE(container->moviePlaying());
    EXPECT_EQ(MenuController::instance().screenNumber(), 3);
}

TEST_F(GameContainerDisplayTest, MoviePausesTheGameAndItsMusicUntilItEnds) {
    startAtTitle();
    factory.mixerDouble.playMusic(5);
    setState(GameManager::Playing);
    factory.journal.clear();
    // Sequence 3 has a single movie and follow-up screen 0, so one finish ends it and must bring
    // back both the playing state and the music, with no menu on top.
    container->playMovieSequence(3);
    EXPECT_EQ(GameManager::instance().state, GameManager::Paused);
    EXPECT_FALSE(factory.mixerDouble.playing);
    EXPECT_THAT(factory.journal, Contains("view movieView"));
    container->onMovieFinished();
    EXPECT_EQ(GameManager::instance().state, GameManager::Playing);
    EXPECT_TRUE(factory.mixerDouble.playing);
    EXPECT_EQ(MenuController::instance().currentScreen(), nullptr) << "back to the game";
}

TEST_F(GameContainerDisplayTest, FocusFadesTheMusicOutAndBackIn) {
    startAtTitle();
    doubles::Mixer& mixer = factory.mixerDouble;
    mixer.playMusic(5);
    factory.journal.clear();
    container->onFocusLost();
    EXPECT_THAT(factory.journal, ElementsAre("mixer fadeOut 0.1"));
    // The end of the fade is set by hand: faded out and no longer playing. Regaining focus from
    // that state must restart the stream before it fades the music in.
    mixer.fadedOut = true;
    mixer.playing = false;
    factory.journal.clear();
    container->onFocusRegained();
    EXPECT_THAT(factory.journal,
                ElementsAre("mixer continueSfx", "mixer playStream", "mixer fadeIn"));

    mixer.fading = true;
    factory.journal.clear();
    container->onFocusLost();
    EXPECT_TRUE(factory.journal.empty()) << "a running fade is left alone";
}

TEST_F(GameContainerDisplayTest, BlackTintAlsoBlackensTheFadeColour) {
    startAtTitle();
    container->setTintMode(3);
    EXPECT_EQ(factory.screen->tintMode, 3);
    EXPECT_TRUE(factory.screen->fadeBlack);
}

TEST_F(GameContainerDisplayTest, ResetDisplayAndVolumeRestoresDefaults) {
    startAtTitle();
    // Gamma and zoom are first moved off their defaults, so 10 and 0 can only come from the reset.
    container->setGamma(2);
    container->setZoomLevel(9);
    factory.journal.clear();
    container->resetDisplayAndVolume();
    EXPECT_EQ(container->gammaLevel(), 10);
    EXPECT_EQ(container->zoomLevel(), 0);
    EXPECT_THAT(factory.journal, Contains("mixer resetVolumes"));
}

// A hero's options go to and come from the live display and mixer, not only the options record.
TEST_F(GameContainerDisplayTest, HeroOptionsTravelThroughTheDisplayAndTheMixer) {
    startAtTitle();
    doubles::Mixer& mixer = factory.mixerDouble;
    ASSERT_TRUE(mixer.isEnabled);
    // The three steps differ, so a save or load that mixed up the channels would show.
    mixer.setVolume(VolumeChannel::Master, 12);
    mixer.setVolume(VolumeChannel::Music, 5);
    mixer.setVolume(VolumeChannel::Sound, 19);
    container->setGamma(3);
    container->setZoomLevel(7);
    savetest::TestHero hero;
    SaveManager manager;
    ASSERT_TRUE(manager.claimSlot(0));
    ASSERT_TRUE(manager.saveCharacter(hero, false));

    // Everything saved is overwritten with other values before loading, so the checks below pass
    // only if the load sets the mixer, gamma and zoom itself.
    mixer.setVolume(VolumeChannel::Master, 0);
    mixer.setVolume(VolumeChannel::Music, 0);
    mixer.setVolume(VolumeChannel::Sound, 0);
    container->setGamma(15);
    container->setZoomLevel(0);
    ASSERT_TRUE(manager.loadCharacter(hero, true));
    EXPECT_EQ(mixer.volumeStep(VolumeChannel::Master), 12);
    EXPECT_EQ(mixer.volumeStep(VolumeChannel::Music), 5);
    EXPECT_EQ(mixer.volumeStep(VolumeChannel::Sound), 19);
    EXPECT_EQ(container->gammaLevel(), 3);
    EXPECT_FLOAT_EQ(window.gamma, 3.0f / 19.0f * 0.5f + 0.75f);
    EXPECT_EQ(container->zoomLevel(), 7);
    EXPECT_FLOAT_EQ(factory.screen->zoomValue, 7.0f / 19.0f * 0.35f);

    // The mixer is off only while saving. It is on again for the load, and as the steps were 12
    // and 19 just before, the zeros must come from the saved hero.
    mixer.isEnabled = false;  // no sound device: the volumes are saved as 0
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    mixer.isEnabled = true;
    ASSERT_TRUE(manager.loadCharacter(hero, true));
    EXPECT_EQ(mixer.volumeStep(VolumeChannel::Master), 0);
    EXPECT_EQ(mixer.volumeStep(VolumeChannel::Sound), 0);
}

}  // namespace
