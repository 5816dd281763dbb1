// The application on a fake SDL layer: start-up and its fallbacks, the loop and clean-up, the
// fatal-error table and its teardown, input translation, and the change of window mode.
#include "app/Application.h"

#include <deque>
#include <stdexcept>

#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "common/Errors.h"
#include "common/HeldModifiers.h"
#include "hero/PlayerController.h"
#include "platform/VideoSystem.h"
#include "ui/HeroSelectScreen.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A scripted video layer that opens no window. Some members set what the application meets
// (refusals, query answers, the clock), others keep what it did. Since the state is plain members,
// assigning a new FakeVideo{} resets it in place between the cases of a test.
class FakeVideo : public VideoSystem {
  public:
    bool init() override { return starts; }
    void setCaption(const std::string& text) override { caption = text; }
    void desktopSize(std::int32_t& w, std::int32_t& h) override {
        w = 1024;
        h = 768;
    }
    ModeAnswer listFullScreenModes() override { return modes; }
    void setBufferAttributes() override {}
    bool setIcon(const std::string&) override { return false; }
    void setContextAttributes(bool ms) override { multisample = ms; }
    bool setVideoMode(std::int32_t w, std::int32_t h, std::int32_t bpp, bool full) override {
        std::string mode = std::to_string(w) + "x" + std::to_string(h) + (full ? " full" : "") +
                           (multisample ? " ms" : "");
        // Noted before the decision, so refused tries stay in the list as well, while opened
        // changes on success alone.
        attempts.push_back(mode);
        // Each refusal applies on its own. refuseSize compares width and height without the
        // suffixes, so "1024x768" is turned down in full screen, in a window, and with or without
        // multisampling.
        bool ok = !(multisample && refuseMultisample) && !(full && refuseFullScreen) &&
                  !refuseAll && !(refuseSize == std::to_string(w) + "x" + std::to_string(h));
        if (ok) opened = mode;
        return ok;
    }
    bool queryWindow() override {
        // Scripted answers are used up in order, and after them each query succeeds. A test
        // therefore lists answers just up to the failure it wants.
        if (queryAnswers.empty()) return true;
        bool answer = queryAnswers.front();
        queryAnswers.pop_front();
        return answer;
    }
    void showCursor(bool shown) override { cursorShown = shown; }
    void enableUnicode() override {}
    // Reading the clock is what moves it, apart from slow swaps. With a tickStep of 4, two
    // readings in a row return 4 and 8, so timing is the same on each run.
    std::uint32_t ticks() override { return now += tickStep; }
    // Keeps the requested wait without sleeping or moving the clock, so the frame limiter can be
    // checked at full speed.
    void delay(std::uint32_t ms) override { delays.push_back(ms); }
    void swapBuffers() override {
        now += slowSwapMs;  // a frame slow to show
        ++swaps;
    }
    bool pollEvent(SDL_Event& event) override {
        // Holds back the quit event until enough frames were swapped. It is then sent once, and
        // later polls return false, so a loop that drains events comes to an end.
        if (swaps < framesBeforeQuit) return false;
        if (quitSent) return false;
        event = SDL_Event{};
        event.type = SDL_QUIT;
        quitSent = true;
        return true;
    }
    bool setGamma(float r, float, float) override {
        // One channel is enough for the tests, which check for 1.0. The member starts at 0.0, so
        // that value proves a call was made.
        gamma = r;
        return true;
    }
    void quit() override { quitCalled = true; }
    SDLMod modifierState() override { return held; }

    bool starts = true;
    // The list holds the two sizes the tests ask for, 1024x768 and 800x600. Replacing it with a
    // default ModeAnswer makes the start fail for want of full-screen modes.
    ModeAnswer modes = [] {
        ModeAnswer xvfb;
        xvfb.kind = ModeAnswer::List;
        xvfb.sizes = {{1024, 768}, {864, 486}, {800, 600}, {720, 480}, {640, 480}};
        return xvfb;
    }();
    bool multisample = false;
    bool refuseMultisample = false;
    bool refuseFullScreen = false;
    bool refuseAll = false;
    std::string refuseSize;
    std::vector<std::string> attempts;
    std::string opened;
    // Empty by default, which makes queries succeed.
    std::deque<bool> queryAnswers;
    std::string caption;
    bool cursorShown = true;
    std::uint32_t now = 0;
    std::uint32_t tickStep = 1;
    std::uint32_t slowSwapMs = 0;
    std::vector<std::uint32_t> delays;
    int swaps = 0;
    int framesBeforeQuit = 3;
    bool quitSent = false;
    float gamma = 0.0f;
    bool quitCalled = false;
    SDLMod held = KMOD_NONE;
};

// Settings as if read from a saved configuration: load reports success each time and hands out the
// values given at construction.
class FixedSettings : public SettingsReader {
  public:
    explicit FixedSettings(startup::SavedSettings s) : saved(s) {}
    bool load(startup::SavedSettings& out) override {
        out = saved;
        return true;
    }
    startup::SavedSettings saved;
};

class ApplicationTest : public ContainerFixture {
  protected:
    // The application works on the fixture's own video object, so a test may change its answers
    // after this call, as the held-click test does. Without a reader the pointer passed on is
    // null, and the start uses its defaults.
    std::unique_ptr<Application> make(SettingsReader* settings = nullptr) {
        return std::make_unique<Application>(video, factory, settings);
    }
    FakeVideo video;
};

TEST_F(ApplicationTest, RunsTheLoopUntilQuitAndCleansUp) {
    auto app = make();
    EXPECT_EQ(app->run(0), 0);
    EXPECT_EQ(video.caption, "Korvanth");
    EXPECT_EQ(video.opened, "800x600 ms");
    EXPECT_GE(video.swaps, 3);
    EXPECT_TRUE(video.cursorShown);
    EXPECT_TRUE(video.quitCalled);
    // This matcher ignores order and additional lines. The exact order is checked below, for the
    // start-up part.
    EXPECT_THAT(logLines("APP: "),
                ::testing::IsSupersetOf({"APP: Event loop started.", "APP: Event loop finished.",
                                         "APP: Clean started.", "APP: Clean finished."}));
    std::vector<std::string> start = logLines("APP: ");
    // Keeps the first ten lines, so later log lines can change freely. With fewer than ten lines
    // the list is padded with empty strings, and the comparison fails as it should.
    start.resize(10);
    EXPECT_THAT(
        start,
        ElementsAre("APP: Initializing application.", "APP: Initializing SDL.",
                    "APP: Creating Game Object.", "APP: GameContainer creation start.",
                    "APP: GameContainer creation finished.", "APP: Creating resolution list.",
                    "APP: Reading settings from config file.",
                    "APP: Setting window data to Game Object.", "APP: Window icon not found.",
                    "APP: SDL setting inital video mode."));
    EXPECT_EQ(logLines("APP: Clean").back(), "APP: Clean finished.");
}

TEST_F(ApplicationTest, FatalErrorsShowTheirBoxExitWithTheirCodeAndRestoreTheDisplay) {
    // Lambdas without captures convert to plain function pointers, which lets one table hold
    // throws of different exception types. The last case shows that an exception of another type
    // loses its own text: "anything" becomes "Unknown Error" with code 1.
    struct Case {
        void (*thrower)();
        const char* box;
        int code;
    } cases[] = {
        {[] { throw error::zarvekError("container broke"); },
         "Gamecontainer error: container broke", 2},
        {[] { throw gfxerror::gfxError("Screen init"); }, "Graphics error: Screen init", 3},
        {[] { throw fileerror::fileError("no file"); }, "File error: no file", 4},
        {[] { throw sfxerror::mixerError("Create Sound,"); }, "Sfx error: Create Sound,", 5},
        {[] { throw std::runtime_error("anything"); }, "Error: Unknown Error", 1},
    };
    for (const Case& c : cases) {
        // Also clears quitCalled, gamma and the cursor flag, so a value left by the previous case
        // cannot satisfy the checks.
        video = FakeVideo{};
        // Puts the quit event far away, so the run has to end through the exception and not by the
        // normal quit after three frames.
        video.framesBeforeQuit = 1000;
        factory.screenThrows = c.thrower;
        auto app = make();
        ::testing::internal::CaptureStderr();
        int code = app->run(0);
        // The text of the error box is read from standard error, so the capture has to surround
        // the run. This call also ends the capture, which the next case needs before it starts its
        // own.
        std::string box = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.box;
        EXPECT_THAT(box, HasSubstr(c.box));
        EXPECT_EQ(video.gamma, 1.0f) << "gamma restored after " << c.box;
        EXPECT_TRUE(video.quitCalled) << c.box;
        EXPECT_TRUE(video.cursorShown) << c.box;
        EXPECT_EQ(app->container(), nullptr) << "the container is finalized";
        EXPECT_THAT(logLines("APP: "), Contains(std::string("APP: ") + c.box));
    }
}

TEST_F(ApplicationTest, MissingBaseArchiveShowsTheGamecontainerBox) {
    // The missing archive is reported with code 2 and the same box title as the first case of the
    // table above.
    factory.missing = {"zarvdat.mpq"};
    auto app = make();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app->run(0), 2);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                HasSubstr("Gamecontainer error: File not found error.\nProgram requires "
                          "\"zarvdat.mpq\" to run."));
    EXPECT_TRUE(video.quitCalled);
}

TEST_F(ApplicationTest, FailedStartReturnsMinusOneWithItsLogLine) {
    struct Case {
        void (*setUp)(FakeVideo&);
        const char* line;
    } cases[] = {
        {[](FakeVideo& v) { v.starts = false; }, "APP: Initializing of SDL failed."},
        {[](FakeVideo& v) { v.modes = ModeAnswer{}; },
         "APP: SDL reports no full-screen video modes."},
        {[](FakeVideo& v) { v.refuseAll = true; }, "APP: SDL setting inital video mode failed."},
    };
    for (const Case& c : cases) {
        video = FakeVideo{};
        c.setUp(video);
        auto app = make();
        // A start that fails without an exception returns -1, apart from the codes 1 to 5 of the
        // fatal errors. The quit check below holds even where init itself was refused.
        EXPECT_EQ(app->run(0), -1) << c.line;
        EXPECT_THAT(logLines("APP: "), Contains(c.line));
        EXPECT_TRUE(video.quitCalled) << c.line;
    }
}

TEST_F(ApplicationTest, WindowFallsBackToWhatTheDisplayAccepts) {
    video.refuseMultisample = true;
    video.refuseFullScreen = true;
    FixedSettings settings({1024, 768, 50, true, true});
    auto app = make(&settings);
    ASSERT_TRUE(app->initialize());
    // Each retry gives up one property and keeps the size: first multisampling, then full screen.
    // The third try meets neither refusal and succeeds.
    EXPECT_THAT(video.attempts, ElementsAre("1024x768 full ms", "1024x768 full", "1024x768"));
    EXPECT_FALSE(app->container()->fullScreen());
    EXPECT_EQ(app->container()->displayModeIndex(), 0);
    // The saved frame rate has to survive the fallbacks, which concern the window alone.
    EXPECT_EQ(app->container()->framesPerSecond(), 50);
    EXPECT_THAT(logLines("APP: "),
                ::testing::IsSupersetOf(
                    {"APP: 8x multisampling refused, opening the window without it.",
                     "APP: Full-screen mode 1024x768 refused, opening a window of that size."}));
}

TEST_F(ApplicationTest, RefusedSizeFallsBackToAn800x600Window) {
    // Rejects this size in each form, so dropping multisampling or full screen cannot help and the
    // size itself has to change.
    video.refuseSize = "1024x768";
    FixedSettings settings({1024, 768, 60, true, false});
    auto app = make(&settings);
    ASSERT_TRUE(app->initialize());
    EXPECT_EQ(video.opened, "800x600");
    const auto& modes = app->container()->displayModes();
    // Read through the container's index, which proves that the selected entry was moved along
    // with the window and does not still point at the refused mode.
    EXPECT_EQ(modes[app->container()->displayModeIndex()], (DisplayMode{800, 600, 32, false}));
    EXPECT_THAT(logLines("APP: Mode"),
                ElementsAre("APP: Mode 1024x768 refused, opening a window of 800x600."));
}

TEST_F(ApplicationTest, RefusedFixedWindowFallsBackToADesktopSizedWindow) {
    // The usual fallback size is the one refused here, so the window takes the 1024x768 that
    // desktopSize reports.
    video.refuseSize = "800x600";
    auto app = make();
    EXPECT_EQ(app->run(startup::kFixedWindowOption), 0);
    EXPECT_EQ(video.opened, "1024x768");
    EXPECT_THAT(logLines("APP: Mode"),
                ElementsAre("APP: Mode 800x600 refused, opening a window of 1024x768."));
    // The screen has to be created at the size that was opened, not the one first asked for.
    EXPECT_THAT(factory.journal, Contains("screen created 1024x768 without targets"));
}

TEST_F(ApplicationTest, FixedWindowOptionOpens800x600) {
    auto app = make();
    app->run(startup::kFixedWindowOption);
    EXPECT_EQ(video.attempts.front(), "800x600 ms");
    EXPECT_THAT(logLines("APP: 800"), ElementsAre("APP: 800x600 static resolution mode."));
    EXPECT_THAT(factory.journal, Contains("screen created 800x600 without targets"));
}

TEST_F(ApplicationTest, SavedModeOpensFullScreenAndSavedFrameRateSetsTheLimiter) {
    FixedSettings settings({1024, 768, 30, true, true});
    video.tickStep = 4;  // each frame: start at t, after the swap t + 4
    auto app = make(&settings);
    EXPECT_EQ(app->run(0), 0);
    EXPECT_EQ(video.attempts.front(), "1024x768 full ms");
    ASSERT_FALSE(video.delays.empty());
    // Integer division gives 1000 / 30 = 33 ms per frame. The frame used 4 ms, one clock step, so
    // the expected wait is 29 ms.
    EXPECT_EQ(video.delays.front(), 1000u / 30u - 4u);
}

TEST_F(ApplicationTest, KeysAndButtonsReachTheContainerWithTheirModifiers) {
    useSpies();
    auto app = make();
    ASSERT_TRUE(app->initialize());
    GameContainer& container = *app->container();
    // Ends the intro so that input goes to the title screen. Clearing the list afterwards drops
    // what the start recorded.
    container.onMovieFinished();
    calls.clear();

    // A modifier key changes the container's state and is not passed on as a key, nor does it
    // count as held for repeating.
    app->onKeyDown(SDLK_LSHIFT, KMOD_LSHIFT, 0);
    EXPECT_TRUE(container.shift);
    EXPECT_TRUE(calls.empty()) << "a lone shift sends no key event";
    EXPECT_FALSE(container.keyHeld());

    // The typed character decides the key where there is one: 'A' arrives as 65. F3 brings no
    // character and arrives as 130.
    app->onKeyDown(SDLK_a, SDLMod(KMOD_LSHIFT | KMOD_RCTRL), 'A');
    app->onKeyDown(SDLK_F3, KMOD_NONE, 0);
    EXPECT_TRUE(container.keyHeld());
    // The released key is b although F3 was pressed last, so the repeat does not depend on which
    // key goes up.
    app->onKeyUp(SDLK_b, KMOD_NONE, 'b');
    EXPECT_FALSE(container.keyHeld()) << "any release ends the repeat";
    // The list below expects a single wheel entry from these two calls, at position 0,0.
    app->onMouseWheel(true, false);
    app->onMouseWheel(false, false);
    // Mouse events use the shift state kept since the shift key went down. F3 came with KMOD_NONE
    // and no shift, yet this click still carries it until the release below.
    app->onRightButtonDown(100, 200);
    app->onKeyUp(SDLK_LSHIFT, KMOD_NONE, 0);
    EXPECT_FALSE(container.shift);
    app->onMiddleButtonUp(100, 200);
    EXPECT_THAT(calls,
                ElementsAre("menu keydown 65 shift ctrl", "menu keydown 130", "menu keyup 98",
                            "menu wheel 3 0,0", "menu down 3 100,200 shift", "menu up 2 100,200"));
}

// A held click repeats with the modifiers the keyboard holds at that moment: the application
// answers the controller from the video layer's keyboard state once SDL has started.
TEST_F(ApplicationTest, AHeldClickReadsTheKeyboardsModifiersFromTheVideoLayer) {
    auto app = make();
    ASSERT_TRUE(app->initialize());
    ASSERT_EQ(HeldModifierQuery::installed(), app.get());
    PlayerController& controller = PlayerController::instance();
    // Starts from cleared flags, so a true value below can only come from asking the keyboard.
    controller.shift = false;
    controller.ctrl = false;
    // One left and one right key, so both sides are covered between the two modifiers.
    video.held = SDLMod(KMOD_LSHIFT | KMOD_RCTRL);
    controller.repeatAtCursor();
    EXPECT_TRUE(controller.shift);
    EXPECT_TRUE(controller.ctrl);
    // With alt alone held, the next repeat has to clear shift and ctrl, not merely set what is
    // held.
    video.held = KMOD_LALT;
    controller.repeatAtCursor();
    EXPECT_FALSE(controller.shift);
    EXPECT_FALSE(controller.ctrl);
    EXPECT_TRUE(HeldModifierQuery::installed()->heldModifiers().alt);
    // The installed query is the application itself, so a pointer left behind would lead a later
    // held click to a destroyed object.
    app.reset();
    EXPECT_EQ(HeldModifierQuery::installed(), nullptr) << "gone with the application";
}

// A key pressed once the hero list's input guard has passed reaches the list, however slow the
// frames before it: the guard counts their real time, not the logic time a frame is cut to. A
// key that may have come within the guard's 250 ms (before a frame's update counted them) is
// still ignored by that rule.
TEST_F(ApplicationTest, AKeyAfterASlowFrameReachesTheHeroList) {
    auto app = make();
    ASSERT_TRUE(app->initialize());
    app->container()->onMovieFinished();
    MenuController& menus = MenuController::instance();
    menus.showScreen(MenuController::kHeroSelection);
    // The cast gives null if another kind of screen is up, and the assertion then stops the test
    // before the pointer is used.
    auto* list = dynamic_cast<HeroSelectScreen*>(menus.currentScreen());
    ASSERT_NE(list, nullptr);
    // The fake's pollEvent delivers nothing but quit, so this key event is built by hand and given
    // to the application directly.
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    enter.key.keysym.unicode = 13;

    app->frame();  // the list's first frame, a quick one
    app->onEvent(enter);
    EXPECT_EQ(list->page(), HeroSelectScreen::kHeroList) << "ENTER within the input guard";

    // The delay is added inside swapBuffers, after this frame's update has run, so the guard
    // cannot have counted it yet.
    video.slowSwapMs = 400;
    app->frame();  // a frame that takes 400 ms to show
    app->onEvent(enter);
    EXPECT_EQ(list->page(), HeroSelectScreen::kHeroList) << "ENTER may have come at its start";

    // Makes the next frame quick again, so the time that opens the guard is the 400 ms of the
    // frame before.
    video.slowSwapMs = 0;
    app->frame();  // the next frame counts the 400 ms
    app->onEvent(enter);
    EXPECT_EQ(list->page(), HeroSelectScreen::kClassPage)
        << "ENTER on NEW HERO, 400 ms after the list showed";
}

TEST_F(ApplicationTest, WindowModeChangeFailuresEndWithTheirTexts) {
    struct Case {
        // Each list steers one stage: the query before the change fails, the query passes but the
        // mode is refused, or the mode is set and the query after it fails.
        std::deque<bool> queries;
        bool refuse;
        const char* text;
    } cases[] = {
        {{false}, false, "Change window mode error. Failed to query window information."},
        {{true}, true, "Change window mode error. Failed to set new wideo mode."},
        {{true, false},
         false,
         "Change window mode error. Error occured while changing wideo mode."},
    };
    for (const Case& c : cases) {
        video = FakeVideo{};
        auto app = make();
        ASSERT_TRUE(app->initialize());
        // Set after initialize, so that the start-up neither uses up these answers nor fails on
        // the refusal.
        video.queryAnswers = c.queries;
        video.refuseAll = c.refuse;
        try {
            app->changeWindowMode(true, 800, 600, 32);
            // Reached when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const error::zarvekError& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
    // With default answers the same call succeeds. The mode opened still has multisampling,
    // carried over from the start.
    video = FakeVideo{};
    auto app = make();
    ASSERT_TRUE(app->initialize());
    EXPECT_TRUE(app->changeWindowMode(true, 800, 600, 32));
    EXPECT_EQ(video.opened, "800x600 full ms");
}

}  // namespace
