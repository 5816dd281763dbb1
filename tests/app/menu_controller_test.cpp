// Switching the out-of-game screens: which screen is built, where, and what is reset.
#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "common/KeyCodes.h"
#include "ui/MenuScreens.h"

namespace {

using MenuControllerTest = ContainerFixture;

TEST_F(MenuControllerTest, ScreenNumbersBuildTheirScreensCentredOnTheCanvas) {
    start(1280, 720);
    container->onMovieFinished();
    MenuController& menus = MenuController::instance();
    ASSERT_NE(dynamic_cast<TitleScreen*>(menus.currentScreen()), nullptr);
    // Half of what a 640 wide screen leaves of the 1066 wide canvas: 426 >> 1 = 213.
    EXPECT_EQ(menus.currentScreen()->originX(), (1066 - 640) >> 1);
    EXPECT_EQ(menus.currentScreen()->originY(), 60);
    menus.showScreen(2);
    EXPECT_NE(dynamic_cast<MainMenuScreen*>(menus.currentScreen()), nullptr);
    menus.showScreen(3);
    EXPECT_NE(dynamic_cast<CreditsScreen*>(menus.currentScreen()), nullptr);
    menus.showScreen(4);
    EXPECT_NE(dynamic_cast<HeroSelectScreen*>(menus.currentScreen()), nullptr);
    EXPECT_EQ(factory.screen->tintMode, 2) << "every switch fades in";
}

TEST_F(MenuControllerTest, ScreenZeroLeavesNoScreenAndResetsNothing) {
    useSpies();
    startAtTitle();
    // 4 differs from the 10 that a display reset leaves, so finding 4 again after the switch shows
    // that none took place. The cursor is shown first so that the switch has something to hide.
    container->setGamma(4);
    container->setCursorShown(true);
    MenuController::instance().showScreen(0);
    EXPECT_EQ(MenuController::instance().currentScreen(), nullptr);
    EXPECT_EQ(container->gammaLevel(), 4);
    EXPECT_FALSE(container->cursorShown());
}

TEST_F(MenuControllerTest, UnknownNumberIsStoredResetsDisplayAndBuildsNothing) {
    useSpies();
    startAtTitle();
    container->setGamma(4);
    container->setZoomLevel(5);
    MenuController::instance().showScreen(7);
    // The number reads 7 while there is no current screen, so a number other than zero does not
    // prove that a screen exists.
    EXPECT_EQ(MenuController::instance().screenNumber(), 7);
    EXPECT_EQ(MenuController::instance().currentScreen(), nullptr);
    EXPECT_EQ(container->gammaLevel(), 10);
    EXPECT_EQ(container->zoomLevel(), 0);
    EXPECT_THAT(factory.journal, ::testing::Contains("mixer resetVolumes"));
}

TEST_F(MenuControllerTest, ScreensMoveOnByThemselves) {
    startAtTitle();
    MenuController& menus = MenuController::instance();
    // Each screen takes input after 250 ms and moves on 250 ms after the key.
    auto keyAndWait = [&](std::int32_t key) {
        container->tick(250);
        container->onKeyDown({key, false, false, false});
        container->tick(250);
    };
    keyAndWait(' ');
    EXPECT_EQ(menus.screenNumber(), 2);
    EXPECT_THAT(factory.journal, ::testing::Contains("mixer playMusic 5"));

    // Down only moves the selection, so the second wait inside keyAndWait passes without leaving
    // the menu, and the two keys after it need no further guard wait. Key 13 then picks the entry,
    // and 250 ms later number 3 is current.
    keyAndWait(keycode::Down);  // over the disabled entry to "SHOW INTRO", then "SHOW CREDITS"
    container->onKeyDown({keycode::Down, false, false, false});
    container->onKeyDown({13, false, false, false});
    container->tick(250);
    EXPECT_EQ(menus.screenNumber(), 3);
    container->tick(250);
    container->onMouseDown({1, false, false, false, 1, 1});
    container->tick(250);
    EXPECT_EQ(menus.screenNumber(), 2);
    // Emptied so that a playStream entry found below can only come from the call that follows, not
    // from an earlier switch.
    factory.journal.clear();
    menus.showScreen(2);
    EXPECT_THAT(factory.journal, ::testing::Contains("mixer playStream"))
        << "track 5 already current: the stream only plays on";

    container->tick(250);
    container->onKeyDown({keycode::Up, false, false, false});  // from the first to the last
    container->onKeyDown({13, false, false, false});
    container->tick(250);
    EXPECT_TRUE(container->quitRequested());
}

// A screen made during a slow frame does not count that frame toward its input guard: a key
// pressed before the player could see it, and read at the next frame, is not taken by it.
TEST_F(MenuControllerTest, AScreenCountsItsInputGuardFromTheFrameAfterItWasMade) {
    startAtTitle();
    container->update(16);
    MenuController& menus = MenuController::instance();
    menus.showScreen(MenuController::kMainMenu);  // made at the end of a frame...
    MenuScreen* menu = menus.currentScreen();
    // Had these 400 ms counted, the guard of 250 would be over and the key below would be taken.
    // As they do not, the 249 + 1 ms of the next two updates are what ends it.
    container->update(400);  // ...that took 400 ms
    container->onKeyDown({13, false, false, false});
    EXPECT_EQ(menu->inputState(), MenuScreen::kWaiting) << "the 400 ms were not the menu's";
    container->update(249);
    EXPECT_EQ(menu->inputState(), MenuScreen::kWaiting);
    container->update(1);
    // No frame follows this key, so the menu is still the current screen and the pointer to it can
    // still be read.
    container->onKeyDown({13, false, false, false});
    EXPECT_EQ(menu->inputState(), MenuScreen::kLeaving) << "250 ms after it was made";
}

}  // namespace

namespace {

// A screen that switches to another from inside its own handler and then still reads itself.
class SwitchingScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;
    void onEnter() override {}
    void onActivate() override {}
    void onMouseDown(const MouseEvent&) override {}
    void onMouseWheel(const MouseEvent&) override {}
    void onKeyDown(const KeyEvent&) override {
        // During dispatch this switch is put off until the handler returns. Were it carried out at
        // once, this object would be replaced here and the two statements below would touch a
        // screen that is gone.
        MenuController::instance().showScreen(MenuController::kCredits);
        switchedYet = MenuController::instance().screenNumber() == MenuController::kCredits;
        seen = originX();
    }
    void render(RenderContext*) override {}
    std::int32_t seen = -1;
    // Starts true so that false can only mean the handler ran and found the old number still in
    // place.
    bool switchedYet = true;
};

// Swaps in the switching screen for the main menu number alone; every other number, the credits
// included, gets the screen the base class builds.
class SwitchingMenus : public MenuController {
  protected:
    std::unique_ptr<MenuScreen> buildScreen(std::int32_t number, std::int32_t x,
                                            std::int32_t y) override {
        if (number == kMainMenu) return std::make_unique<SwitchingScreen>(x, y, *this);
        return MenuController::buildScreen(number, x, y);
    }
};

TEST_F(MenuControllerTest, ScreenSwitchingFromItsOwnHandlerWaitsUntilTheHandlerReturns) {
    // Installed before the title starts, so that the instance() calls below reach this controller
    // and its buildScreen.
    singletons::Holder<MenuController>::install(new SwitchingMenus);
    startAtTitle();
    MenuController::instance().showScreen(MenuController::kMainMenu);
    auto* screen = dynamic_cast<SwitchingScreen*>(MenuController::instance().currentScreen());
    ASSERT_NE(screen, nullptr);
    bool switchedInside = true;
    MenuController::instance().dispatch([&](MenuScreen& s) {
        s.onKeyDown({'x', false, false, false});
        // Copied out while the screen still exists: by the time dispatch returns, the credits have
        // taken its place.
        switchedInside = static_cast<SwitchingScreen&>(s).switchedYet;
    });
    EXPECT_FALSE(switchedInside) << "the screen was still current while its handler ran";
    EXPECT_EQ(MenuController::instance().screenNumber(), MenuController::kCredits);
    EXPECT_NE(dynamic_cast<CreditsScreen*>(MenuController::instance().currentScreen()), nullptr);
}

}  // namespace
