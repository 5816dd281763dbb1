// The real program on the data kit: P pauses a new warrior's game (the window stays as it is
// for two seconds and other keys do nothing) and P again lets it go on; the game settings
// panel's combat info switch, turned off with G and Enter, is saved with the hero and still off
// after leaving, starting again and leaving again.
#include <gtest/gtest.h>

#include <vector>

#include "CarryRun.h"
#include "Waits.h"
#include "common/SaveLayout.h"
#include "panels/PausePanel.h"

namespace {

class PauseOptionsRunTest : public e2e::CarryRun {
  protected:
    // A grid of samples over the whole window.
    std::vector<datakit::Rgb> windowSamples() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = 4; y < 600; y += 16)
            for (int x = 4; x < 800; x += 16) colours.push_back(shot.at(px(x), px(y)));
        return colours;
    }
    // The window's points within the pause's shaded band under its words, on the 800 x 600
    // canvas (the centre dock's origin is the interface margin, 80, and 60 down).
    std::vector<datakit::Rgb> pauseBand() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        const int middle = 80 + PausePanel::kCentreX;
        for (int y = 60 + PausePanel::kPausedY - 4; y < 60 + PausePanel::kContinueY + 8; y += 4)
            for (int x = middle - 100; x < middle + 100; x += 4)
                colours.push_back(shot.at(px(x), px(y)));
        return colours;
    }
    // The combat info byte of the saved options (after the five levels and screen shake).
    int savedCombatInfo() const {
        const std::vector<std::uint8_t> options =
            sections(savelayout::kOptionsSection, savelayout::kOptionsSection);
        return options.size() > 21 ? options[21] : -1;
    }
};

TEST_F(PauseOptionsRunTest, PPausesAndResumesAndASwitchedOptionIsKeptAcrossARestart) {
    newWarriorIntoTown();
    if (HasFatalFailure()) return;
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForMenuShown(false, 10000)) << "the town shows";
    const std::vector<datakit::Rgb> closed = mainHandColours();

    const std::vector<datakit::Rgb> unpaused = pauseBand();
    ASSERT_TRUE(pressFor("p", panelLine(kPausePanel, true))) << log();
    // Drawn once the band under its words is shaded; from then on every frame is the same.
    ASSERT_TRUE(waitForChange([this] { return pauseBand(); }, unpaused, int(unpaused.size()) / 3,
                              "the pause's shaded band"));
    // The pause shades a band under its words, so the inventory's place is compared with
    // itself as the pause shows it, once the window stands still.
    std::vector<datakit::Rgb> paused;
    ASSERT_TRUE(e2e::waitForStill([this] { return windowSamples(); }, paused, e2e::kScreenShowsMs,
                                  "the paused window"));
    const std::vector<datakit::Rgb> pausedHand = mainHandColours();
    key("i");  // taken by nobody while paused
    const int all = int(paused.size()), hand = int(pausedHand.size());
    int sameWindow = all, sameHand = hand;
    // Two seconds over which nothing may move.
    e2e::holdsFor(2000, [&] {
        sameWindow = sameColours(paused, windowSamples());
        sameHand = sameColours(pausedHand, mainHandColours());
        return sameWindow == all && sameHand == hand;
    });
    EXPECT_EQ(sameWindow, all) << "the window stays the same";
    EXPECT_EQ(sameHand, hand) << "the inventory did not open";

    // P goes on; the I before it was taken by nobody, the one after it opens the inventory.
    ASSERT_TRUE(pressFor("p", panelLine(kPausePanel, false))) << log();
    EXPECT_EQ(e2e::countOf(log(), panelLine(kInventoryPanel, true)), 0) << log();
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    EXPECT_TRUE(
        e2e::waitUntil([&] { return sameColours(closed, mainHandColours()) < int(closed.size()); },
                       e2e::kScreenShowsMs, "the inventory panel after the pause"))
        << "the game goes on: I opens the inventory";
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();

    ASSERT_TRUE(pressFor("g", panelLine(kGameOptionsPanel, true))) << log();
    key("Return");  // COMBAT INFO TEXT: OFF
    ASSERT_TRUE(pressFor("g", panelLine(kGameOptionsPanel, false))) << log();
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(savedCombatInfo(), 0);

    loadHeroIntoTown();
    if (HasFatalFailure()) return;
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(savedCombatInfo(), 0) << "loaded off and saved off again";
}

}  // namespace
