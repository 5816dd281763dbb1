// The title, main menu and credits screens driven through the game container on its doubles:
// the input guard, the main menu's cursor, items and music, the credits roll, and the mends
// (switches wait for the asking handler; SHOW INTRO without movies leaves the menu visible).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "audio/AudioRig.h"
#include "audio/SoundSet.h"
#include "common/KeyCodes.h"
#include "ui/MenuScreens.h"

namespace {

class MenuScreensTest : public ContainerFixture {
  protected:
    MenuController& menus() { return MenuController::instance(); }
    std::int32_t screenNumber() { return menus().screenNumber(); }
    MenuScreen* screen() { return menus().currentScreen(); }
    MainMenuScreen* mainMenu() { return dynamic_cast<MainMenuScreen*>(screen()); }

    void key(std::int32_t code) { container->onKeyDown({code, false, false, false}); }
    void click(std::int32_t x, std::int32_t y) {
        container->onMouseDown({1, false, false, false, x, y});
    }
    void wheel(std::int32_t code) { container->onMouseWheel({code, false, false, false, 0, 0}); }
    void tick(std::int32_t ms) { container->tick(ms); }

    // A fresh container and fresh managers, for the next case of a table.
    void restart() {
        container.reset();
        singletons::destroyAll();
        GameOptions::instance() = GameOptions{};
        installMenuPictures();
    }

    // An 800 x 600 window, so window and canvas pixels are the same; the intro has ended.
    void startAtTitle() {
        start(800, 600);
        container->onMovieFinished();
        factory.journal.clear();
    }
    // The title screen, past its input guard.
    void atTitle() {
        startAtTitle();
        tick(250);
    }
    // The main menu, past its input guard.
    void atMainMenu() {
        startAtTitle();
        menus().showScreen(MenuController::kMainMenu);
        tick(250);
        ASSERT_NE(mainMenu(), nullptr);
    }
    // Activates the main menu item by keys from the first one and lets leaving run its time.
    void chooseItem(int downs) {
        for (int i = 0; i < downs; ++i) key(keycode::Down);
        key(keycode::Enter);
        tick(250);
    }
};

TEST_F(MenuScreensTest, InputWaitsForTheGuardAndASecondKeyWhileLeavingIsIgnored) {
    struct Case {
        std::int32_t screen;
        std::int32_t key;
        std::int32_t next;
    };
    const Case cases[] = {
        {MenuController::kTitle, 'a', MenuController::kMainMenu},
        {MenuController::kMainMenu, keycode::Enter, MenuController::kHeroSelection},
        {MenuController::kCredits, ' ', MenuController::kMainMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        startAtTitle();
        menus().showScreen(c.screen);
        MenuScreen* opened = screen();
        tick(249);
        key(c.key);
        click(400, 300);
        EXPECT_EQ(opened->inputState(), MenuScreen::kWaiting) << "ignored inside 250 ms";
        tick(1);
        EXPECT_EQ(opened->inputState(), MenuScreen::kTakingInput);
        EXPECT_EQ(opened->inputTimer(), 0);

        factory.screen->tintMode = 0;
        key(c.key);
        EXPECT_EQ(opened->inputState(), MenuScreen::kLeaving);
        EXPECT_EQ(factory.screen->tintMode, 1) << "leaving fades to black";
        tick(200);
        key(c.key);  // ignored: leaving has begun
        tick(49);
        EXPECT_EQ(screenNumber(), c.screen);
        tick(1);
        EXPECT_EQ(screenNumber(), c.next);
        EXPECT_EQ(factory.screen->tintMode, 2) << "the next screen fades in";
        restart();
    }
}

TEST_F(MenuScreensTest, TitleLeavesOnAClickAndItsLogoTurns) {
    atTitle();
    auto* title = dynamic_cast<TitleScreen*>(screen());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->logo().frame(), 1) << "a long tick moves one frame";
    tick(49);
    EXPECT_EQ(title->logo().frame(), 1);
    tick(1);
    EXPECT_EQ(title->logo().frame(), 2);
    click(1, 1);
    tick(250);
    EXPECT_EQ(screenNumber(), MenuController::kMainMenu);
}

TEST_F(MenuScreensTest, MainMenuOpensWithThePointerSoundAndMusic) {
    struct Case {
        bool mixerOn;
        std::int32_t track;
        const char* music;  // the journal line, or null for none
    };
    const Case cases[] = {
        {true, 3, "mixer playMusic 5"}, {true, 5, "mixer playStream"}, {false, 3, nullptr}};
    for (const Case& c : cases) {
        startAtTitle();
        factory.mixerDouble.isEnabled = c.mixerOn;
        factory.mixerDouble.track = c.track;
        SoundSet::globalInstance().setMuted(true);
        container->setCursorShown(false);
        menus().showScreen(MenuController::kMainMenu);
        EXPECT_TRUE(container->cursorShown());
        EXPECT_FALSE(SoundSet::globalInstance().muted());
        int musicCalls = 0;
        for (const std::string& line : factory.journal) {
            if (line.rfind("mixer play", 0) == 0) {
                ++musicCalls;
                EXPECT_EQ(line, c.music);
            }
        }
        EXPECT_EQ(musicCalls, c.music ? 1 : 0) << c.track;
        EXPECT_EQ(mainMenu()->cursorIndex(), 0);
        restart();
    }
}

TEST_F(MenuScreensTest, KeysAndWheelMoveTheCursorPastTheDisabledItemAndWrap) {
    atMainMenu();
    key(keycode::Down);
    EXPECT_EQ(mainMenu()->cursorIndex(), 2) << "MULTI PLAYER is skipped";
    key(keycode::Up);
    EXPECT_EQ(mainMenu()->cursorIndex(), 0);
    key(keycode::Up);
    EXPECT_EQ(mainMenu()->cursorIndex(), 4) << "UP on SINGLE PLAYER lands on EXIT GAME";
    key(keycode::Down);
    EXPECT_EQ(mainMenu()->cursorIndex(), 0);
    wheel(4);
    EXPECT_EQ(mainMenu()->cursorIndex(), 2);
    wheel(3);
    EXPECT_EQ(mainMenu()->cursorIndex(), 0);
    for (std::int32_t other : {std::int32_t{'x'}, keycode::Left, keycode::Right, 27, 32})
        key(other);
    EXPECT_EQ(mainMenu()->cursorIndex(), 0);
    EXPECT_EQ(mainMenu()->inputState(), MenuScreen::kTakingInput);
}

TEST_F(MenuScreensTest, ClicksChooseOnlyEnabledItemsInsideTheirRectangles) {
    // The origin is (80, 60) on the 800 x 600 canvas.
    struct Case {
        std::int32_t x, y;
        std::int32_t chosen;  // -1: nothing happens
    };
    const Case cases[] = {
        {80 + 300, 60 + 230, -1},  // MULTI PLAYER is disabled
        {80 + 160, 60 + 305, 3},   // the top-left corner of SHOW CREDITS
        {80 + 479, 60 + 346, 3},   // its last pixel
        {80 + 480, 60 + 320, -1},  // right of it
        {80 + 159, 60 + 320, -1},  // left of it
        {80 + 300, 60 + 348, -1},  // the gap between SHOW CREDITS and EXIT GAME
        {80 + 300, 60 + 391, 4},   // the last row of EXIT GAME
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        atMainMenu();
        click(c.x, c.y);
        if (c.chosen < 0) {
            EXPECT_EQ(mainMenu()->inputState(), MenuScreen::kTakingInput);
            EXPECT_EQ(mainMenu()->cursorIndex(), 0);
        } else {
            EXPECT_EQ(mainMenu()->cursorIndex(), c.chosen);
            EXPECT_EQ(mainMenu()->inputState(), MenuScreen::kLeaving);
        }
        restart();
    }
}

TEST_F(MenuScreensTest, ItemsLeadToHeroSelectionCreditsAndQuitting) {
    atMainMenu();
    chooseItem(3);  // SINGLE PLAYER, SHOW INTRO, SHOW CREDITS, EXIT GAME: three downs
    EXPECT_TRUE(container->quitRequested());
    EXPECT_FALSE(container->cursorShown()) << "the pointer goes with the menu";

    restart();
    atMainMenu();
    chooseItem(2);
    EXPECT_EQ(screenNumber(), MenuController::kCredits);

    restart();
    atMainMenu();
    chooseItem(0);
    EXPECT_EQ(screenNumber(), MenuController::kHeroSelection);
    // Hero selection shows the pointer and leads back to the main menu on Escape.
    EXPECT_TRUE(container->cursorShown());
    tick(250);
    key(27);
    EXPECT_EQ(screen()->inputState(), MenuScreen::kLeaving);
    tick(250);
    EXPECT_EQ(screenNumber(), MenuController::kMainMenu);
}

TEST_F(MenuScreensTest, ShowIntroPlaysTheIntroAndTheMenuComesBack) {
    atMainMenu();
    factory.movies->queued.clear();
    chooseItem(1);
    EXPECT_TRUE(container->moviePlaying());
    EXPECT_EQ(container->movieSequence(), 2);
    EXPECT_EQ(screenNumber(), MenuController::kNone);
    container->onMovieFinished();
    EXPECT_EQ(screenNumber(), MenuController::kMainMenu);
    EXPECT_EQ(mainMenu()->inputState(), MenuScreen::kWaiting);
}

TEST_F(MenuScreensTest, ShowIntroWithMoviesOffLeavesTheMenuVisibleAndTakingInputAgain) {
    atMainMenu();
    GameOptions::instance().movies = false;
    MainMenuScreen* menu = mainMenu();
    chooseItem(1);
    EXPECT_EQ(mainMenu(), menu) << "the same menu stays";
    EXPECT_FALSE(container->moviePlaying());
    EXPECT_EQ(factory.screen->tintMode, 2) << "faded back in, not left dark";
    EXPECT_TRUE(container->cursorShown());
    EXPECT_EQ(menu->inputState(), MenuScreen::kWaiting);
    tick(250);
    key(keycode::Down);
    EXPECT_EQ(menu->cursorIndex(), 3);
}

TEST_F(MenuScreensTest, ShowIntroWhoseMovieDoesNotOpenRebuildsTheMenuAfterTheHandler) {
    atMainMenu();
    factory.movies->opens = false;
    chooseItem(1);
    // The intro gave up at once and asked for a new main menu from inside the old one's
    // handler; the old one was deleted only after it had returned.
    EXPECT_FALSE(container->moviePlaying());
    EXPECT_EQ(screenNumber(), MenuController::kMainMenu);
    ASSERT_NE(mainMenu(), nullptr);
    EXPECT_EQ(mainMenu()->inputState(), MenuScreen::kWaiting);
}

TEST_F(MenuScreensTest, MovesAndChoicesPlayTheirSoundsUnlessTheSetIsMuted) {
    audiotest::AudioRig rig;
    rig.addSound("sfx\\items\\titlemov.wav");
    rig.addSound("sfx\\items\\titlslct.wav");
    SoundSet sounds(rig.mixer);
    struct Menu : MainMenuScreen {
        explicit Menu(SoundSet& set) : MainMenuScreen(80, 60, MenuController::instance()) {
            sounds_ = &set;
        }
    } menu(sounds);
    menu.onEnter();
    menu.update(250);
    menu.onKeyDown({keycode::Down, false, false, false});
    EXPECT_NE(sounds.itemSlot(65).sound, nullptr);
    EXPECT_EQ(sounds.itemSlot(66).sound, nullptr);
    menu.onKeyDown({keycode::Enter, false, false, false});
    EXPECT_NE(sounds.itemSlot(66).sound, nullptr);

    SoundSet quiet(rig.mixer);
    struct Muted : MainMenuScreen {
        explicit Muted(SoundSet& set) : MainMenuScreen(80, 60, MenuController::instance()) {
            sounds_ = &set;
        }
    } muted(quiet);
    muted.update(250);
    quiet.setMuted(true);
    muted.onKeyDown({keycode::Down, false, false, false});
    EXPECT_EQ(quiet.itemSlot(65).sound, nullptr);
}

TEST(FocusMarkersTest, MarkersStandThirteenPixelsOutsideTheRow) {
    FocusMarkers at = focusMarkers(240, 365, 320, 42);
    EXPECT_EQ(at.leftX, 240 - 42 - 13);
    EXPECT_EQ(at.rightX, 240 + 320 + 13);
    EXPECT_EQ(at.y, 365);
}

TEST_F(MenuScreensTest, CreditsScrollFromTheOriginAndLeaveByThemselvesAtTheEnd) {
    startAtTitle();
    menus().showScreen(MenuController::kCredits);
    auto* credits = dynamic_cast<CreditsScreen*>(screen());
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->scroll().boxY(), 120);
    EXPECT_EQ(credits->scroll().boxX(), 120);
    tick(1000);
    EXPECT_NEAR(credits->scroll().scrollPosition(), 442.0f, 1e-3);

    // Every line leaves the box's top (at 120 + 14) after (460 - 134 + 14 n) / 0.018 ms.
    const auto lines = static_cast<std::int32_t>(credits->scroll().lines().size());
    const std::int32_t endMs = static_cast<std::int32_t>((460 - 134 + 14 * (lines - 1)) / 0.018f);
    std::int32_t elapsed = 1000;
    while (elapsed + 75 < endMs - 100) {
        tick(75);
        elapsed += 75;
    }
    EXPECT_EQ(credits->inputState(), MenuScreen::kTakingInput) << "lines still show";
    for (int i = 0; i < 10 && credits->inputState() == MenuScreen::kTakingInput; ++i) tick(75);
    ASSERT_EQ(credits->inputState(), MenuScreen::kLeaving);
    EXPECT_TRUE(credits->scroll().visibleLines().empty());
    tick(250);
    EXPECT_EQ(screenNumber(), MenuController::kMainMenu);
}

}  // namespace
