// The real program in an 800 x 600 window on the data kit, driven through its menus: starting
// it, keys and clicks, the intro skipped to the title, and the menu pictures told apart in
// captures of the window by the kit's own colours.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameRun.h"
#include "mkdata/KitInterface.h"
#include "world/assets/UiArtTable.h"

namespace e2e {

// The hero's character file and the shared stash the game saves.
const char* const kHeroFile = "Data/player_save/save0.chr";
const char* const kStashFile = "Data/player_save/shared.box";
// A line of its own (an unloading ends with "UNLOADING COMPLETE").
constexpr const char* kLoadingComplete = "\nLOADING COMPLETE";

// How long a menu screen may take to show after the key that asks for it, on a loaded machine.
constexpr int kScreenShowsMs = 15000;
// How long a level may take to load after the step that asks for it, on a loaded machine: a
// wait ends as soon as the load does, so only a run that fails waits this long.
constexpr int kLevelLoadsMs = 60000;

// The window of the "window" argument: the canvas is the window, and the menus' 640 x 480
// area starts at (80, 60).
constexpr int kOriginX = 80;
constexpr int kOriginY = 60;

// The colour darkened by a fade: c is k x target for some k from 0.15 to 1.
inline bool nearFaded(const datakit::Rgb& c, const datakit::Rgb& target) {
    double dot = 0, norm = 0;
    for (int i = 0; i < 3; ++i) {
        dot += double(c[i]) * target[i];
        norm += double(target[i]) * target[i];
    }
    const double k = norm > 0 ? dot / norm : 0;
    if (k < 0.15 || k > 1.1) return false;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(double(c[i]) - k * target[i]) > 12) return false;
    }
    return true;
}

// Whether c is a blend of a and b (as filtering makes of neighbouring texels).
inline bool onBlend(const datakit::Rgb& c, const datakit::Rgb& a, const datakit::Rgb& b) {
    double along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        along += (double(c[i]) - b[i]) * (double(a[i]) - b[i]);
        length += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    }
    const double t = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(double(c[i]) - (b[i] + t * (double(a[i]) - b[i]))) > 12) return false;
    }
    return true;
}

inline std::string describe(const datakit::Rgb& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// Window points of a background: off its grid lines and clear of the logos, labels, markers
// and text of the menu screens.
struct Point {
    int x, y;
};
const Point kMenuPoints[] = {{kOriginX + 16, kOriginY + 16},
                             {kOriginX + 600, kOriginY + 100},
                             {kOriginX + 48, kOriginY + 400},
                             {kOriginX + 600, kOriginY + 440}};

class MenuRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) GTEST_SKIP() << "needs an X display (xvfb-run)";
        std::string failure = copyKit(dir.path());
        ASSERT_TRUE(failure.empty()) << failure;
    }
    void TearDown() override { closeIfRunning(); }

    void closeIfRunning() {
        if (pid > 0 && running(pid)) {
            if (window) display->close(window);
            waitExit(pid, 20000);
        }
        pid = -1;
    }

    void start() {
        pid = launch(dir.path(), arguments, choosesTime);
        ASSERT_TRUE(waitForText(dir.file("log.txt"), "APP: Event loop started.", pid, 30000))
            << errors();
        display = std::make_unique<XDisplay>();
        window = display->find("Korvanth", 10000);
        ASSERT_NE(window, 0u);
        // Keys go to the window under the pointer.
        run("xdotool mousemove --window " + std::to_string(window) + " 790 590");
    }
    void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
    void key(const std::string& name) { run("xdotool key " + name); }
    // A left click at a point of the menus' area (from the origin).
    void click(int x, int y) {
        run("xdotool mousemove --window " + std::to_string(window) + " " +
            std::to_string(kOriginX + x) + " " + std::to_string(kOriginY + y) + " click 1");
    }
    std::string errors() const { return testsupport::readFile(dir.file("stderr.txt")); }
    std::string log() const { return testsupport::readFile(dir.file("log.txt")); }

    // Whether the window shows picture id's colour at the picture point (x, y) drawn at (left,
    // top).
    bool shows(const WindowCapture& shot, int id, int left, int top, int x, int y) const {
        return nearColour(shot.at(left + x, top + y), datakit::menuPictureColour(id));
    }
    // A background's colour at its points, or darkened evenly there while it fades in.
    template <std::size_t N>
    bool showsBackground(int id, const Point (&points)[N], bool fading = false) const {
        WindowCapture shot(display->get(), window);
        if (!shot.valid()) return false;
        const datakit::Rgb colour = datakit::menuPictureColour(id);
        for (const Point& p : points) {
            datakit::Rgb seen = shot.at(p.x, p.y);
            if (fading ? !nearFaded(seen, colour) : !nearColour(seen, colour)) return false;
        }
        return true;
    }
    // How often the log has said that the menu screen ("title", "main menu", "credits", "hero
    // selection") takes input: each time it shows, once its input guard has passed.
    int inputTaken(const std::string& screen) const {
        return countOf(log(), "MENU: the " + screen + " takes input.");
    }
    // Waits until the screen has taken input `count` times in this run: a key pressed from then
    // on is its own. A key pressed before would be dropped.
    bool waitForInput(const std::string& screen, int count = 1) const {
        return waitUntil(
            [&] { return inputTaken(screen) >= count; }, kScreenShowsMs,
            "the " + screen + " to take input (" + std::to_string(count) + " times in the log)");
    }

    // Waits until the background shows fully; false after timeoutMs.
    template <std::size_t N>
    bool waitForBackground(int id, const Point (&points)[N], int timeoutMs) const {
        return waitUntil([&] { return showsBackground(id, points); }, timeoutMs,
                         "menu picture " + std::to_string(id) + " (" +
                             describe(datakit::menuPictureColour(id)) + ")",
                         [&] { return "the points showed " + seenAt(points); });
    }
    // The colours a capture shows at the points now, for a wait that timed out.
    template <std::size_t N>
    std::string seenAt(const Point (&points)[N]) const {
        WindowCapture shot(display->get(), window);
        if (!shot.valid()) return "no capture of the window";
        std::string seen;
        for (const Point& p : points) {
            seen += (seen.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y) +
                    ":" + describe(shot.at(p.x, p.y));
        }
        return seen;
    }

    // Keys skip the intro movies once past their first frames; they stop as soon as the title
    // shows, so that none is taken by the title itself. False when the title never showed.
    bool skipIntroToTitle() {
        return keysUntilFading(uiart::kTitle, 30000, "the title") &&
               waitForBackground(uiart::kTitle, kMenuPoints, kScreenShowsMs);
    }
    // SPACE every 400 ms (the pace of a player's keys) until the background begins to show.
    bool keysUntilFading(int id, int timeoutMs, const std::string& what) {
        return repeatUntil([&] { key("space"); }, 400,
                           [&] { return showsBackground(id, kMenuPoints, true); }, timeoutMs,
                           "keys to lead to " + what,
                           [&] { return "the points showed " + seenAt(kMenuPoints); });
    }

    // Keys skip the intro movies and the title until the main menu shows: SPACE, which the
    // main menu and the hero list ignore, so that a key still on its way when the main menu
    // comes does nothing there. False when the main menu never showed.
    bool skipToMainMenu() {
        return keysUntilFading(uiart::kMainMenu, 60000, "the main menu") &&
               waitForBackground(uiart::kMainMenu, kMenuPoints, kScreenShowsMs);
    }

    // From the start through the title and SINGLE PLAYER to the hero list. Before each key
    // the run waits until the log says the screen takes input.
    void toHeroList() {
        start();
        ASSERT_TRUE(skipToMainMenu()) << "the main menu never showed\n" << errors();
        ASSERT_TRUE(waitForInput("main menu")) << log();
        key("Return");  // SINGLE PLAYER
        ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, kScreenShowsMs)) << errors();
        ASSERT_TRUE(waitForInput("hero selection")) << log();
    }

    // What the hero selection shows that its keys change and nothing else does: the page's
    // titles, the portrait and figures of the hero or class chosen, and the rows of the hero
    // list, the class list and the difficulties that the focus markers stand beside (the
    // markers' frames and the small logo move by themselves, the caret blinks: they are left
    // out).
    std::vector<datakit::Rgb> heroSelectionPage() const {
        WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> points;
        const auto area = [&](int left, int top, int right, int bottom) {
            for (int y = top; y < bottom; y += 3)
                for (int x = left; x < right; x += 3)
                    points.push_back(shot.at(kOriginX + x, kOriginY + y));
        };
        area(200, 165, 440, 195);  // the title
        area(330, 213, 520, 245);  // the heading
        area(30, 211, 94, 275);    // the portrait
        area(150, 320, 200, 450);  // the figures
        // A marker's frames share the picture's colour in their left half; it stands 13 pixels
        // left of its row, which starts 300 from the origin.
        constexpr int kMarkerX = 300 - 13 - 20 + 6;
        for (int y : {257, 283, 285, 309, 310, 335, 360, 361, 387}) {
            const bool marker =
                shows(shot, uiart::kFocus16, kOriginX + kMarkerX, kOriginY + y, 0, 8);
            points.push_back(marker ? datakit::Rgb{255, 255, 255} : datakit::Rgb{0, 0, 0});
        }
        return points;
    }
    // A key on the hero selection, and the wait until the page shows what it changed (a page,
    // a row chosen). A key the screen dropped changes nothing: the wait ends after
    // kScreenShowsMs (noted) and the run goes on to find what was made.
    bool heroSelectionKey(const std::string& name, const std::string& what) {
        const std::vector<datakit::Rgb> before = heroSelectionPage();
        key(name);
        return waitUntil([&] { return pointsApart(before, heroSelectionPage()) > 0; },
                         kScreenShowsMs, name + " to show " + what);
    }

    // On the hero list with NEW HERO selected: a new hero of that name (typed a key every
    // typingMs) and class (its place in the list of classes, the warrior's first) sets out.
    // Each key waits until the page shows the one before; the name's letters and the last
    // Enter reach the name page in the order they were typed.
    void newHero(const std::string& name, int heroClass, int typingMs = 120) {
        heroSelectionKey("Return", "the class page");  // NEW HERO
        for (int i = 0; i < heroClass; ++i) heroSelectionKey("Down", "the next class");
        heroSelectionKey("Return", "the name page");
        run("xdotool type --delay " + std::to_string(typingMs) + " " + name);
        key("Return");
    }
    void newWarrior(const std::string& name) { newHero(name, 0); }

    // The program's command line: "window" gives the fixed 800 x 600 window drawn in one pass;
    // none gives the normal mode, drawn through the world and interface targets.
    std::vector<std::string> arguments{"window"};
    // Whether the program's time follows the run's kChosenTimeFile (see launch).
    bool choosesTime = false;
    testsupport::TempDir dir{false};
    std::unique_ptr<XDisplay> display;
    pid_t pid = -1;
    Window window = 0;
};

}  // namespace e2e
