// Input routing by game state: movies only skip, menus take input out of the game, panels
// first and then the player controller in the game, the wheel falling back to the zoom; and
// the conversion of window positions to interface and world positions.
#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "common/EntityId.h"
#include "common/KeyCodes.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The routing tests read the calls log, in which the menu, panels and player spies write what they
// receive, in order of arrival.
class GameContainerInputTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        useSpies();
    }
    // One key press and release, one click and one wheel step: five events that stay the same in
    // each test, so a difference in the log comes from the state and not from the input.
    void sendAll() {
        container->onKeyDown({'k', false, false, false});
        container->onKeyUp({'k', false, false, false});
        container->onMouseDown({1, false, false, false, 10, 20});
        container->onMouseUp({1, false, false, false, 10, 20});
        container->onMouseWheel({3, false, false, false, 0, 0});
    }
};

TEST_F(GameContainerInputTest, RoutingTableByState) {
    startAtTitle();  // a 1024 x 768 window: (10, 20) is (7, 15) on the 800 x 600 canvas
    struct Case {
        std::int32_t state;
        // When set, the panels spy claims what it is given, and the player must then see none of
        // it.
        bool panelsTake;
        std::vector<std::string> expected;
    } cases[] = {
        {GameManager::OutOfGame,
         false,
         {"menu keydown 107", "menu keyup 107", "menu down 1 7,15", "menu up 1 7,15",
          "menu wheel 3 0,0"}},
        {GameManager::Playing,
         false,
         {"panels keydown 107", "player keydown 107", "panels keyup 107", "panels down 1 7,15",
          "player down 1 7,15", "panels up 1 7,15", "panels wheel 3 0,0", "player wheel 3 0,0"}},
        {GameManager::Paused,
         true,
         {"panels keydown 107", "panels keyup 107", "panels down 1 7,15", "panels up 1 7,15",
          "panels wheel 3 0,0"}},
        // Loading: everything is held for the level (below).
        {GameManager::Loading, false, {}},
    };
    for (const Case& c : cases) {
        setState(c.state);
        panels->takes = c.panelsTake;
        calls.clear();
        sendAll();
        EXPECT_EQ(calls, c.expected) << "state " << c.state;
    }
}

// Keys and clicks that come while a level is on its way (its transition, then its loading) are
// held, none lost, and reach the level in their order once it plays; a key held down meanwhile
// is not repeated into it.
TEST_F(GameContainerInputTest, InputWhileALevelIsOnItsWayReachesItOnceItPlays) {
    startAtTitle();
    GameManager& game = GameManager::instance();
    // No menu on screen plus a pending level makes up the transition, so the key sent next must be
    // held although the state is not yet Loading.
    MenuController::instance().showScreen(MenuController::kNone);
    game.pendingLevel = 0;  // the transition: no menu, the level asked for
    calls.clear();
    container->onKeyDown({'a', false, false, false});
    container->armKeyRepeat('a');
    setState(GameManager::Loading);
    sendAll();
    // Moves are neither held nor passed on: the count below is 6, one for 'a' and five from
    // sendAll, with none for this.
    container->onMouseMove({0, false, false, false, 30, 40});
    game.pendingLevel = GameManager::kNoLevel;
    // Twenty frames of 75 ms make 1500 ms, twice the 750 ms after which a held key starts to
    // repeat, so a repeat that was not suppressed would show up in the log or the count.
    for (int frame = 0; frame < 20; ++frame) container->update(75);  // no repeat while held
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(container->heldInputCount(), 6u);

    setState(GameManager::Playing);
    // A single update in the Playing state is enough to hand over all that was held.
    container->update(16);
    std::vector<std::string> input;
    for (const std::string& c : calls) {
        // The same update also logs the tick's own work, which is filtered out to leave only the
        // input.
        if (c.find("update") == std::string::npos && c.find("track") == std::string::npos)
            input.push_back(c);
    }
    EXPECT_THAT(input, ElementsAre("panels keydown 97", "player keydown 97", "panels keydown 107",
                                   "player keydown 107", "panels keyup 107", "panels down 1 7,15",
                                   "player down 1 7,15", "panels up 1 7,15", "panels wheel 3 0,0",
                                   "player wheel 3 0,0"));
    EXPECT_EQ(container->heldInputCount(), 0u);
}

TEST_F(GameContainerInputTest, LockedControllerGetsNoClicksAndKeepsItsHold) {
    startAtTitle();
    setState(GameManager::Playing);
    // The lock affects only the controller: the panels still get both the press and the release.
    controller->inputLocked = true;
    controller->held = true;
    container->onMouseDown({1, false, false, false, 10, 20});
    container->onMouseUp({1, false, false, false, 10, 20});
    EXPECT_THAT(calls, ElementsAre("panels down 1 7,15", "panels up 1 7,15"));
    // A release that comes during the lock does not end the hold. Only the one sent after
    // unlocking does, so a hold can outlive the button that began it.
    EXPECT_TRUE(controller->held);
    controller->inputLocked = false;
    container->onMouseUp({1, false, false, false, 10, 20});
    EXPECT_FALSE(controller->held);
}

TEST_F(GameContainerInputTest, WhileAMoviePlaysPressesOnlySkipIt) {
    start();
    ASSERT_TRUE(container->moviePlaying());
    calls.clear();
    sendAll();
    EXPECT_THAT(calls, IsEmpty());
    // Of the five events only the two presses skip. The releases and the wheel step do nothing, so
    // one tap of a key does not skip twice.
    EXPECT_EQ(factory.movies->skips, 2) << "the key press and the button press";
}

TEST_F(GameContainerInputTest, WheelZoomsOnlyWhenNobodyTakesIt) {
    startAtTitle();
    setState(GameManager::Playing);
    // Button 3 zooms in by one level and button 4 zooms out by one.
    MouseEvent up{3, false, false, false, 0, 0};
    MouseEvent down{4, false, false, false, 0, 0};
    container->onMouseWheel(up);
    container->onMouseWheel(up);
    EXPECT_EQ(container->zoomLevel(), 2);
    container->onMouseWheel(down);
    EXPECT_EQ(container->zoomLevel(), 1);
    // Once the controller takes the wheel, the zoom stays at 1. After that, steps past level 19 or
    // below level 0 leave the level at its end.
    controller->takesWheel = true;
    container->onMouseWheel(up);
    EXPECT_EQ(container->zoomLevel(), 1);
    controller->takesWheel = false;
    container->setZoomLevel(19);
    container->onMouseWheel(up);
    EXPECT_EQ(container->zoomLevel(), 19);
    container->setZoomLevel(0);
    container->onMouseWheel(down);
    EXPECT_EQ(container->zoomLevel(), 0);
}

TEST_F(GameContainerInputTest, MovesGoToPanelsThenToThePlayerWithWorldPositions) {
    start(1280, 720);  // canvas 1066.67 x 600: both scales 0.8333
    // The intro movie plays after start, and while it does input can only skip it, so it has to
    // end before moves are routed.
    container->onMovieFinished();
    setState(GameManager::Playing);
    calls.clear();
    // Both axes scale by 600 / 720: 640 becomes 533.3, cut to 533, and 360 becomes 300.
    container->onMouseMove({0, false, false, false, 640, 360});
    EXPECT_THAT(calls, ElementsAre("panels move 0 533,300", "player move 0 533,300"));
    EXPECT_EQ(factory.cursor->x, 533);
    EXPECT_EQ(container->lastMouseEvent().x, 533);
    EXPECT_EQ(EntityId::instance().pointerY, 300);

    panels->takes = true;
    calls.clear();
    // The player gets an off-world notice in place of the move, while the shared pointer position
    // still follows the mouse to 10.
    container->onMouseMove({0, false, false, false, 12, 24});
    EXPECT_THAT(calls, ElementsAre("panels move 0 10,20", "player off world"))
        << "no name label stays on what the pointer left for the interface";
    EXPECT_EQ(container->lastMouseEvent().x, -1) << "a move taken by a panel leaves no world event";
    EXPECT_EQ(EntityId::instance().pointerX, 10);
}

TEST_F(GameContainerInputTest, WorldPositionFollowsViewShiftAndZoom) {
    startAtTitle();
    setState(GameManager::Playing);
    doubles::Screen& screen = *factory.screen;
    // The press at (512, 384) is always (400, 300) for the panels; only the player's position
    // depends on shift and zoom. Shift 1 adds 200 to x, a quarter of the canvas width, and shift 2
    // takes 200 away.
    struct Case {
        std::int32_t shift;
        std::int32_t zoomLevel;
        std::int32_t x, y;
    } cases[] = {
        {0, 0, 400, 300},
        {1, 0, 600, 300},
        {2, 0, 200, 300},
        // zoom 0.35: x' = trunc(240 x 400 / 800) + 280; y' = trunc(180 x 300 / 600) + 210 - 44
        {0, 19, 400, 256},
    };
    for (const Case& c : cases) {
        screen.shift = c.shift;
        container->setZoomLevel(c.zoomLevel);
        calls.clear();
        container->onMouseDown({1, false, false, false, 512, 384});
        EXPECT_THAT(calls,
                    ElementsAre("panels down 1 400,300",
                                "player down 1 " + std::to_string(c.x) + "," + std::to_string(c.y)))
            << "shift " << c.shift << " zoom " << c.zoomLevel;
    }
}

TEST_F(GameContainerInputTest, NoMovesBeforeInitialisation) {
    // A new container that was never started replaces the fixture's own. Its last event must keep
    // x at 0, which differs from the -1 that a move taken by a panel leaves.
    container = std::make_unique<GameContainer>(window, factory);
    container->onMouseMove({0, false, false, false, 5, 5});
    EXPECT_EQ(container->lastMouseEvent().x, 0);
}

}  // namespace
