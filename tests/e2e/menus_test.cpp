// The real program on the synthetic data kit, through its menus: a key skips the intro, the
// title screen shows, a key leads to the main menu, the focus marker moves past the disabled
// item, the credits scroll and a key ends them, and EXIT GAME ends the program cleanly. What
// the window shows is read from X captures against the kit's own picture colours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "GameRun.h"
#include "mkdata/KitInterface.h"
#include "world/UiArtTable.h"

using ::testing::HasSubstr;

namespace {

// The 800 x 600 window of the "window" argument: the canvas is the window, and the menus'
// 640 x 480 area starts at (80, 60).
constexpr int kOriginX = 80;
constexpr int kOriginY = 60;

// The main menu's rows (from the origin) and the focus marker's place left of them.
constexpr int kRowY[5] = {170, 215, 260, 305, 350};
constexpr int kMarkerX = 160 - 48 - 13;  // the row's x, less the kit marker's width and the gap

using Capture = e2e::WindowCapture;
using e2e::nearColour;

// The colour darkened by a fade: c is k x target for some k from 0.15 to 1.
bool nearFaded(const datakit::Rgb& c, const datakit::Rgb& target) {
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
bool onBlend(const datakit::Rgb& c, const datakit::Rgb& a, const datakit::Rgb& b) {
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

// Milliseconds since construction: the waits count real time, captures and keys included.
class Clock {
  public:
    int ms() const {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start_)
                                    .count());
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::string describe(const datakit::Rgb& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// Window points of a background: off its grid lines and clear of the logos, labels, markers
// and text of the screen it belongs to. The credits background is stretched over the window.
struct Point {
    int x, y;
};
const Point kMenuPoints[] = {{kOriginX + 16, kOriginY + 16},
                             {kOriginX + 600, kOriginY + 100},
                             {kOriginX + 48, kOriginY + 400},
                             {kOriginX + 600, kOriginY + 440}};
const Point kCreditsPoints[] = {{20, 20}, {780, 20}, {20, 580}, {780, 580}};

class MenusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) GTEST_SKIP() << "needs an X display (xvfb-run)";
        std::string failure = e2e::copyKit(dir.path());
        ASSERT_TRUE(failure.empty()) << failure;
    }
    void TearDown() override {
        if (pid > 0 && e2e::running(pid)) {
            if (window) display->close(window);
            e2e::waitExit(pid, 20000);
        }
    }

    void start() {
        pid = e2e::launch(dir.path(), {"window"});
        ASSERT_TRUE(e2e::waitForText(dir.file("log.txt"), "APP: Event loop started.", pid, 30000))
            << errors();
        display = std::make_unique<e2e::XDisplay>();
        window = display->find("Korvanth", 10000);
        ASSERT_NE(window, 0u);
        // Keys go to the window under the pointer.
        run("xdotool mousemove --window " + std::to_string(window) + " 790 590");
    }
    void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
    void key(const std::string& name) { run("xdotool key " + name); }
    std::string errors() const { return testsupport::readFile(dir.file("stderr.txt")); }

    // Whether the window shows picture id's colour at the picture point (x, y) drawn at (left,
    // top).
    bool shows(const Capture& shot, int id, int left, int top, int x, int y) const {
        return nearColour(shot.at(left + x, top + y), datakit::menuPictureColour(id));
    }
    // A background's colour at its points, or darkened evenly there while it fades in.
    template <std::size_t N>
    bool showsBackground(int id, const Point (&points)[N], bool fading = false) const {
        Capture shot(display->get(), window);
        if (!shot.valid()) return false;
        const datakit::Rgb colour = datakit::menuPictureColour(id);
        for (const Point& p : points) {
            datakit::Rgb seen = shot.at(p.x, p.y);
            if (fading ? !nearFaded(seen, colour) : !nearColour(seen, colour)) return false;
        }
        return true;
    }
    // Waits until the background shows fully; false after timeoutMs.
    template <std::size_t N>
    bool waitForBackground(int id, const Point (&points)[N], int timeoutMs) const {
        for (Clock clock; clock.ms() < timeoutMs; e2e::pause(25)) {
            if (showsBackground(id, points)) return true;
        }
        return false;
    }
    // The marker's colour in the left half of its frame, beside main menu row n.
    bool markerAt(int row) const {
        Capture shot(display->get(), window);
        return shot.valid() &&
               shows(shot, uiart::kFocus42, kOriginX + kMarkerX, kOriginY + kRowY[row], 8, 21);
    }
    // The topmost row of the credits box (canvas rows 120 to 520) where a line of text stands
    // over the background, along the middle of the box; 10000 when there is none. The
    // stretched background's grid lines blend into its body colour: neither counts as text.
    int topmostTextRow() const {
        Capture shot(display->get(), window);
        const datakit::Rgb body = datakit::menuPictureColour(uiart::kCredits);
        const datakit::Rgb grid = datakit::menuPatternColour(uiart::kCredits);
        for (int y = 120; y < 520; ++y) {
            for (int x = 330; x < 470; ++x) {
                if (!onBlend(shot.at(x, y), body, grid)) return y;
            }
        }
        return 10000;
    }

    testsupport::TempDir dir{false};
    std::unique_ptr<e2e::XDisplay> display;
    pid_t pid = -1;
    Window window = 0;
};

TEST_F(MenusTest, TitleMainMenuCreditsAndExitGame) {
    start();

    // The intro movies give way to a key once past their first frames; keys stop as soon as
    // the title shows, so that none is taken by the title itself.
    bool title = false;
    int lastKey = -1000;
    for (Clock clock; !title && clock.ms() < 30000;) {
        if (clock.ms() - lastKey >= 400) {
            key("space");
            lastKey = clock.ms();
        }
        e2e::pause(25);
        title = showsBackground(uiart::kTitle, kMenuPoints, true);
    }
    ASSERT_TRUE(title) << "the title screen never showed\n" << errors();
    ASSERT_TRUE(waitForBackground(uiart::kTitle, kMenuPoints, 2000));
    {
        Capture shot(display->get(), window);
        EXPECT_TRUE(shows(shot, uiart::kTitle, kOriginX, kOriginY, 16, 16))
            << describe(shot.at(kOriginX + 16, kOriginY + 16));
        // The spinning logo stands at (50, 210) over the title.
        EXPECT_TRUE(shows(shot, uiart::kLogo, kOriginX + 50, kOriginY + 210, 8, 40));
    }

    e2e::pause(400);  // past the title's input guard
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, 5000))
        << "no main menu after the title";
    e2e::pause(400);
    EXPECT_TRUE(markerAt(0)) << "the marker starts at SINGLE PLAYER";
    EXPECT_FALSE(markerAt(1));

    key("Down");
    e2e::pause(300);
    EXPECT_TRUE(markerAt(2)) << "DOWN skips the disabled MULTI PLAYER";
    EXPECT_FALSE(markerAt(1));
    EXPECT_FALSE(markerAt(0));
    key("Up");
    e2e::pause(300);
    EXPECT_TRUE(markerAt(0)) << "UP skips it back";

    // SINGLE PLAYER opens the hero screen as far as it goes yet: its background, the program
    // running on, and Escape back to the main menu.
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, 5000))
        << "SINGLE PLAYER showed no hero screen\n"
        << errors();
    e2e::pause(400);
    ASSERT_TRUE(e2e::running(pid)) << errors();
    key("Escape");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, 5000))
        << "Escape did not lead back from the hero screen";
    e2e::pause(400);

    key("Down");
    key("Down");
    e2e::pause(300);
    EXPECT_TRUE(markerAt(3));
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kCredits, kCreditsPoints, 5000))
        << "SHOW CREDITS showed no credits";
    e2e::pause(1000);
    int first = topmostTextRow();
    e2e::pause(1500);
    int later = topmostTextRow();
    EXPECT_LT(first, 520) << "no credits line in the box";
    EXPECT_LT(later, first) << "the credits did not scroll up";
    EXPECT_TRUE(showsBackground(uiart::kCredits, kCreditsPoints)) << "still the credits";

    key("space");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, 5000))
        << "a key did not end the credits";
    e2e::pause(400);
    EXPECT_TRUE(markerAt(0)) << "the new main menu starts at its first item";
    key("Up");
    e2e::pause(300);
    EXPECT_TRUE(markerAt(4)) << "UP on the first item goes round to EXIT GAME";
    key("Return");
    EXPECT_EQ(e2e::waitExit(pid, 15000), 0) << errors();
    pid = -1;
    std::string log = testsupport::readFile(dir.file("log.txt"));
    EXPECT_THAT(log, HasSubstr("LOG END AT = "));
}

}  // namespace
