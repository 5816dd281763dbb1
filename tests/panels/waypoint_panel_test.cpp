// The waypoint panel: the other waypoint levels in its slots, only found ones to be chosen,
// and a chosen one fading out, asking the game for the level a second later and closing the
// panels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hero/Player.h"
#include "panels/GamePanels.h"
#include "panels/WaypointPanel.h"
#include "ports/GameExit.h"
#include "ports/GameInPlay.h"
#include "saves/ProgressTable.h"
#include "ui/HostDouble.h"
#include "ui/PanelDoubles.h"

namespace {

// Drives a real waypoint panel through mouse presses, with test doubles standing in for the game
// around it. The game double installs itself as both ports while it lives and records what is
// requested of it, so no level is loaded and no exit happens. The fixture opens the panel on a
// chosen level, and the tests compare the recorded requests, the tint changes and the panel left
// open. The hero is a shared instance, so found waypoints are reset around each test.
struct TravelGame : GameInPlay, GameExit {
    TravelGame() {
        GameInPlay::install(this);
        GameExit::install(this);
    }
    ~TravelGame() override {
        GameInPlay::install(nullptr);
        GameExit::install(nullptr);
    }
    ProgressTable& progress() override { return table; }
    std::int32_t gameDifficulty() const override { return 0; }
    std::int32_t currentMonsterPower() const override { return 0; }
    void setMonsterPower(std::int32_t) override {}
    std::int32_t levelInPlayNumber() const override { return here; }
    void requestLevel(std::int32_t level, std::int32_t arrival, std::int32_t extra,
                      std::int32_t move, std::uint32_t seed) override {
        // The seed is unsigned, and a braced list of signed values refuses it without the cast.
        requests.push_back({level, arrival, extra, move, std::int32_t(seed)});
    }
    void requestExit(std::int32_t action, std::int32_t delayMs) override {
        exits.push_back({action, delayMs});
    }

    ProgressTable table;
    // A level number, not a position in the waypoint list: level 4 is waypoint 2.
    std::int32_t here = 0;
    std::vector<std::vector<std::int32_t>> requests;
    std::vector<std::vector<std::int32_t>> exits;
};

// Keeps each tint mode in order, so comparing with a one-element list also proves that the tint
// was set just once.
struct TintHost : HostDouble {
    void setTintMode(int mode) override { tints.push_back(mode); }
    std::vector<int> tints;
};

MouseEvent waypointPress(std::int32_t x, std::int32_t y) {
    MouseEvent event;
    event.button = kLeftButton;
    event.x = x;
    event.y = y;
    return event;
}

class WaypointPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Player::instance() outlives the fixture, so waypoints found in one test would otherwise
        // still be found in the next.
        hero.waypoints = WaypointList{};
        panels.setPanel(kWaypointPanel, makeGamePanel(kWaypointPanel));
        panel = dynamic_cast<WaypointPanel*>(panels.panel(kWaypointPanel));
    }
    void TearDown() override { hero.waypoints = WaypointList{}; }
    void openOn(std::int32_t level) {
        game.here = level;
        // A toggle on an open panel would close it. Closing it first makes the second toggle an
        // opening, with the new level already set.
        if (panels.leftPanelId() == kWaypointPanel) panels.togglePanel(kWaypointPanel);
        panels.togglePanel(kWaypointPanel);
    }

    Player& hero = Player::instance();
    // Declared before the panels, so the ports and the host are destroyed after them.
    TravelGame game;
    TintHost host;
    paneltest::Panels panels;
    WaypointPanel* panel = nullptr;
};

TEST_F(WaypointPanelTest, TheSlotsListTheOtherWaypointLevels) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->id(), kWaypointPanel);
    struct Case {
        std::int32_t here;
        std::vector<std::int32_t> shown;
    } cases[] = {
        {4, {0, 1, 3, 4, 5, 6, 7, 8}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {16, {0, 1, 2, 3, 4, 5, 6, 7}},
        {5, {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // not a waypoint level: all nine, eight shown
    };
    for (const Case& c : cases) {
        openOn(c.here);
        EXPECT_EQ(panels.leftPanelId(), kWaypointPanel);
        EXPECT_EQ(panel->destinations(), c.shown) << "on level " << c.here;
    }
    const Rect r = WaypointPanel::slotRect(7);
    EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}), std::vector<int>({11, 300, 41, 37}));
}

TEST_F(WaypointPanelTest, AFoundDestinationStartsTheJourneyAndAnUnfoundOneNothing) {
    hero.waypoints.discover(2);
    openOn(4);
    // Slot 1 holds the destination of level 2; slot 2 that of level 6, not found.
    EXPECT_TRUE(panel->onMouseDown(waypointPress(30, 60)));
    ASSERT_EQ(game.requests.size(), 1u);
    // Level 2, arrival 2, extra 0, move 1 and seed 0, in the order requestLevel records them.
    EXPECT_EQ(game.requests[0], (std::vector<std::int32_t>{2, 2, 0, 1, 0}));
    EXPECT_EQ(game.exits,
              (std::vector<std::vector<std::int32_t>>{{GameExit::kToHeroSelection, 1000}}));
    EXPECT_EQ(host.tints, std::vector<int>{1}) << "fading to black";
    EXPECT_EQ(panel->selected(), 1);
    EXPECT_EQ(panels.leftPanelId(), kNoPanel) << "every panel closes";

    openOn(4);
    game.requests.clear();
    // Five pixels inside the icon, so the press is a hit and only the unfound waypoint can stop
    // the journey.
    const Rect unfound = WaypointPanel::slotRect(2);
    EXPECT_TRUE(panel->onMouseDown(waypointPress(unfound.x + 5, unfound.y + 5)))
        << "consumed like any press in the panel";
    EXPECT_TRUE(game.requests.empty());
    EXPECT_EQ(panels.leftPanelId(), kWaypointPanel);
}

TEST_F(WaypointPanelTest, OnlyTheIconTravelsNotTheName) {
    hero.waypoints.discover(2);
    openOn(4);
    struct Case {
        // The icon starts at x 11 and is 41 wide, so 51 is its last column and 52 misses. A miss
        // inside the panel is still taken; x 320 and y 400 lie outside it.
        std::int32_t x, y;
        bool travels, taken;
    } cases[] = {
        {30, 60, true, true},    {51, 60, true, true},  {52, 60, false, true},
        {10, 60, false, true},   {30, 53, false, true}, {30, 400, false, false},
        {320, 60, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // A press that travelled closed the panel, so the next case needs it open again.
        if (panels.leftPanelId() != kWaypointPanel) openOn(4);
        game.requests.clear();
        EXPECT_EQ(panel->onMouseDown(waypointPress(c.x, c.y)), c.taken);
        EXPECT_EQ(game.requests.size(), c.travels ? 1u : 0u);
        // After a journey the panel is already closed here, yet the move gets the same answer as
        // the press.
        EXPECT_EQ(panel->onMouseMove(waypointPress(c.x, c.y)), c.taken);
    }
}

TEST_F(WaypointPanelTest, TheCloseButtonClosesOnRelease) {
    openOn(0);
    const std::int32_t notClose[] = {5};
    // An unclaimed control must not arm the release, so the mouse-up that follows is not taken
    // either.
    EXPECT_FALSE(panel->activate(notClose, 1));
    EXPECT_FALSE(panel->onMouseUp());
    const std::int32_t close[] = {0};
    EXPECT_TRUE(panel->activate(close, 1));
    EXPECT_TRUE(panel->onMouseUp());
    EXPECT_EQ(panels.leftPanelId(), kNoPanel);
    openOn(0);
    // Reopening must start with the button up, or a later release could close the panel without a
    // press.
    EXPECT_FALSE(panel->closeButtonHeld());
}

}  // namespace
