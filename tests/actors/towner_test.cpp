// The town people on a floor level: the slide between cells, the idle variation's roll, the
// route, turning to the hero, the talk a click opens and the cows.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "actors/CowTowner.h"
#include "actors/MonsterFixture.h"
#include "actors/TalkingTowner.h"
#include "actors/TownerServices.h"
#include "actors/TownerTypes.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/CellPosition.h"

namespace {

using testsupport::MonsterFixture;

// Drives the town people at several depths: some tests start a single step or advance the
// animation directly, others let the world's update run a route, which sets a destination, fills a
// path and slides the person from cell to cell. A click goes through talk to the installed
// services, which only note the kind of dialog asked for. Random draws are scripted wherever a
// result depends on them, and the hero's quest log, read for markers and for the townsman's fate,
// is reset around each test.
struct RecordingTownerServices : TownerServices {
    bool openDialog(std::int32_t kind, Towner&) override {
        kinds.push_back(kind);
        return true;
    }
    std::vector<std::int32_t> kinds;
};

// Opens the step to a cell, which the walk takes from its path.
struct SteppingTowner : TalkingTowner {
    using TalkingTowner::TalkingTowner;
    using Towner::stepTo;
};

class TownerTest : public MonsterFixture {
  protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        TownerServices::install(&services);
        Player::instance().quests = QuestLog{};
    }
    void TearDown() override {
        TownerServices::install(nullptr);
        Player::instance().quests = QuestLog{};
        MonsterFixture::TearDown();
    }
    // The pointer stays usable by the test after the world has taken the person in. Placement
    // draws a random starting frame, so a test that scripts later draws must install its script
    // after this call.
    template <class T = TalkingTowner>
    T* placeTowner(std::int32_t type, TilePoint cell) {
        T* t = new T(cell, type);
        world->add(World::kBind, t);
        return t;
    }
    // Whole milliseconds of 1 ms slides until the person stands on its cell again.
    static std::int32_t slideTime(Towner& t) {
        std::int32_t ms = 0;
        // The limit of 5000 ms ends a slide that would never finish; the longest expected one
        // takes 800.
        while ((t.flags & Towner::kSliding) && ms < 5000) {
            t.updateAnimation(1);
            ++ms;
        }
        return ms;
    }

    RecordingTownerServices services;
};

TEST_F(TownerTest, ASlideTakesItsTimeAndEndsOnTheNewCellsCentre) {
    struct Case {
        std::int32_t direction;
        std::int32_t ms;  // straight: 64 / 0.08; slanted: 32 / (0.08 x 0.714)
        std::int32_t dx, dy;
    };
    // Even directions are the straight ones. Up and down cover 32 pixels in the same 800 ms as 64
    // sideways, so their speed is half. A slanted step needs 32 / 0.05712 = 560.2 ms and therefore
    // ends in the 561st.
    const Case cases[] = {
        {0, 800, 0, 32},   {2, 800, -64, 0},   {4, 800, 0, -32},  {6, 800, 64, 0},
        {1, 561, -32, 16}, {3, 561, -32, -16}, {5, 561, 32, -16}, {7, 561, 32, 16},
    };
    for (const Case& c : cases) {
        const TilePoint from{5, 5};
        auto* t = placeTowner<SteppingTowner>(1, from);
        const TilePoint to = stepPoint(from, c.direction);
        t->stepTo(to);
        ASSERT_TRUE(t->flags & Towner::kSliding) << c.direction;
        EXPECT_EQ(t->direction, c.direction);
        EXPECT_EQ(t->mode, Towner::kWalking) << "a person whose graphics walk walks";
        EXPECT_EQ(t->cell(), to);
        // The person belongs to the new cell as soon as the step starts, while its pixels still
        // lie on the old one. Read here, they give the full distance of the slide.
        const std::int32_t startX = t->pixelX;
        const std::int32_t startY = t->pixelY;
        EXPECT_NEAR(slideTime(*t), c.ms, 1) << c.direction;
        EXPECT_EQ(t->pixelX - startX, c.dx) << c.direction;
        EXPECT_EQ(t->pixelY - startY, c.dy) << c.direction;
        EXPECT_EQ(t->pixelX, cellCentreX(to));
        EXPECT_EQ(t->pixelY, cellCentreY(to));
        t->flags &= ~Towner::kPlaced;  // the world drops it at its next update
        // An update of 0 ms makes the world let go of the person without moving anything. The
        // delete must come after it, or the world would keep a pointer to freed memory; the cell
        // is then free for the next case.
        world->update(0);
        delete t;
    }
}

TEST_F(TownerTest, HalfASlideMovesHalfTheWay) {
    auto* t = placeTowner<SteppingTowner>(1, {5, 5});
    const std::int32_t x = t->pixelX;
    t->stepTo(stepPoint({5, 5}, 2));
    // 400 ms at 0.08 pixels per ms make 32 of the 64 pixels. Direction 2 runs to the left, so x
    // falls while the offset counts upwards.
    t->updateAnimation(400);
    EXPECT_EQ(t->pixelX, x - 32);
    EXPECT_EQ(t->slideOffset, 32);
}

TEST_F(TownerTest, AStepOntoATakenCellDropsThePath) {
    auto* t = placeTowner<SteppingTowner>(1, {5, 5});
    // Another person occupies the target cell, so the step is refused before any slide starts and
    // the walker keeps its cell.
    placeTowner(7, {6, 6});
    t->stepTo({6, 6});
    EXPECT_FALSE(t->flags & Towner::kSliding);
    EXPECT_EQ(t->cell(), (TilePoint{5, 5}));
    EXPECT_TRUE(t->path.empty());
}

// The idle variation plays when the roll is at most the chance: the roll equal to the chance
// plays it too.
TEST_F(TownerTest, TheIdleVariationPlaysWhenTheRollIsAtMostTheChance) {
    struct Case {
        std::int32_t type;
        std::int32_t roll;
        bool plays;
    };
    // The rows sit on both sides of each limit: type 5 plays at 70 and not at 71, type 9 at 90 and
    // not at 91.
    const Case cases[] = {
        {5, 0, true},   {5, 69, true}, {5, 70, true},  {5, 71, false},
        {5, 99, false}, {9, 90, true}, {9, 91, false}, {7, 90, true},
    };
    for (const Case& c : cases) {
        auto* t = placeTowner(c.type, {3, 3});
        const towners::IdleVariation& idle = towners::idleVariation(c.type);
        ASSERT_TRUE(t->flags & Towner::kIdleVariation);
        // Standing on the trigger frame with no time counted, one call of frameMs + 1 changes the
        // frame exactly once and so makes exactly one roll.
        t->frame = idle.trigger;
        t->frameTime = 0;
        crt::ScriptedDraws draws({c.roll});
        t->animate(t->frameMs + 1);
        EXPECT_EQ(draws.remaining(), 0u) << "one draw at the trigger frame";
        EXPECT_EQ((t->flags & Towner::kIdleBackwards) != 0, c.plays) << c.type << " " << c.roll;
        // Playing the variation means running backwards, so the next frame is the one below the
        // trigger; otherwise the animation goes on upwards.
        EXPECT_EQ(t->frame, c.plays ? idle.trigger - 1 : idle.trigger + 1);
        if (c.plays) {
            EXPECT_EQ(t->startFrame, idle.start);
            EXPECT_EQ(t->frameCount, idle.trigger);
        }
        t->flags &= ~Towner::kPlaced;
        world->update(0);
        delete t;
    }
}

TEST_F(TownerTest, TheTavernKeeperRunsBackToFrameZeroThenForward) {
    auto* t = placeTowner(9, {3, 3});
    t->frame = 2;
    // A roll of 10 starts the backward run. It is the only draw supplied, so turning round at
    // frame 0 and coming back up to 2 must not roll again.
    crt::ScriptedDraws draws({10});
    std::vector<std::int32_t> frames;
    for (int i = 0; i < 4; ++i) {
        t->animate(t->frameMs + 1);
        frames.push_back(t->frame);
    }
    EXPECT_EQ(frames, (std::vector<std::int32_t>{1, 0, 1, 2}));
    EXPECT_FALSE(t->flags & Towner::kIdleBackwards);
    EXPECT_EQ(t->frameCount, t->standingFrames());
}

TEST_F(TownerTest, AFaceStepOnlyTurnsAndItsWaitHoldsThePerson) {
    auto* t = placeTowner(9, {3, 3});
    // A step holds its kind, a cell and a wait in ms. Kind 0 only turns towards the cell, here {4,
    // 3} for 1000 ms; kind 1 walks to it.
    t->setRoute({{0, 4, 3, 1000}, {1, 3, 6, 0}});
    world->update(10);
    EXPECT_EQ(t->direction, directionBetween({4, 3}, {3, 3}));
    EXPECT_EQ(t->cell(), (TilePoint{3, 3}));
    EXPECT_EQ(t->destination, (TilePoint{3, 3}));
    // 10 + 49 x 20 = 990 ms, just short of the wait. The two updates after it bring the time to
    // 1030 and let the next step begin.
    for (int i = 0; i < 49; ++i) world->update(20);
    EXPECT_EQ(t->destination, (TilePoint{3, 3})) << "still waiting after 990 ms";
    world->update(20);
    world->update(20);
    EXPECT_EQ(t->destination, (TilePoint{3, 6}));
    // The cell alone is not enough, since it already changes when the last slide begins; the
    // sliding flag must be clear too.
    EXPECT_TRUE(runUntil([&] {
        return t->cell() == TilePoint{3, 6} && !(t->flags & Towner::kSliding);
    }));
    world->update(20);
    EXPECT_EQ(t->mode, Towner::kStanding) << "it stops at the end of its walk";
}

TEST_F(TownerTest, AWalkerStopsAndFacesTheHeroBesideItAndWalksOnWhenItLeaves) {
    // The hero stands at {10, 10}, so {11, 11} touches him diagonally. The destination staying on
    // the person's own cell shows that the route was not begun.
    auto* t = placeTowner(1, {11, 11});
    t->setRoute({{1, 11, 18, 0}});
    world->update(10);
    EXPECT_EQ(t->destination, (TilePoint{11, 11})) << "the hero beside it: no route step";
    EXPECT_EQ(t->direction, directionBetween({10, 10}, {11, 11}));
    EXPECT_TRUE(t->path.empty());

    // Instead of moving the hero, a second person is placed two cells from him, where he no longer
    // holds it back.
    auto* walker = placeTowner(1, {12, 12});
    walker->setRoute({{1, 12, 18, 0}});
    world->update(10);
    EXPECT_EQ(walker->destination, (TilePoint{12, 18})) << "two cells away it walks its route";
}

TEST_F(TownerTest, AClickOpensTheDialogOfTheKindExceptWhileWalkingOrBeyondTheTable) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    // The healer is far from the hero and still opens its dialog: talk itself does not check the
    // distance.
    auto* healer = placeTowner(5, {3, 3});
    healer->talk(*world->hero());
    EXPECT_EQ(services.kinds, (std::vector<std::int32_t>{5}));

    healer->mode = Towner::kWalking;
    healer->talk(*world->hero());
    EXPECT_EQ(services.kinds.size(), 1u) << "a walking person does not talk";

    // Type 13 has no dialog, so the services are not called and the log line is the only trace of
    // the click.
    auto* stranger = placeTowner(13, {4, 3});
    stranger->talk(*world->hero());
    EXPECT_EQ(services.kinds.size(), 1u);
    EXPECT_TRUE(log.contains("TOWNER: no dialog for town person type 13"));

    auto* trader = placeTowner(11, {12, 10});
    trader->talk(*world->hero());
    // No world update runs in between, so it is the click itself that turned the trader to the
    // hero.
    EXPECT_EQ(trader->direction, directionBetween({10, 10}, {12, 10}));
    EXPECT_EQ(services.kinds.back(), 11);
}

TEST_F(TownerTest, TheWoundedTownsmanDiesAtTheFirstClickOrWhenQuest3HasStarted) {
    auto* townsman = placeTowner(3, {3, 3});
    std::string name;
    townsman->displayName(name);
    EXPECT_EQ(name, "WOUNDED TOWNSMAN");
    // The first click both opens the dialog of kind 3 and marks the townsman slain, after which
    // his name changes.
    townsman->talk(*world->hero());
    EXPECT_TRUE(townsman->slain);
    townsman->displayName(name);
    EXPECT_EQ(name, "SLAIN TOWNSMAN");
    EXPECT_EQ(services.kinds, (std::vector<std::int32_t>{3}));

    // The quest state is set before placement, so this townsman is slain without ever being
    // clicked.
    Player::instance().quests.setState(3, 0x04);
    auto* later = placeTowner(3, {5, 3});
    EXPECT_TRUE(later->slain);
    const std::int32_t frame = later->frame;
    later->animate(1000);
    EXPECT_EQ(later->frame, frame) << "the dead do not move";
}

TEST_F(TownerTest, TheQuestMarkerShowsWhatAPersonHasToSay) {
    auto* healer = placeTowner(5, {3, 3});
    auto* priest = placeTowner(7, {5, 3});
    EXPECT_EQ(healer->showsMarker(), 0);
    // No update follows the change: the marker is worked out from the quest log when asked. Quest
    // 14 concerns the healer alone, and quest 22 the priest.
    Player::instance().quests.setState(14, 0x08);
    EXPECT_EQ(healer->showsMarker(), 1);
    EXPECT_EQ(priest->showsMarker(), 0);
    Player::instance().quests.setState(22, 0x02);
    EXPECT_EQ(priest->showsMarker(), 1);
}

TEST_F(TownerTest, ACowLowsOnceWithinItsCooldownAndIsNamedByItsFacing) {
    auto* cow = new CowTowner({3, 3}, 4);
    world->add(World::kBind, cow);
    {
        // The script covers only this first talk. The later ones draw freely, so only their click
        // count is checked.
        crt::ScriptedDraws draws({1, 5});
        cow->talk(*world->hero());
        EXPECT_EQ(draws.remaining(), 0u) << "the voice and the remark's roll";
    }
    EXPECT_EQ(cow->clicks, 1);
    EXPECT_EQ(cow->lowCooldownMs, CowTowner::kLowCooldownMs);
    cow->talk(*world->hero());
    EXPECT_EQ(cow->clicks, 1) << "a second click within 1.5 s does nothing";
    // The cooldown runs down with the animation's time, and 1500 ms use it up exactly.
    cow->animate(1500);
    cow->talk(*world->hero());
    EXPECT_EQ(cow->clicks, 2);

    const char* const names[] = {"GENOWEFA", "DAISY", "BUTTERCUP", "ERIKA", "BESSIE",
                                 "KLAZINA",  "BERTA", "BETSY",     "COW"};
    // Directions 0 to 7 each have a name of their own; 8 lies past them and gets the plain one.
    for (std::int32_t d = 0; d <= 8; ++d) {
        cow->direction = d;
        std::string name;
        cow->displayName(name);
        EXPECT_EQ(name, names[d]);
    }
}

TEST_F(TownerTest, PlacementTakesTheCellAndARandomStartingFrame) {
    crt::ScriptedDraws draws({7});
    auto* t = placeTowner(5, {3, 3});
    EXPECT_EQ(t->frame, 7);
    // The starting time matches the frame drawn: seven frames of 200 ms are 1400.
    EXPECT_EQ(t->frameTime, 7 * 200);
    EXPECT_TRUE(t->flags & Towner::kPlacedOnce);
    EXPECT_FALSE(level->grid().isCellFree(3, 3, Towner::kCreatureFlag));
    // The one scripted draw is already spent. The flag kPlacedOnce marks that a starting frame was
    // chosen, so placing the person again leaves it alone.
    t->placeOnLevel(*level);
    EXPECT_EQ(t->frame, 7) << "a second placement keeps the frame";
}

}  // namespace
