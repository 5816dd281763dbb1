// The real program on the synthetic data kit, through its menus: a key skips the intro, the
// title screen shows, a key leads to the main menu, the focus marker moves past the disabled
// item, the credits scroll and a key ends them, and EXIT GAME ends the program cleanly. What
// the window shows is read from X captures against the kit's own picture colours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuRun.h"

using ::testing::HasSubstr;

namespace {

using e2e::kMenuPoints;
using e2e::kOriginX;
using e2e::kOriginY;
using e2e::Point;
using Capture = e2e::WindowCapture;

// The main menu's rows (from the origin) and the focus marker's place left of them.
constexpr int kRowY[5] = {170, 215, 260, 305, 350};
constexpr int kMarkerX = 160 - 48 - 13;  // the row's x, less the kit marker's width and the gap

// The credits background is stretched over the window.
const Point kCreditsPoints[] = {{20, 20}, {780, 20}, {20, 580}, {780, 580}};

class MenusTest : public e2e::MenuRun {
  protected:
    // The marker's colour in the left half of its frame, beside main menu row n.
    bool markerAt(int row) const {
        Capture shot(display->get(), window);
        return shot.valid() &&
               shows(shot, uiart::kFocus42, kOriginX + kMarkerX, kOriginY + kRowY[row], 8, 21);
    }
    // Waits until the marker shows beside row n.
    bool markerShown(int row) const {
        return e2e::waitUntil([&] { return markerAt(row); }, e2e::kScreenShowsMs,
                              "the marker beside main menu row " + std::to_string(row));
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
                if (!e2e::onBlend(shot.at(x, y), body, grid)) return y;
            }
        }
        return 10000;
    }
};

TEST_F(MenusTest, TitleMainMenuCreditsAndExitGame) {
    start();

    ASSERT_TRUE(skipIntroToTitle()) << "the title screen never showed\n" << errors();
    {
        Capture shot(display->get(), window);
        EXPECT_TRUE(shows(shot, uiart::kTitle, kOriginX, kOriginY, 16, 16))
            << e2e::describe(shot.at(kOriginX + 16, kOriginY + 16));
        // The spinning logo stands at (50, 210) over the title.
        EXPECT_TRUE(shows(shot, uiart::kLogo, kOriginX + 50, kOriginY + 210, 8, 40));
    }

    ASSERT_TRUE(waitForInput("title")) << log();
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs))
        << "no main menu after the title";
    EXPECT_TRUE(markerShown(0)) << "the marker starts at SINGLE PLAYER";
    EXPECT_FALSE(markerAt(1));
    ASSERT_TRUE(waitForInput("main menu", 1)) << log();

    key("Down");
    EXPECT_TRUE(markerShown(2)) << "DOWN skips the disabled MULTI PLAYER";
    EXPECT_FALSE(markerAt(1));
    EXPECT_FALSE(markerAt(0));
    key("Up");
    EXPECT_TRUE(markerShown(0)) << "UP skips it back";

    // SINGLE PLAYER opens the hero selection; Escape on its list leads back to the main menu.
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs))
        << "SINGLE PLAYER showed no hero screen\n"
        << errors();
    ASSERT_TRUE(waitForInput("hero selection", 1)) << log();
    ASSERT_TRUE(e2e::running(pid)) << errors();
    key("Escape");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs))
        << "Escape did not lead back from the hero screen";
    ASSERT_TRUE(waitForInput("main menu", 2)) << log();

    key("Down");
    key("Down");
    EXPECT_TRUE(markerShown(3));
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kCredits, kCreditsPoints, e2e::kScreenShowsMs))
        << "SHOW CREDITS showed no credits";
    int first = 10000;
    EXPECT_TRUE(e2e::waitUntil([&] { return (first = topmostTextRow()) < 520; },
                               e2e::kScreenShowsMs, "a credits line in the box"))
        << "no credits line in the box";
    int later = first;
    EXPECT_TRUE(e2e::waitUntil([&] { return (later = topmostTextRow()) < first; },
                               e2e::kScreenShowsMs, "the credits to scroll up"))
        << "the credits did not scroll up: " << first << " -> " << later;
    EXPECT_TRUE(showsBackground(uiart::kCredits, kCreditsPoints)) << "still the credits";

    // The credits scroll from their first frame, before their input guard lets a key through.
    ASSERT_TRUE(waitForInput("credits", 1)) << log();
    key("space");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs))
        << "a key did not end the credits";
    EXPECT_TRUE(markerShown(0)) << "the new main menu starts at its first item";
    ASSERT_TRUE(waitForInput("main menu", 3)) << log();
    key("Up");
    EXPECT_TRUE(markerShown(4)) << "UP on the first item goes round to EXIT GAME";
    key("Return");
    EXPECT_EQ(e2e::waitExit(pid, 15000), 0) << errors();
    pid = -1;
    std::string log = testsupport::readFile(dir.file("log.txt"));
    EXPECT_THAT(log, HasSubstr("LOG END AT = "));
}

}  // namespace
