/*
 * Fires level events by id or lets time pass, then judges the result by the records left over, by
 * the level's tiles, sheets and transitions, and by the lines the test services wrote in their
 * journal. Records reach the level through a map that build() empties, or are inserted straight
 * into events() once a level exists. Area events and the turning back of switched sheets happen in
 * update(), which is handed the elapsed time; the other actions tested here happen within fire().
 */
#include <gtest/gtest.h>

#include "world/LevelFixture.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

using namespace testsupport;

class LevelEventsTest : public LevelFixture {
  protected:
    // A level whose events are plain type-0 records (firing one only removes it) unless
    // added otherwise.
    void buildWith(const std::vector<int>& plainIds,
                   std::vector<std::unique_ptr<MapPiece>> pieces = {}) {
        map = floorLevelMap();
        for (int id : plainIds) map->addPiece(eventPiece(0, id));
        for (auto& p : pieces) map->addPiece(std::move(p));
        build(*map);
    }
    // A record counts as fired when it is gone. An id that was never added looks the same, so a
    // test must put the record in first, and a record that is kept after firing can't be judged
    // this way.
    bool fired(int id) { return events().contains(id) == 0; }

    std::unique_ptr<LevelMap> map;
};

// The ids to fire in order, the id of the reward record, and whether that record should be gone
// afterwards.
struct SequenceCase {
    std::vector<int> fires;
    int reward;
    bool rewarded;
};

// Switch ids have no records in the level, yet firing them succeeds, since they feed the sequence.
// A stray 38 before 37 does no harm and a finished run may be repeated, but a step left out,
// swapped or doubled, as in 103, 104, 105, 105, 106, keeps the reward back.
TEST_F(LevelEventsTest, OrderedSwitchPuzzlesFireTheirRewardOnlyInOrder) {
    const SequenceCase cases[] = {
        {{38, 37, 38, 39}, 35, true},         {{37, 39, 38}, 35, false},
        {{37, 38, 39, 37, 38, 39}, 35, true}, {{93, 94, 95, 96}, 97, true},
        {{94, 93, 95, 96}, 97, false},        {{103, 104, 105, 106}, 107, true},
        {{103, 104, 106}, 107, false},        {{103, 104, 105, 105, 106}, 107, false},
    };
    for (const SequenceCase& c : cases) {
        buildWith({35, 97, 107});
        for (int id : c.fires) EXPECT_TRUE(events().fire(id)) << id;
        EXPECT_EQ(fired(c.reward), c.rewarded)
            << "reward " << c.reward << " after " << ::testing::PrintToString(c.fires);
        level.reset();
    }
    // The reward fires once: the sequence is emptied when it completes.
    buildWith({}, {});
    auto reward = eventPiece(0, 35, true);
    // The reward is kept after firing and counts down from 3, so each firing would show. 37, 38,
    // 39 completes once and leaves 2; the 38, 39 that follow must not complete it again, which
    // would leave 1.
    reward->counter = 3;
    events().insert(std::move(reward));
    for (int id : {37, 38, 39, 38, 39}) events().fire(id);
    EXPECT_EQ(events().find(35)->counter, 2);
}

// A record with counter 3 accepts three firings and leaves on the third; fire() answers true for
// the two that only count down as well. False means that there was no such record, as for 99 and
// for 60 once it is gone.
TEST_F(LevelEventsTest, FiringCountersKeepAndUnknownIds) {
    std::vector<std::unique_ptr<MapPiece>> pieces;
    auto three = eventPiece(0, 60);
    three->counter = 3;
    pieces.push_back(std::move(three));
    pieces.push_back(eventPiece(0, 61, true));
    buildWith({}, std::move(pieces));

    EXPECT_FALSE(events().fire(99));
    EXPECT_TRUE(events().fire(60));
    EXPECT_TRUE(events().fire(60));
    EXPECT_EQ(events().contains(60), 1);
    EXPECT_TRUE(events().fire(60));  // acts on the third firing and goes
    EXPECT_EQ(events().contains(60), 0);
    EXPECT_FALSE(events().fire(60));

    EXPECT_TRUE(events().fire(61));
    EXPECT_TRUE(events().fire(61));
    EXPECT_EQ(events().contains(61), 1);  // kept
}

// Record 121 does not count its own firings. It refuses while its counter is above 0, and only 119
// and 120 bring it down, 2 to 1 to 0. After that firing it works and removes it.
TEST_F(LevelEventsTest, CounterGateOf119To121AndTheChains) {
    std::vector<std::unique_ptr<MapPiece>> pieces;
    auto gate = eventPiece(0, 121);
    gate->counter = 2;
    pieces.push_back(std::move(gate));
    buildWith({119, 120, 14, 15, 16, 30, 31, 32}, std::move(pieces));

    EXPECT_FALSE(events().fire(121));
    EXPECT_EQ(events().find(121)->counter, 2);
    EXPECT_TRUE(events().fire(119));
    EXPECT_EQ(events().find(121)->counter, 1);
    EXPECT_TRUE(events().fire(120));
    EXPECT_EQ(events().find(121)->counter, 0);
    EXPECT_TRUE(events().fire(121));
    EXPECT_TRUE(fired(121));

    // 14 fires 15 and 16 first, then itself.
    EXPECT_TRUE(events().fire(14));
    EXPECT_TRUE(fired(14) && fired(15) && fired(16));

    // 29: the first of 30, 31, 32 still there; after 31 comes 32 as well.
    EXPECT_TRUE(events().fire(29));
    EXPECT_TRUE(fired(30));
    EXPECT_FALSE(fired(31));
    EXPECT_TRUE(events().fire(29));
    EXPECT_TRUE(fired(31) && fired(32));
    EXPECT_FALSE(events().fire(29));
}

// Records 70 and 71 share one trigger place, so a single update could set off both. Each update
// must take just one, which keeps two speeches from starting in the same frame.
TEST_F(LevelEventsTest, AreaEventsActOnePerFrameWhereTheHeroStands) {
    std::vector<std::unique_ptr<MapPiece>> pieces;
    for (int id : {70, 71}) {
        auto speech = eventPiece(7, id);
        speech->triggerX = 10;
        speech->triggerY = 15;
        // Byte 255 carries the speech number, 70 - 60 = 10 and 71 - 60 = 11, the numbers looked
        // for in the journal.
        speech->setByte(255, static_cast<std::uint8_t>(id - 60));
        pieces.push_back(std::move(speech));
    }
    auto far = eventPiece(8, 72);
    far->triggerX = 2;
    far->triggerY = 2;
    far->triggerW = 1;
    far->triggerH = 1;
    pieces.push_back(std::move(far));
    map = floorLevelMap(30, 30);
    for (auto& p : pieces) map->addPiece(std::move(p));
    build(*map);

    events().update(16);  // the hero's place is not known yet
    EXPECT_EQ(events().contains(70), 1);
    // Half-cell (21, 31) is tile (10, 15): rectangle (10, 15, 0, 0) holds it.
    events().heroX = 21;
    events().heroY = 31;
    events().update(16);
    // Which of the two goes first is left open; the sum only says that one is still there.
    EXPECT_EQ(events().contains(70) + events().contains(71), 1);
    events().update(16);
    EXPECT_EQ(events().contains(70) + events().contains(71), 0);
    EXPECT_TRUE(services.journal.has("speech 10"));
    EXPECT_TRUE(services.journal.has("speech 11"));
    EXPECT_EQ(events().contains(72), 1);
    // Both ends of the rectangle count: tile (3, 3) is inside (2, 2, 1, 1).
    events().heroX = 7;
    events().heroY = 6;
    events().update(16);
    EXPECT_EQ(events().contains(72), 0);
    EXPECT_TRUE(services.journal.has("hero 0"));
}

// Sheets are compared by address only, so pointers to local ints serve as well as real ones. With
// two sheets a turn either way is the same swap, which is why the direction is tested with three.
TEST_F(LevelEventsTest, StateSwitchRotatesTheSheetsAndTurnsBackAfterItsTime) {
    int a = 0, b = 0, c = 0;
    buildWith({}, {});
    auto sw = eventPiece(1, 40, true);
    events().insert(std::move(sw));
    level->animTileCount = 2;
    level->animSheets = {&a, &b, nullptr};
    ASSERT_TRUE(events().fire(40));
    EXPECT_EQ(level->animSheets[0], &b);
    EXPECT_EQ(level->animSheets[1], &a);
    EXPECT_TRUE(services.journal.has("animation -1337"));
    // The switch lasts 2175 units of update time: 2174 leaves it standing, and one more turns it
    // back and clears the timer state.
    events().update(2174);
    EXPECT_EQ(level->animSheets[0], &b);
    events().update(1);
    EXPECT_EQ(level->animSheets[0], &a);
    EXPECT_EQ(events().timerState, 0);

    // Three sheets: forward for any id, backward for id 12; 13 plays its sound.
    level->animTileCount = 3;
    level->animSheets = {&a, &b, &c};
    events().insert(eventPiece(1, 12, true));
    events().insert(eventPiece(1, 13, true));
    // Event 40 turns a, b, c into b, c, a, and event 12 undoes it while the first switch is still
    // waiting to turn back. Only the later switch is then pending, so the update makes one
    // backward turn, to c, a, b, and not two. Event 13 goes forward again and must clear the
    // direction left by 12.
    events().fire(40);
    EXPECT_EQ(level->animSheets, (std::array<void*, 3>{&b, &c, &a}));
    events().fire(12);
    EXPECT_EQ(level->animSheets, (std::array<void*, 3>{&a, &b, &c}));
    events().update(2175);  // the switch of 12 turns back, still backward
    EXPECT_EQ(level->animSheets, (std::array<void*, 3>{&c, &a, &b}));
    events().fire(13);
    EXPECT_TRUE(services.journal.has("sound 61"));
    EXPECT_FALSE(events().reverse);
    EXPECT_EQ(level->animSheets, (std::array<void*, 3>{&a, &b, &c}));
}

// Applying a piece writes its tiles and can open or close a transition, whose cell is given in
// bytes 0 and 1. The first transition starts closed and the second open, so that both changes can
// be seen.
TEST_F(LevelEventsTest, AppliedPiecesWriteTilesAndSwitchTransitions) {
    map = floorLevelMap();
    map->addTransition(8, 4, 6, false);
    map->addTransition(9, 10, 6, true);
    auto opens = eventPiece(2, 3);
    opens->allocateTiles(2, 1);
    opens->setTile(0, 0, kWallTile);
    opens->setTile(1, 0, kWallTile);
    opens->positionX = 5;
    opens->positionY = 7;
    opens->setByte(0, 4);
    opens->setByte(1, 6);
    opens->shakeAmplitude = 9;
    map->addPiece(std::move(opens));
    auto closes = eventPiece(2, 8);
    closes->setByte(0, 10);
    closes->setByte(1, 6);
    map->addPiece(std::move(closes));
    auto movie = eventPiece(2, 121);
    map->addPiece(std::move(movie));
    build(*map);

    EXPECT_TRUE(events().fire(3));
    const TileGrid& grid = level->grid();
    // The piece is 2 by 1 tiles at tile (5, 7), and each tile covers two by two cells. It
    // therefore fills cells 10 to 13 by 14 to 15; cell (14, 14) is the first beyond it and must
    // still be floor.
    EXPECT_EQ(grid.cellAt(10, 14)->tile, kWallTile);
    EXPECT_EQ(grid.cellAt(13, 15)->tile, kWallTile);
    EXPECT_EQ(grid.cellAt(14, 14)->tile, kFloorTile);
    EXPECT_TRUE(level->world()->transitionEnabledAt({4, 6}));
    EXPECT_TRUE(services.journal.has("shake 9"));

    EXPECT_TRUE(events().fire(8));
    EXPECT_FALSE(level->world()->transitionEnabledAt({10, 6}));
    EXPECT_TRUE(events().fire(121));
    EXPECT_TRUE(services.journal.has("movie 4"));
}

}  // namespace
