// The game container's frame: the capped logic tick, palette cycling, key repeat, the tick's
// work by game state, and the render passes.
#include <algorithm>

#include "app/ContainerFixture.h"
#include "common/KeyCodes.h"
#include "common/LogicTime.h"

using ::testing::ElementsAre;

namespace {

class GameContainerFrameTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        useSpies();
    }
};

TEST_F(GameContainerFrameTest, LongFrameGivesOneCappedTickAndOnePaletteStep) {
    start();  // the intro movie plays: each tick hands its delta to the movie player
    doubles::Screen& screen = *factory.screen;
    int before = screen.paletteSteps;
    container->update(200);
    EXPECT_THAT(factory.movies->updates, ElementsAre(75));
    EXPECT_EQ(screen.paletteSteps - before, 1);
    // The palette keeps 150 ms: each 16 ms frame cycles once more until it is down to 50.
    std::vector<int> steps;
    for (int frame = 0; frame < 6; ++frame) {
        int was = screen.paletteSteps;
        container->update(16);
        steps.push_back(screen.paletteSteps - was);
    }
    EXPECT_THAT(steps, ElementsAre(1, 1, 1, 1, 0, 0));
    EXPECT_THAT(factory.movies->updates, ElementsAre(75, 16, 16, 16, 16, 16, 16));
    EXPECT_EQ(logictime::delta(), 0) << "the delta is 0 outside the tick";
}

TEST_F(GameContainerFrameTest, PaletteCyclesEvery50MsAtMostOnceAFrame) {
    startAtTitle();
    doubles::Screen& screen = *factory.screen;
    int before = screen.paletteSteps;
    for (int i = 0; i < 10; ++i) container->update(10);  // 100 ms
    EXPECT_EQ(screen.paletteSteps - before, 1) << "50 is not above 50: the second step waits";
    container->update(1);
    EXPECT_EQ(screen.paletteSteps - before, 2);
}

// The repeats are marked as such: the press itself is not (the application's test sends it).
TEST_F(GameContainerFrameTest, HeldKeyRepeatsAfter750OfHoldingThenEvery125WithoutModifiers) {
    startAtTitle();
    KeyEvent press{'a', true, false, false};
    container->onKeyDown(press);
    container->armKeyRepeat(press.key);
    calls.clear();
    // The press's own frame reports time spent before the press, however long: a tap read
    // after a slow frame is not repeated before its release.
    container->update(900);
    container->update(750);
    EXPECT_TRUE(calls.empty() || calls.back() != "menu keydown 97 repeated");
    container->update(1);
    container->update(125);
    container->update(1);
    container->update(60);
    container->disarmKeyRepeat();
    container->update(500);
    std::vector<std::string> repeats;
    for (const auto& c : calls) {
        if (c.rfind("menu keydown", 0) == 0) repeats.push_back(c);
    }
    EXPECT_THAT(repeats, ElementsAre("menu keydown 97 repeated", "menu keydown 97 repeated"));
    EXPECT_FALSE(container->keyHeld());
    EXPECT_EQ(container->repeatDelay(), 750);
}

TEST_F(GameContainerFrameTest, TickWorkFollowsTheGameState) {
    startAtTitle();
    container->update(16);  // the title's first frame, which counts nothing toward its guard
    struct Case {
        std::int32_t state;
        std::vector<std::string> expected;
    } cases[] = {
        {GameManager::OutOfGame, {"menu update 16"}},
        {GameManager::Playing, {"player track", "panels update 16"}},
        {GameManager::Paused, {"panels update 16"}},
        {GameManager::Loading, {}},
    };
    controller->following = true;
    for (const Case& c : cases) {
        setState(c.state);
        calls.clear();
        container->update(16);
        EXPECT_EQ(calls, c.expected) << "state " << c.state;
    }
}

TEST_F(GameContainerFrameTest, TickUpdatesInterfaceSoundsAndTheShownWorld) {
    startAtTitle();
    factory.viewDouble.game = true;
    container->update(16);
    EXPECT_THAT(factory.journal, ::testing::Contains("mixer interfaceSounds"));
    EXPECT_THAT(factory.journal, ::testing::Contains("view advanceWorld"));
}

TEST_F(GameContainerFrameTest, RenderHandsTheScreenTheWorldAndTheInterfaceOfTheGamesFrame) {
    startAtTitle();
    factory.viewDouble.game = true;
    container->setCursorShown(true);
    container->render(60.0f);
    // The screen draws the kept interface first (the double runs it as the screen does).
    EXPECT_THAT(factory.journal, ElementsAre("screen gameFrame world interface", "view render",
                                             "cursor draw", "view drawWorld", "view endFrame"));
}

TEST_F(GameContainerFrameTest, MenusAreStillFramesThatTheScreenMayLeaveUndrawn) {
    startAtTitle();
    container->setCursorShown(true);
    factory.screen->stillDrawn = false;
    EXPECT_FALSE(container->render(60.0f)) << "nothing changed: no swap";
    EXPECT_THAT(factory.journal, ElementsAre("screen stillFrame", "view render", "cursor draw"));
    factory.screen->stillDrawn = true;
    EXPECT_TRUE(container->render(60.0f));

    // What the frame draws over the interface, and the world in play, are drawn every frame;
    // the next menu frame is then drawn whole.
    const int forgotten = factory.screen->stillForgotten;
    setState(GameManager::Playing);
    container->onKeyUp({keycode::Home, false, false, false});
    setState(GameManager::OutOfGame);
    ASSERT_TRUE(container->fpsOverlay());
    factory.journal.clear();
    EXPECT_TRUE(container->render(60.0f));
    EXPECT_THAT(factory.journal, ::testing::Not(::testing::Contains("screen stillFrame")));
    EXPECT_EQ(factory.screen->stillForgotten, forgotten + 1);
    setState(GameManager::Playing);
    container->onKeyUp({keycode::End, false, false, false});
    setState(GameManager::OutOfGame);
    factory.viewDouble.game = true;
    factory.journal.clear();
    EXPECT_TRUE(container->render(60.0f));
    EXPECT_THAT(factory.journal, ::testing::Contains("view drawWorld"));
    EXPECT_THAT(factory.journal, ::testing::Not(::testing::Contains("screen stillFrame")));
}

TEST_F(GameContainerFrameTest, AnUncoveredWindowGetsItsNextMenuFrameWhole) {
    startAtTitle();
    const int forgotten = factory.screen->stillForgotten;
    container->onWindowExposed();
    EXPECT_EQ(factory.screen->stillForgotten, forgotten + 1);
}

TEST_F(GameContainerFrameTest, SinglePassDrawsEverythingBetweenBeginAndEndOfTheWorld) {
    window.fixed = true;
    startAtTitle();
    container->setCursorShown(false);
    factory.viewDouble.game = true;
    const int forgotten = factory.screen->stillForgotten;
    EXPECT_TRUE(container->renderSinglePass(60.0f));
    EXPECT_THAT(factory.journal, ElementsAre("screen beginWorld", "view drawWorld", "view render",
                                             "screen endWorld", "view endFrame"));
    EXPECT_EQ(factory.screen->stillForgotten, forgotten + 1);

    // A still menu in the fixed window is a still frame too: undrawn, and unswapped, when
    // nothing changed.
    factory.viewDouble.game = false;
    factory.screen->stillDrawn = false;
    factory.journal.clear();
    EXPECT_FALSE(container->renderSinglePass(60.0f));
    EXPECT_THAT(factory.journal, ElementsAre("screen stillFrame", "view render"));
}

TEST_F(GameContainerFrameTest, ScreenshotAndFpsOverlayKeysWorkInTheGame) {
    startAtTitle();
    setState(GameManager::Playing);
    container->onKeyUp({keycode::Home, false, false, false});
    container->onKeyDown({keycode::Print, false, false, false});
    EXPECT_TRUE(container->screenshotRequested());
    factory.journal.clear();
    container->render(60.0f);
    EXPECT_THAT(factory.journal, ::testing::Contains("screen screenshot"));
    EXPECT_EQ(factory.journal.back(), "screen text 1 0 4,20 FPS=60");
    EXPECT_FALSE(container->screenshotRequested());
    container->onKeyUp({keycode::End, false, false, false});
    EXPECT_FALSE(container->fpsOverlay());
}

TEST_F(GameContainerFrameTest, PrintPressAndReleaseInTwoFramesTakeOneScreenshot) {
    startAtTitle();
    setState(GameManager::Playing);
    factory.journal.clear();
    container->onKeyDown({keycode::Print, false, false, false});
    container->render(60.0f);
    container->onKeyUp({keycode::Print, false, false, false});
    EXPECT_FALSE(container->screenshotRequested()) << "the release asks for nothing";
    container->render(60.0f);
    EXPECT_EQ(std::count(factory.journal.begin(), factory.journal.end(), "screen screenshot"), 1);
}

}  // namespace
