// The real program in its normal mode (no argument): the frame drawn through the world and
// interface targets, the interface kept between frames and drawn again only where it changed,
// and the world leaving out what lands wholly under the interface's opaque texels. A new
// warrior in the town: the HUD at the bottom with the help over the town, and the town where
// the help was once ESC closes it; the inventory over the town and, once closed, the town
// again where it stood; the CHAR button darkened under the pointer with its hint over the
// town, and both gone when the pointer leaves. The window is 800 x 600, the mode the game
// picks among those the run's X server offers, so the canvas is shown texel for pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CanvasPoints.h"
#include "TownPoints.h"
#include "TownRun.h"
#include "panels/InventoryPanel.h"

// X's headers define None, a name of the HUD's key actions.
#pragma push_macro("None")
#undef None
#include "ui/HudLayout.h"
#pragma pop_macro("None")

namespace {

using e2e::Clock;
using e2e::nearColour;

// The HUD's top on the 800 x 600 canvas: its frame is 148 rows high at the bottom, and its
// elements are placed from (80, 120).
constexpr int kHudTop = 600 - 148;
constexpr int kHudX = 80, kHudY = 120;
// Where the pointer rests while the run compares pictures: over the town, clear of the
// inventory's place, the CHAR button's hint and the HUD.
constexpr int kRestX = 60, kRestY = 200;
// The points townPointsUnderHelpBox samples: every sixth pixel of the help box's place.
constexpr int kHelpBoxSamples = ((e2e::kHelpBoxWidth + 5) / 6) * ((e2e::kHelpBoxHeight + 5) / 6);
// The share of points (in hundredths) that must agree for a picture to count as shown.
constexpr int kMostPercent = 90;

struct Area {
    int left, top, right, bottom;
};

class NormalModeRunTest : public e2e::TownRun {
  protected:
    NormalModeRunTest() { arguments = {}; }

    // The colours of window points every `step` pixels within an area.
    std::vector<datakit::Rgb> sample(const Area& a, int step) const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = a.top; y < a.bottom; y += step)
            for (int x = a.left; x < a.right; x += step) colours.push_back(shot.at(x, y));
        return colours;
    }
    static int blackOf(const std::vector<datakit::Rgb>& colours) {
        int count = 0;
        for (const datakit::Rgb& c : colours) count += c[0] < 8 && c[1] < 8 && c[2] < 8;
        return count;
    }
    // Points whose colour is not exactly what it was: the town under a panel stands still, and
    // the kit's dark panels lie within nearColour's reach of its dark ground at many points.
    static int changedOf(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        int changed = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) changed += a[i] != b[i];
        return changed;
    }
    static bool most(int count, std::size_t of) { return 100 * count >= kMostPercent * int(of); }

    // Waits until `shows` answers true for what a sample of the area shows; false (noted with
    // what the last sample told) after timeoutMs.
    template <typename Shows>
    bool waitForArea(const Area& area, int step, Shows shows, const std::string& what,
                     int timeoutMs = e2e::kScreenShowsMs) const {
        std::string told;
        return e2e::waitUntil(
            [&] {
                told.clear();
                return shows(sample(area, step), told);
            },
            timeoutMs, what, [&] { return told; });
    }

    // Waits until `shows` answers true for a capture of the window; false (noted with what
    // the last capture told) after timeoutMs.
    template <typename Shows>
    bool waitForShot(Shows shows, const std::string& what,
                     int timeoutMs = e2e::kScreenShowsMs) const {
        std::string told;
        return e2e::waitUntil(
            [&] {
                e2e::WindowCapture shot(display->get(), window);
                told.clear();
                return shot.valid() && shows(shot, told);
            },
            timeoutMs, what, [&] { return told; });
    }

    // A picture of the window for a failed check to name: a PPM left in the temporary folder.
    std::string keepPicture(const std::string& what) const {
        const std::string path =
            "/tmp/korvanth-e2e-normal-mode-" + std::to_string(getpid()) + "-" + what + ".ppm";
        e2e::WindowCapture shot(display->get(), window);
        return shot.savePpm(path) ? "picture: " + path : "(no picture of the window)";
    }
    void pointTo(int x, int y) { pressWindow(x, y, 0); }

    // The inventory panel's place in the right dock, within its frame.
    Area inventoryPlace() const {
        const int left = e2e::dockOriginX(*display, window) + InventoryPanel::kPanelRect.x;
        const int top = 60 + InventoryPanel::kPanelRect.y;
        return {left + 6, top + 6, left + InventoryPanel::kPanelRect.width - 6,
                top + InventoryPanel::kPanelRect.height - 6};
    }
    // The CHAR button, clear of its top row (a hovered button is drawn a row lower).
    static Area characterButton() {
        const Rect& r = hud::element(hud::kCharacterButton).rect;
        return {kHudX + r.x + 2, kHudY + r.y + 2, kHudX + r.x + r.width - 2,
                kHudY + r.y + r.height - 2};
    }
};

// Shows `before` again at most points, the town at as many and black at few more: the world
// put back where a picture of the interface stood.
bool showsAgain(const std::vector<datakit::Rgb>& before, const std::vector<datakit::Rgb>& seen,
                std::string& told) {
    int same = 0, town = 0, townBefore = 0, black = 0, blackBefore = 0;
    auto isBlack = [](const datakit::Rgb& c) { return c[0] < 8 && c[1] < 8 && c[2] < 8; };
    for (std::size_t i = 0; i < before.size() && i < seen.size(); ++i) {
        same += nearColour(before[i], seen[i]);
        town += e2e::showsTown(seen[i]);
        townBefore += e2e::showsTown(before[i]);
        black += isBlack(seen[i]);
        blackBefore += isBlack(before[i]);
    }
    told = std::to_string(same) + " of " + std::to_string(before.size()) + " points as before, " +
           std::to_string(town) + " town (" + std::to_string(townBefore) + " before), " +
           std::to_string(black) + " black (" + std::to_string(blackBefore) + " before)";
    return 100 * same >= kMostPercent * int(before.size()) && town + 2 >= townBefore &&
           black <= blackBefore + 2;
}

int townOf(const std::vector<datakit::Rgb>& colours) {
    int town = 0;
    for (const datakit::Rgb& c : colours) town += e2e::showsTown(c);
    return town;
}

TEST_F(NormalModeRunTest, TheKeptInterfaceAndTheWorldUnderItFollowThePlay) {
    newWarriorIntoTown();
    if (HasFatalFailure()) return;
    // The normal mode picks the 800 x 600 mode among the X server's: the canvas is the
    // window, shown texel for pixel, so the world leaves out what the interface covers.
    const std::string started = log();
    EXPECT_EQ(started.find("APP: 800x600 static resolution mode."), std::string::npos);
    EXPECT_NE(started.find("APP: Creating resolution list."), std::string::npos) << started;
    int width = 0, height = 0;
    display->size(window, width, height);
    ASSERT_EQ(width, 800) << "the window is the canvas only at 800 x 600";
    ASSERT_EQ(height, 600) << "the window is the canvas only at 800 x 600";

    // The HUD at the bottom, its life orb full, and the help over the town above it.
    ASSERT_TRUE(e2e::waitForHudShown(*display, window, e2e::kScreenShowsMs))
        << "the HUD at the bottom; " << keepPicture("hud");
    EXPECT_GT(e2e::lifeOrbRows(*display, window), e2e::kFullLifeRows)
        << "the life orb full; " << keepPicture("orb");
    // Once the level's fade-in is over, the HUD's backdrop shows its very colour: from then on
    // the world may leave out what the help covers.
    ASSERT_TRUE(waitForShot(
        [](const e2e::WindowCapture& shot, std::string& told) {
            const int help = e2e::helpBoxPoints(shot);
            const datakit::Rgb backdrop = shot.at(e2e::kHudBackdropX, e2e::kHudBackdropY);
            const bool fadedIn = backdrop[0] == datakit::kHudBackdropColour[0] &&
                                 backdrop[1] == datakit::kHudBackdropColour[1] &&
                                 backdrop[2] == datakit::kHudBackdropColour[2];
            told = std::to_string(help) + " points of the help box's fill, the HUD's backdrop " +
                   e2e::describe(backdrop);
            return help > 40 && fadedIn;
        },
        "the help over the town, faded in"))
        << keepPicture("help");

    // ESC closes the help: the town shows where it was, and everywhere above the HUD.
    pointTo(kRestX, kRestY);
    key("Escape");
    EXPECT_TRUE(waitForShot(
        [](const e2e::WindowCapture& shot, std::string& told) {
            const int help = e2e::helpBoxPoints(shot);
            const int town = e2e::townPointsUnderHelpBox(shot);
            told = std::to_string(help) + " points of the help box's fill, " +
                   std::to_string(town) + " of its place's " + std::to_string(kHelpBoxSamples) +
                   " show the town";
            return help == 0 && 100 * town >= 85 * kHelpBoxSamples;
        },
        "the town where the help was"))
        << "the help's pixels stay or its place shows no town: the kept interface or the "
           "world's cover was not brought up to date; "
        << keepPicture("help-closed");
    EXPECT_TRUE(waitForShot(
        [](const e2e::WindowCapture& shot, std::string& told) {
            const int all = ((kHudTop - 16) / 16 + 1) * ((800 - 16) / 16 + 1);
            const int town = e2e::townPoints(shot, 8, 8, 792, kHudTop - 8, 16);
            told = std::to_string(town) + " of " + std::to_string(all) +
                   " points above the HUD show the town";
            return 100 * town >= 80 * all;
        },
        "the town above the HUD"))
        << "the world left out where no interface covers it; " << keepPicture("town");

    // I opens the inventory over the town: nearly every point of its place changes.
    const Area place = inventoryPlace();
    const std::vector<datakit::Rgb> town = sample(place, 8);
    EXPECT_GE(100 * townOf(town), 85 * int(town.size()))
        << "the town in the inventory's place before it opens; " << keepPicture("inventory-place");
    key("i");
    std::vector<datakit::Rgb> panel;
    ASSERT_TRUE(waitForArea(
        place, 8,
        [&](const std::vector<datakit::Rgb>& seen, std::string& told) {
            const int changed = changedOf(town, seen);
            told = std::to_string(changed) + " of " + std::to_string(seen.size()) +
                   " points of the inventory's place changed";
            panel = seen;
            return most(changed, seen.size());
        },
        "the inventory over the town"))
        << keepPicture("inventory-open");

    // I closes it: the town shows again where it stood, not the panel's pixels kept in the
    // interface nor the black of world drawing left out under a cover that is gone.
    key("i");
    const bool townBack = waitForArea(
        place, 8,
        [&](const std::vector<datakit::Rgb>& seen, std::string& told) {
            return showsAgain(town, seen, told);
        },
        "the town where the inventory was");
    const std::vector<datakit::Rgb> closed = sample(place, 8);
    EXPECT_TRUE(townBack) << "after the inventory closed its place shows "
                          << e2e::nearPoints(panel, closed) << " of " << closed.size()
                          << " points as the open panel did and "
                          << blackOf(closed)
                          << " black: the kept interface or the world's cover was not brought "
                             "up to date; "
                          << keepPicture("inventory-closed");

    // The pointer on the CHAR button darkens it and shows its hint over the town above the
    // HUD; off it, both go and the town shows there again. The pointer rests at the button's
    // bottom right corner, the cursor drawn from there on down and right.
    const Area button = characterButton();
    const Area hint{kHudX + 30, kHudTop - 10, kHudX + 220, kHudTop - 2};
    const std::vector<datakit::Rgb> plainButton = sample(button, 3);
    const std::vector<datakit::Rgb> townUnderHint = sample(hint, 4);
    EXPECT_GE(100 * townOf(townUnderHint), 85 * int(townUnderHint.size()))
        << "the town above the CHAR button before its hint shows; " << keepPicture("hint-place");
    const Rect& r = hud::element(hud::kCharacterButton).rect;
    pointTo(kHudX + r.x + r.width - 2, kHudY + r.y + r.height - 2);
    EXPECT_TRUE(waitForArea(
        button, 3,
        [&](const std::vector<datakit::Rgb>& seen, std::string& told) {
            int darkened = 0;
            for (std::size_t i = 0; i < plainButton.size() && i < seen.size(); ++i) {
                datakit::Rgb dark = plainButton[i];
                for (auto& c : dark) c = std::uint8_t(c * 3 / 4);
                darkened += nearColour(seen[i], dark) && !nearColour(seen[i], plainButton[i]);
            }
            told = std::to_string(darkened) + " of " + std::to_string(seen.size()) +
                   " points of the CHAR button darkened";
            // The button's dark rim stays as it was.
            return 2 * darkened >= int(seen.size());
        },
        "the CHAR button darkened under the pointer"))
        << keepPicture("button-hovered");
    EXPECT_TRUE(waitForArea(
        hint, 4,
        [&](const std::vector<datakit::Rgb>& seen, std::string& told) {
            const int changed = changedOf(townUnderHint, seen);
            told = std::to_string(changed) + " of " + std::to_string(seen.size()) +
                   " points above the CHAR button changed";
            return most(changed, seen.size());
        },
        "the CHAR button's hint over the town"))
        << keepPicture("hint-shown");

    pointTo(kRestX, kRestY);
    EXPECT_TRUE(waitForArea(
        button, 3,
        [&](const std::vector<datakit::Rgb>& seen, std::string& told) {
            const int same = e2e::nearPoints(plainButton, seen);
            told = std::to_string(same) + " of " + std::to_string(seen.size()) +
                   " points of the CHAR button plain";
            return same == int(seen.size());
        },
        "the CHAR button plain again"))
        << keepPicture("button-left");
    EXPECT_TRUE(waitForArea(
        hint, 4,
        [&](const std::vector<datakit::Rgb>& seen, std::string& told) {
            return showsAgain(townUnderHint, seen, told);
        },
        "the town where the CHAR button's hint was"))
        << "the hint's pixels stay over the town: the kept interface or the world's cover was "
           "not brought up to date; "
        << keepPicture("hint-gone");
}

}  // namespace
