// The stash chest, the waypoint circle and the moving circle as the level's population makes
// them: the panels they open and close, the waypoint found, and the two seconds of standing
// still that move the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/AnvilObject.h"
#include "actors/ObjectFixture.h"
#include "actors/StashObject.h"
#include "actors/WaypointObject.h"
#include "hero/Player.h"

namespace {

using namespace testsupport;

// Each test puts one object on this cell, plays a level around it, then drives it by calling
// update and operate directly. The hero is moved by writing his cell, so no walking is simulated
// and each step's effect can be checked at once. What the object asks for arrives at the installed
// recorder, whose toggle list and docks the tests compare; level requests are read from the
// fixture's own services instead.
constexpr TilePoint kCircleCell{5, 5};

// The panel manager's calls, with the docks the toggles leave (the bag docks right).
class PanelRecorder : public RecordingObjectServices {
  public:
    // Id 3 goes to the right dock and any other id to the left. The same id twice empties the
    // dock: 9 leaves left at 9, a second 9 sets it to -1. A different id simply replaces the one
    // docked there, and only the requested id is recorded.
    void togglePanel(std::int32_t id) override {
        toggled.push_back(id);
        std::int32_t& dock = id == 3 ? right : left;
        dock = dock == id ? -1 : id;
    }
    std::int32_t leftPanelId() override { return left; }
    std::int32_t rightPanelId() override { return right; }
    std::vector<std::int32_t> toggled;
    // -1 means that nothing is docked on that side.
    std::int32_t left = -1;
    std::int32_t right = -1;
};

class StashWaypointTest : public ObjectFixture {
  protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        // Some tests run several cases through TearDown and SetUp on one fixture object, so the
        // toggles and docks of the case before must be wiped here.
        panels = PanelRecorder{};
        ObjectServices::install(&panels);
    }
    void TearDown() override {
        ObjectFixture::TearDown();
        // The moving circle's test leaves the hero in his walk action, and he outlives the test,
        // so he is put back to idle.
        hero().actionKind = Player::kIdle;
    }
    // The object is registered with put before play, because it is playing the level that creates
    // it. The hero starts at {7, 7}, two cells off on both axes, so he is neither on the object
    // nor next to it.
    template <class T>
    T& placed(int type, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0, int number = 3) {
        put(type, kCircleCell, p1, p2, p3, p4);
        play(1, {7, 7}, number);
        T* object = objectAt<T>(kCircleCell);
        EXPECT_NE(object, nullptr);
        return *object;
    }
    PanelRecorder panels;
};

TEST_F(StashWaypointTest, TheStashOpensItsPanelAndClosesItWhenTheHeroWalksAway) {
    struct Case {
        int p1, p2;
        const char* name;
        std::int32_t graphicType, panel, closedFrame;
    };
    // The last two rows differ only in p1, 0 against 2, which moves the closed frame from 3 to 0
    // and leaves name, graphic and panel alike. The open frame is the closed one plus 1, so 3
    // becomes 4.
    for (const Case& c :
         {Case{1, 1, "PRIVATE STASH", 20, 9, 0}, Case{0, 0, "TRADE STASH", 18, 8, 3},
          Case{2, 0, "TRADE STASH", 18, 8, 0}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StashObject& stash = placed<StashObject>(80, c.p1, c.p2);
        std::string name;
        stash.displayName(name);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(stash.type, c.graphicType);
        EXPECT_EQ(stash.layer, 1);
        EXPECT_EQ(stash.frame, c.closedFrame);
        EXPECT_FALSE(grid().isCellFree(kCircleCell.x, kCircleCell.y, kCellSolid));

        // {6, 6} touches the stash diagonally, which still counts as next to it.
        hero().cell = {6, 6};
        ASSERT_TRUE(stash.operate(&hero().presence));
        EXPECT_EQ(stash.open, 1);
        EXPECT_EQ(stash.frame, c.closedFrame + 1);
        EXPECT_EQ(panels.toggled, (std::vector<std::int32_t>{c.panel}));
        stash.update(16);
        EXPECT_EQ(stash.open, 1) << "next to it the panel stays";
        // {7, 5} is two cells away along x. The stash notices this only in its next update, which
        // closes the panel by toggling the same id again, hence the id listed twice.
        hero().cell = {7, 5};
        stash.update(16);
        EXPECT_EQ(stash.open, 0);
        EXPECT_EQ(stash.frame, c.closedFrame);
        EXPECT_EQ(panels.toggled, (std::vector<std::int32_t>{c.panel, c.panel}));
        EXPECT_EQ(panels.left, -1);
        EXPECT_EQ(panels.ids("item"), (std::vector<std::int32_t>{7, 8}));
    }
}

TEST_F(StashWaypointTest, TheWaypointServesOnlyTheHeroStandingOnIt) {
    WaypointObject& waypoint = placed<WaypointObject>(40, 0, 0, 0, 0, 4);
    EXPECT_EQ(waypoint.levelNumber, 4);
    EXPECT_EQ(waypoint.refFlags, DungeonObject::kWalkOntoFlag);
    EXPECT_EQ(waypoint.offsetY, 18);
    // The found waypoints belong to the hero and not to the level, so the list is emptied to make
    // level 4 unfound.
    hero().waypoints = WaypointList{};
    const int index = WaypointList::indexOfLevel(4);
    EXPECT_FALSE(hero().waypoints.isFound(index));

    waypoint.update(16);
    EXPECT_FALSE(waypoint.operate(&hero().presence)) << "off the circle it refuses";
    // The frame tells whether the hero stands on the circle, 2 without him and 3 with him, and it
    // is update that changes it.
    EXPECT_EQ(waypoint.frame, 2);
    hero().cell = kCircleCell;
    waypoint.update(16);
    EXPECT_EQ(waypoint.frame, 3);
    ASSERT_TRUE(waypoint.operate(&hero().presence));
    EXPECT_TRUE(hero().waypoints.isFound(index));
    EXPECT_EQ(panels.toggled, (std::vector<std::int32_t>{13}));
    EXPECT_EQ(panels.ids("misc"), (std::vector<std::int32_t>{66}));
    // Operating again succeeds without another toggle, since a second one would close the panel.
    EXPECT_TRUE(waypoint.operate(&hero().presence)) << "the open panel stays open";
    EXPECT_EQ(panels.toggled.size(), 1u);

    hero().cell = {7, 7};
    waypoint.update(16);
    EXPECT_EQ(panels.toggled, (std::vector<std::int32_t>{13, 13})) << "stepping off closes it";
}

TEST_F(StashWaypointTest, TheWaypointsSecondLabelLineNamesItsLevel) {
    const std::pair<int, const char*> rows[] = {
        {2, "'CATHEDRAL LEVEL 2'"}, {4, "'CATHEDRAL LEVEL 4'"}, {6, "'CATACOMBS LEVEL 6'"},
        {8, "'CATACOMBS LEVEL 8'"}, {10, "'CAVES LEVEL 10'"},   {12, "'CAVES LEVEL 12'"},
        {14, "'HELL LEVEL 14'"},    {16, "'HELL LEVEL 16'"},    {3, ""},
    };
    // No level is played here: the label depends only on levelNumber, which the loop writes
    // directly.
    WaypointObject waypoint(kCircleCell, 40);
    std::string line;
    waypoint.labelLine(0, line);
    EXPECT_EQ(line, "WAYPOINT");
    EXPECT_EQ(waypoint.labelLineCount(), 2);
    // The string is reused from row to row, so the last row also proves that a level without a
    // label clears it: before level 3 it still holds the text of level 16.
    for (const auto& [number, text] : rows) {
        waypoint.levelNumber = number;
        waypoint.labelLine(1, line);
        EXPECT_EQ(line, text) << number;
    }
}

// With p2 at 0, the last two parameters are the cell the hero is moved to.
TEST_F(StashWaypointTest, TheMovingCircleMovesAHeroWhoStoodStillOnItMoreThanTwoSeconds) {
    WaypointVariantObject& circle = placed<WaypointVariantObject>(40, 1, 0, 2, 8);
    EXPECT_EQ(circle.entityRef().id, DungeonObject::kNoRefId);
    hero().cell = kCircleCell;
    for (int i = 0; i < 20; ++i) circle.update(100);
    EXPECT_EQ(circle.standTime, 2000);
    EXPECT_EQ(hero().cell, kCircleCell) << "exactly two seconds is not enough";
    // The limit is tested before the new time is added. This call still sees 2000, which is not
    // more than 2000, and raises it to 2100; the next call sees 2100 and moves the hero.
    circle.update(100);
    EXPECT_EQ(hero().cell, kCircleCell) << "the time counted so far was not yet past";
    circle.update(100);
    EXPECT_EQ(hero().cell, (TilePoint{2, 8}));
    EXPECT_EQ(panels.ids("misc"), (std::vector<std::int32_t>{73}));
    EXPECT_TRUE(panels.played.back().flat);

    // Moving, or stepping off, starts the count again.
    TearDown();
    SetUp();
    WaypointVariantObject& again = placed<WaypointVariantObject>(40, 1, 0, 2, 8);
    hero().cell = kCircleCell;
    // Fifteen updates count 1500 ms, short of the limit, so the hero is still on the circle when
    // his walk action clears the count.
    for (int i = 0; i < 15; ++i) again.update(100);
    hero().actionKind = Player::kWalkAction;
    again.update(100);
    EXPECT_EQ(again.standTime, 0);
}

// With p2 at 1, the last two parameters become the level and the arrival id, here 9 and 3.
TEST_F(StashWaypointTest, ALevelChangingCircleAsksForTheLevelOnlyOnce) {
    WaypointVariantObject& circle = placed<WaypointVariantObject>(40, 1, 1, 9, 3);
    hero().cell = kCircleCell;
    // The hero stays on the circle for 4000 ms. The limit is passed at the 22nd update, and the 18
    // after it must not ask again.
    for (int i = 0; i < 40; ++i) circle.update(100);
    ASSERT_EQ(services.world.levelRequests.size(), 1u);
    const LevelRequest& request = services.world.levelRequests[0];
    EXPECT_EQ(request.level, 9);
    EXPECT_EQ(request.arrivalId, 3);
    EXPECT_EQ(request.extra, 2);
    EXPECT_EQ(request.delayMs, 1000);
    EXPECT_EQ(request.seed, 0u);
}

}  // namespace

namespace {

TEST_F(StashWaypointTest, TheAnvilOpensTheCraftingPanelBesideTheBag) {
    AnvilObject& anvil = placed<AnvilObject>(86);
    std::string name;
    anvil.displayName(name);
    EXPECT_EQ(name, "ANVIL");
    EXPECT_TRUE(anvil.isCraftingStation());
    EXPECT_FALSE(grid().isCellFree(kCircleCell.x, kCircleCell.y, kCellSolid));
    ASSERT_TRUE(anvil.operate(&hero().presence));
    EXPECT_EQ(panels.toggled, (std::vector<std::int32_t>{6, 3}));
    // Unlike the waypoint, an anvil whose panel is open refuses. Toggling again would close both
    // the crafting panel on the left and the bag on the right.
    EXPECT_FALSE(anvil.operate(&hero().presence)) << "already open";
    EXPECT_EQ(panels.toggled.size(), 2u);
}

}  // namespace
