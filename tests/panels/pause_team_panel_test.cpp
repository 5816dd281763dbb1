// The pause, which holds the game through the game container while it is open and lets only P
// through, and the team panel, whose only action is its close button.
#include <gtest/gtest.h>

#include <memory>

#include "panels/GamePanels.h"
#include "panels/PausePanel.h"
#include "panels/TeamPanel.h"
#include "ui/HostDouble.h"
#include "ui/PanelManagerFixture.h"

namespace {

using paneltest::PanelManagerTest;
using paneltest::RecordingPanel;

// The container's own pause also tells the panel manager to route input to the centre only.
struct PausingHost : HostDouble {
    // Lets the double record the state in its own flag first, then mirrors it to the manager. The
    // pointer is null until the fixture links it, hence the check.
    void setPaused(bool on) override {
        HostDouble::setPaused(on);
        if (panels) panels->paused = on;
    }
    // Borrowed from the fixture, which owns the manager.
    PanelManager* panels = nullptr;
};

// Builds an event with button 1 at the given point; the tests reuse it for moves, wheel turns and
// releases, where the position is what matters.
MouseEvent pausePress(std::int32_t x, std::int32_t y) {
    MouseEvent event;
    event.button = 1;
    event.x = x;
    event.y = y;
    return event;
}

class PausePanelTest : public PanelManagerTest {
  protected:
    void SetUp() override {
        PanelManagerTest::SetUp();
        // The manager comes from the base's SetUp, so the link can't be made earlier. It has to
        // exist before the first pause, or the manager would go on routing input as if the game
        // ran.
        host.panels = panels.get();
        panels->setPanel(kPausePanel, makeGamePanel(kPausePanel));
        // A recording panel in the HUD slot: input that slips past the pause shows up in the log.
        add(PanelManager::kHudSlot, "hud", kHudPanel);
    }
    // The manager writes the id through its argument; starting from kNoPanel gives an empty dock a
    // definite value.
    std::int32_t centre() const {
        std::int32_t id = kNoPanel;
        panels->centrePanelId(id);
        return id;
    }

    PausingHost host;
};

TEST_F(PausePanelTest, PPausesTheGameAndPAgainResumesIt) {
    ASSERT_NE(dynamic_cast<PausePanel*>(panels->panel(kPausePanel)), nullptr);
    panels->togglePanel(kPausePanel);
    EXPECT_TRUE(host.paused);
    EXPECT_EQ(centre(), kPausePanel);

    // The first pass closes the pause opened above with 'P'; the second opens it again and closes
    // it with 'p', so both cases of the letter are covered.
    for (int lower : {0, 1}) {
        SCOPED_TRACE(lower);
        if (lower) panels->togglePanel(kPausePanel);
        ASSERT_TRUE(host.paused);
        EXPECT_TRUE(panels->onKeyDown(KeyEvent{lower ? 'p' : 'P'}));
        EXPECT_FALSE(host.paused);
        EXPECT_EQ(centre(), kNoPanel);
    }
}

TEST_F(PausePanelTest, WhilePausedNoClickOrOtherKeyReachesTheGame) {
    panels->togglePanel(kPausePanel);
    // Opening the pause may log calls of its own; clearing here leaves just what the input below
    // causes.
    log.clear();
    // 27 is Escape and 13 is Enter: even the usual closing and confirming keys leave the pause
    // open.
    for (int key : {int('A'), int('T'), int('I'), 27, 13}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(panels->onKeyDown(KeyEvent{key}));
    }
    for (auto [x, y] : {std::pair{400, 300}, {10, 10}, {700, 560}}) {
        EXPECT_FALSE(panels->onMouseDown(pausePress(x, y)));
        EXPECT_FALSE(panels->onMouseWheel(pausePress(x, y)));
    }
    EXPECT_TRUE(log.empty()) << "the HUD got " << testing::PrintToString(log);
    EXPECT_TRUE(host.paused);
    EXPECT_EQ(centre(), kPausePanel);
}

TEST_F(PausePanelTest, PausingReplacesTheGameMenuInTheCentreDock) {
    add(kGameMenuPanel, "menu");
    panels->togglePanel(kGameMenuPanel);
    // Forgets the menu's opening, so the log compared below holds just what pausing did to it.
    log.clear();
    panels->togglePanel(kPausePanel);
    EXPECT_EQ(centre(), kPausePanel);
    EXPECT_EQ(log, (paneltest::CallLog{"menu close"}));
    EXPECT_TRUE(host.paused);
}

class TeamPanelTest : public PanelManagerTest {
  protected:
    void SetUp() override {
        PanelManagerTest::SetUp();
        panels->setPanel(kTeamPanel, makeGamePanel(kTeamPanel));
        // A borrowed view of the panel the manager owns, null if the factory made another type;
        // the first test checks that.
        team = dynamic_cast<TeamPanel*>(panels->panel(kTeamPanel));
        panels->togglePanel(kTeamPanel);
    }
    // The right dock starts a margin and a half in (120 on a canvas of 800), 60 down; the
    // panel's own area starts 320 right of that, its close button at (445, 354).
    static constexpr std::int32_t kDockX = 120;
    static constexpr std::int32_t kDockY = 60;

    TeamPanel* team = nullptr;
};

TEST_F(TeamPanelTest, ItIsTheRightDockedPanelSevenAtTheDocksOrigin) {
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(panels->rightPanelId(), kTeamPanel);
    EXPECT_EQ(team->originX(), kDockX);
    EXPECT_EQ(team->originY(), kDockY);
    // With a margin of 80, one and a half margins give 80 + 40 = 120, the same origin the dock
    // gave.
    EXPECT_EQ(TeamPanel(80).originX(), kDockX) << "the constructor places it the same way";
}

TEST_F(TeamPanelTest, ItTakesPointsInItsAreaOnlyAndNoKeys) {
    struct Case {
        std::int32_t x, y;
        bool taken;
    } cases[] = {
        {kDockX + 320, kDockY, true},         // the area's top left
        {kDockX + 639, kDockY + 351, true},   // its bottom right
        {kDockX + 319, kDockY + 100, false},  // just left of it
        {kDockX + 400, kDockY + 352, false},  // just below it
        {kDockX + 640, kDockY + 100, false},  // just right of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Called directly, the panel expects points relative to its origin, so the dock is
        // subtracted: the first case arrives as (320, 0), the second as (639, 351). Both edges
        // belong to the area, and one step further is outside.
        EXPECT_EQ(team->onMouseDown(pausePress(c.x - kDockX, c.y - kDockY)), c.taken);
        EXPECT_EQ(team->onMouseMove(pausePress(c.x - kDockX, c.y - kDockY)), c.taken);
    }
    EXPECT_FALSE(team->onKeyDown(KeyEvent{'T'}));
    // Even read as a panel point, (520, 160) lies inside the area, so it is the wheel that is
    // refused and not the place.
    EXPECT_FALSE(team->onMouseWheel(pausePress(kDockX + 400, kDockY + 100)));
    EXPECT_FALSE(team->onMouseUp()) << "a release without a press on the close button";
    EXPECT_EQ(panels->rightPanelId(), kTeamPanel);
}

TEST_F(TeamPanelTest, PressingTheCloseButtonAndReleasingClosesItEvenAfterMovingAway) {
    for (bool moveAway : {false, true}) {
        SCOPED_TRACE(moveAway);
        // The first pass ends with the panel closed, so the second has to open it again.
        if (panels->rightPanelId() != kTeamPanel) panels->togglePanel(kTeamPanel);
        EXPECT_FALSE(team->closeButtonHeld()) << "opening clears the press";
        // Through the manager the point is on the canvas: (575, 419), which is (455, 359) in the
        // panel. That is below the area's last row, 351, so the button needs a hit test of its
        // own.
        EXPECT_TRUE(panels->onMouseDown(pausePress(kDockX + 445 + 10, kDockY + 354 + 5)));
        EXPECT_TRUE(team->closeButtonHeld());
        EXPECT_EQ(panels->rightPanelId(), kTeamPanel) << "the press alone keeps it open";
        if (moveAway) panels->onMouseMove(pausePress(10, 10));
        // The release is far from the button in both passes; what closes the panel is the held
        // press, not where the mouse is let go.
        EXPECT_TRUE(panels->onMouseUp(pausePress(10, 10)));
        EXPECT_FALSE(team->closeButtonHeld());
        EXPECT_EQ(panels->rightPanelId(), kNoPanel);
    }
}

TEST_F(TeamPanelTest, OnlyTheCloseCommandPressesTheButton) {
    const std::int32_t other[] = {3, 1};
    EXPECT_FALSE(team->activate(other, 2));
    EXPECT_FALSE(team->closeButtonHeld());
    // Entry 0 is the close command, and it is found although it comes second.
    const std::int32_t withClose[] = {3, 0};
    EXPECT_TRUE(team->activate(withClose, 2));
    EXPECT_TRUE(team->closeButtonHeld());
    // With a count of 1 just the 3 is read. The button is still held from the call before, so the
    // return value is what tells.
    EXPECT_FALSE(team->activate(withClose, 1)) << "only the first count entries count";
}

}  // namespace
