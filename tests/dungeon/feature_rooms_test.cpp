// Quest entrances and feature rooms: which room each takes, what it stamps and records, and
// what the feature rooms hold once the rooms are furnished.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "GeneratorFixture.h"
#include "common/Random.h"
#include "dungeon/FeatureRooms.h"
#include "world/LevelTransitionTable.h"

namespace {

// Rooms of chosen sizes are set up by hand, the generator is asked to turn one into a quest
// entrance or a feature room, and the tests check which room it took and what it stamped and
// recorded. A taken room is marked by a state bit or a new kind, and several tests ask again to
// show that it is not offered twice. Furnishing is a separate stage: the fill functions share one
// context and append to the map's spawn records, so expected positions and counts there depend on
// the order of the calls. Rooms and tiles are measured in cells, but transitions, spawn records
// and half-cells use twice that scale.
bool inList(const std::vector<GeneratorRoom*>& list, const GeneratorRoom* room) {
    return std::find(list.begin(), list.end(), room) != list.end();
}

// Gives the first transition whose record has this row number, or null when there is none. The
// result points at the map's own entry, so look it up again after a call that may add transitions.
const LevelTransition* transitionOfRow(const LevelMap& map, int row) {
    for (const LevelTransition& t : map.transitions())
        if (transitions::rowNumber(t.record) == row) return &t;
    return nullptr;
}

void expectFixed(const LevelMap& map, int x, int y, int tile) {
    // Flags and marks are compared whole, not masked, so any other bit left on a stamped cell
    // fails the check.
    SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
    EXPECT_EQ(map.tile(x, y), tile);
    EXPECT_EQ(map.cellFlags(x, y), cellflag::kProtected);
    EXPECT_EQ(map.wallMarks(x, y), wallmark::kFixedQuest);
}

TEST(QuestEntranceTest, ButcherAndTombTakeDifferentHubsAndAThirdFinds) {
    GeneratorFixture f;
    GeneratorRoom& west = f.hub(6, 20);
    GeneratorRoom& east = f.hub(30, 20);
    crt::srand(5);
    ASSERT_TRUE(f.generator.buildButcherEntrance(f.map));
    ASSERT_EQ(f.generator.featureRooms().size(), 1u);
    const GeneratorRoom& butcher = *f.generator.featureRooms()[0];
    // The seed decides which hub is taken, so the test reads the answer from the feature bit and
    // treats the other hub as the one left for the tomb.
    GeneratorRoom& first = (west.state & roomstate::kFeature) ? west : east;
    GeneratorRoom& second = &first == &west ? east : west;
    EXPECT_EQ(butcher.kind, features::kButcherKind);
    // Both entrances start 3 cells inside the hub. In a hub 11 cells wide the butcher's block
    // covers offsets 3 to 7 and the wider tomb 3 to 8.
    EXPECT_EQ(butcher.x, first.x + 3);
    EXPECT_EQ(butcher.y, first.y + 3);
    EXPECT_EQ(butcher.xext, 5);
    EXPECT_EQ(butcher.state, roomstate::kCarved | roomstate::kLeaf);
    EXPECT_EQ(butcher.openWalls, 4);
    // The entrance is a room of its own in the feature list. It must stay out of the hub list, or
    // later searches for a hub could pick it.
    EXPECT_FALSE(inList(f.generator.hubRooms(), &butcher));
    // Corners and one cell of each column of the fixed block.
    const int bx = butcher.x;
    const int by = butcher.y;
    expectFixed(f.map, bx, by, 168);
    expectFixed(f.map, bx + 1, by + 4, 100);
    expectFixed(f.map, bx + 2, by + 1, 173);
    expectFixed(f.map, bx + 3, by + 3, 172);
    expectFixed(f.map, bx + 4, by, 7);
    expectFixed(f.map, bx + 4, by + 4, 3);
    // The butcher's entrance records two transitions on the same spot, and both start disabled,
    // unlike the tomb's.
    for (int row : {features::kButcherRow, features::kButcherLevelRow}) {
        const LevelTransition* t = transitionOfRow(f.map, row);
        ASSERT_NE(t, nullptr) << row;
        EXPECT_EQ(t->x, 2 * bx + 1);
        EXPECT_EQ(t->y, 2 * by + 1);
        EXPECT_EQ(t->enabled, 0);
    }

    ASSERT_TRUE(f.generator.buildTombEntrance(f.map));
    EXPECT_TRUE(second.state & roomstate::kFeature);
    const GeneratorRoom* tomb = nullptr;
    // The tomb is found by its kind, not by its index, because its place in the feature list
    // depends on a draw.
    for (const GeneratorRoom* r : f.generator.featureRooms())
        if (r->kind == features::kTombKind) tomb = r;
    ASSERT_NE(tomb, nullptr);
    EXPECT_EQ(tomb->x, second.x + 3);
    EXPECT_EQ(tomb->xext, 6);
    expectFixed(f.map, tomb->x, tomb->y, 202);
    expectFixed(f.map, tomb->x + 2, tomb->y + 5, 193);
    expectFixed(f.map, tomb->x + 5, tomb->y + 2, 112);
    expectFixed(f.map, tomb->x + 5, tomb->y + 5, 3);
    const LevelTransition* t = transitionOfRow(f.map, features::kTombRow);
    ASSERT_NE(t, nullptr);
    // In half-cells this is column tomb x + 2 and row tomb y + 5, the stamped cell that holds tile
    // 193.
    EXPECT_EQ(t->x, 2 * tomb->x + 5);
    EXPECT_EQ(t->y, 2 * tomb->y + 10);
    EXPECT_EQ(t->enabled, 1);

    // Both hubs carry a feature now: no hub is left for a third.
    crt::ScriptedDraws none({});
    EXPECT_FALSE(f.generator.buildTombEntrance(f.map));
    EXPECT_FALSE(f.generator.buildButcherEntrance(f.map));
}

TEST(QuestEntranceTest, TheWaterPassageNeedsALargeSideRoomOfSevenByEight) {
    GeneratorFixture f;
    f.side(6, 6, 6, 9, f.generator.largeRooms_);   // one cell too narrow
    f.side(20, 6, 9, 7, f.generator.largeRooms_);  // one cell too short
    GeneratorRoom& corridor = f.side(6, 30, 9, 9, f.generator.largeRooms_);
    // At 9 x 9 this room is large enough, so only its kind can rule it out.
    corridor.kind = static_cast<std::int32_t>(RoomKind::HubCorridor);
    {
        // Nothing qualifies, so the search must give up before it draws.
        crt::ScriptedDraws none({});
        EXPECT_FALSE(f.generator.buildWaterPassageEntrance(f.map));
        EXPECT_EQ(none.remaining(), 0u);
    }
    GeneratorRoom& room = f.side(30, 30, 7, 8, f.generator.largeRooms_);
    crt::ScriptedDraws draws({0, 0});  // the one candidate, the feature list's push
    ASSERT_TRUE(f.generator.buildWaterPassageEntrance(f.map));
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_TRUE(room.state & roomstate::kFeature);
    // The 3 x 4 block starts 2 cells inside the room. With 2 cells left on the far side as well,
    // that needs 2 + 3 + 2 = 7 by 2 + 4 + 2 = 8 cells, exactly this room's size.
    const int x = room.x + 2;
    const int y = room.y + 2;
    ASSERT_EQ(f.generator.featureRooms().size(), 1u);
    const GeneratorRoom& passage = *f.generator.featureRooms()[0];
    EXPECT_EQ(passage.kind, features::kWaterPassageKind);
    EXPECT_EQ(passage.x, x);
    EXPECT_EQ(passage.xext, 3);
    EXPECT_EQ(passage.yext, 4);
    expectFixed(f.map, x + 2, y + 1, 206);
    // The marks follow the block's two outer edges: the last column above and below tile 206, then
    // the bottom row. The corner where they meet gets no mark along x.
    EXPECT_TRUE(f.map.wallMarks(x + 2, y) & wallmark::kSpecialY);
    EXPECT_TRUE(f.map.wallMarks(x + 2, y + 2) & wallmark::kSpecialY);
    EXPECT_TRUE(f.map.wallMarks(x, y + 3) & wallmark::kSpecialX);
    EXPECT_TRUE(f.map.wallMarks(x + 1, y + 3) & wallmark::kSpecialX);
    EXPECT_FALSE(f.map.wallMarks(x + 2, y + 3) & wallmark::kSpecialX);
    const LevelTransition* t = transitionOfRow(f.map, features::kWaterPassageRow);
    ASSERT_NE(t, nullptr);
    // The transition lies on the cell with tile 206. Here x and y are both 32, so it is at (68,
    // 67), which is cell (34, 33).
    EXPECT_EQ(t->x, 2 * x + 4);
    EXPECT_EQ(t->y, 2 * y + 3);
    EXPECT_EQ(t->enabled, 1);
    // The room that holds it takes no second one.
    EXPECT_FALSE(f.generator.buildWaterPassageEntrance(f.map));
}

TEST(FeatureRoomTest, TheGuardianNeedsAnOpenMediumRoom) {
    GeneratorFixture f;
    f.side(6, 6, 4, 5, f.generator.mediumRooms_);
    f.side(20, 6, 5, 5, f.generator.mediumRooms_);
    EXPECT_FALSE(f.generator.markGuardianRoom(f.map));
    EXPECT_TRUE(f.generator.featureRooms().empty());
    // This room has the same size as the second one and differs only in its place and in the last
    // argument, so being open is what makes it acceptable.
    GeneratorRoom& open = f.side(30, 6, 5, 5, f.generator.mediumRooms_, true);
    crt::ScriptedDraws draws({0, 0});
    ASSERT_TRUE(f.generator.markGuardianRoom(f.map));
    EXPECT_EQ(open.kind, features::kGuardianKind);
    ASSERT_EQ(f.generator.featureRooms().size(), 1u);
    // Unlike the entrances, the guardian gets no new room inside another one: the feature list
    // points at the medium room itself.
    EXPECT_EQ(f.generator.featureRooms()[0], &open);
}

TEST(FeatureRoomTest, FeatureSpotsLieOneCellInsideOnOpenUnprotectedCells) {
    GeneratorFixture f;
    struct Case {
        int xext, yext, w, h;
        int candidates;  // 0: refused without a draw
    };
    // The block keeps one cell free on each side, so there are (xext - w - 1) * (yext - h - 1)
    // positions: for 6 x 7 and a 2 x 3 block, 3 * 3 = 9. The 20 x 20 room would have positions
    // too, but its block of 16 * 8 = 128 cells is refused for its size.
    const Case cases[] = {
        {4, 5, 2, 3, 1},                          // exactly room for one block
        {3, 5, 2, 3, 0},                          // w + 2 > xext
        {4, 4, 2, 3, 0},                          // h + 2 > yext
        {6, 7, 2, 3, 3 * 3}, {20, 20, 16, 8, 0},  // a block of 128 cells or more
    };
    const int corners[][2] = {{6, 6}, {16, 6}, {26, 6}, {6, 20}, {24, 22}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(testing::Message() << c.xext << " x " << c.yext);
        GeneratorRoom& room =
            f.side(corners[k][0], corners[k][1], c.xext, c.yext, f.generator.smallRooms_);
        // The draw is reduced modulo the number of candidates and must land on the last one: with
        // 9 candidates, 9008 % 9 = 8. In the refused cases the value is never taken.
        crt::ScriptedDraws draws({1000 * c.candidates + c.candidates - 1});
        int x = -1;
        int y = -1;
        bool found = features::findFeatureSpot(f.generator.area(), room, c.w, c.h, x, y);
        EXPECT_EQ(found, c.candidates > 0);
        EXPECT_EQ(draws.remaining(), c.candidates > 0 ? 0u : 1u);
        if (!found) continue;
        // The last candidate: x outer, y inner.
        EXPECT_EQ(x, room.x + room.xext - c.w - 1);
        EXPECT_EQ(y, room.y + room.yext - c.h - 1);
    }
    // A protected or walled cell in the block rules a position out.
    GeneratorFixture g;
    // A 4 x 5 room has a single position for this block, (11, 11), covering x 11 to 12 and y 11 to
    // 13. One bad cell is therefore enough to refuse the room.
    GeneratorRoom& room = g.side(10, 10, 4, 5, g.generator.smallRooms_);
    // This is the block's last cell and the pillar below stands on its first, so the search has to
    // look at the whole block.
    g.map.setCellFlags(12, 13, cellflag::kProtected);
    int x = 0;
    int y = 0;
    EXPECT_FALSE(features::findFeatureSpot(g.generator.area(), room, 2, 3, x, y));
    // The protection is lifted first, so that the pillar alone causes the second refusal.
    g.map.setCellFlags(12, 13, 0);
    g.map.setCellCode(11, 11, cellcode::kPillar);
    EXPECT_FALSE(features::findFeatureSpot(g.generator.area(), room, 2, 3, x, y));
}

TEST(FeatureRoomTest, LoreBookTakesAnOpenRoomAndTheWaypointQuietensItsSpot) {
    GeneratorFixture f;
    GeneratorRoom& closed = f.side(6, 6, 8, 8, f.generator.largeRooms_);
    GeneratorRoom& open = f.side(20, 6, 8, 8, f.generator.largeRooms_, true);
    // Only one room is open, so the seed can change the spot but not the choice of room. That is
    // why the spot is checked against bounds: x from 21 to 25 and y from 7 to 10.
    crt::srand(11);
    ASSERT_TRUE(f.generator.placeLoreBookRoom(f.map));
    EXPECT_EQ(open.kind, features::kLoreBookKind);
    EXPECT_TRUE(open.state & roomstate::kSpot);
    EXPECT_GT(open.spotX, open.x);
    EXPECT_LE(open.spotX + 2, open.x + open.xext - 1);
    EXPECT_GT(open.spotY, open.y);
    EXPECT_LE(open.spotY + 3, open.y + open.yext - 1);
    EXPECT_EQ(closed.kind, 0);

    // The waypoint may take a closed room; the lore book's room is no longer a plain one.
    ASSERT_TRUE(f.generator.placeWaypointRoom(f.map));
    EXPECT_EQ(closed.kind, features::kWaypointKind);
    EXPECT_TRUE(f.map.cellFlags(closed.spotX, closed.spotY) & cellflag::kQuiet);
    // The room's corner is quiet too, not just the spot.
    EXPECT_TRUE(f.map.cellFlags(closed.x, closed.y) & cellflag::kQuiet);
    EXPECT_FALSE(f.map.cellFlags(open.spotX, open.spotY) & cellflag::kQuiet);
    EXPECT_EQ(f.generator.featureRooms().size(), 2u);
    // Both rooms now have a kind of their own, so no plain one is left.
    EXPECT_FALSE(f.generator.placeWaypointRoom(f.map));
}

TEST(FeatureRoomTest, ContentsOfTheEntrancesAndSpots) {
    GeneratorFixture f;
    RoomFillContext context = f.context();
    // The fill functions are called here without a build, so the floor they clear half-cells from
    // has to be laid first.
    f.floor(4, 4, 40, 40);

    SideRoom butcher(f.generator.area(), 10, 10, 5, 5, nullptr, 0);
    features::fillButcherEntrance(context, butcher);
    ASSERT_EQ(f.map.spawnRecords().size(), 12u);
    const SpawnRecord& first = f.map.spawnRecords().front();
    EXPECT_EQ((std::vector<int>{first.kind, first.x, first.y, first.type, first.p0}),
              (std::vector<int>{4, 22, 20, 61, 0}));
    const SpawnRecord& last = f.map.spawnRecords().back();
    EXPECT_EQ((std::vector<int>{last.x, last.y, last.type, last.p0}),
              (std::vector<int>{20, 24, 61, 3}));
    // Cells 10 to 14 are half-cells 20 to 29, so 29 is the last one cleared and 30 is still floor.
    EXPECT_EQ(f.map.halfCell(29, 29), halfcell::kNothing);
    EXPECT_EQ(f.map.halfCell(30, 29), halfcell::kFloor);

    SideRoom passage(f.generator.area(), 20, 10, 3, 4, nullptr, 0);
    features::fillWaterPassageEntrance(context, passage);
    // The cleared area is 8 half-cells each way, while the passage is only 3 cells, or 6
    // half-cells, wide: one more column of cells is cleared beyond it.
    EXPECT_EQ(f.map.halfCell(40 + 7, 20 + 7), halfcell::kNothing);
    EXPECT_EQ(f.map.halfCell(40 + 8, 20), halfcell::kFloor);
    EXPECT_EQ(f.map.halfCell(40, 20 + 8), halfcell::kFloor);
    // The butcher's 12 records come first, so the passage's start at index 12.
    EXPECT_EQ(f.map.spawnRecords()[12], (SpawnRecord{4, 16, 45, 22, 0, 0, 0, 0}));
    EXPECT_EQ(f.map.spawnRecords()[13], (SpawnRecord{4, 16, 45, 24, 0, 0, 0, 0}));

    SideRoom lore(f.generator.area(), 10, 20, 6, 6, nullptr, 0);
    lore.spotX = 11;
    lore.spotY = 21;
    features::fillLoreBookRoom(context, lore);
    // The book's own record is the last one added, so the six of type 16 must go in before it.
    EXPECT_EQ(f.map.spawnRecords().back(), (SpawnRecord{4, 7, 23, 44, 0, 1, 0, 0}));
    EXPECT_EQ(f.countRecords(4, 16), 2 + 6);
    // This cell and the half-cell checked next are the far corner of the 2 x 3 block at the spot:
    // 2 * 12 + 1 = 25 and 2 * 23 + 1 = 47.
    EXPECT_EQ(f.map.cellFlags(12, 23), cellflag::kProtected);
    EXPECT_EQ(f.map.halfCell(25, 47), halfcell::kNothing);
    EXPECT_EQ(f.map.halfCell(26, 42), halfcell::kFloor);

    SideRoom waypoint(f.generator.area(), 20, 20, 6, 6, nullptr, 0);
    waypoint.spotX = 21;
    waypoint.spotY = 22;
    features::fillWaypointRoom(context, waypoint);
    EXPECT_EQ(f.map.spawnRecords().back(), (SpawnRecord{4, 40, 43, 45, 0, 0, 0, 0}));
    EXPECT_EQ(f.countRecords(4, 16), 2 + 6 + 4);
    const LevelTransition* t = transitionOfRow(f.map, features::kWaypointRow);
    ASSERT_NE(t, nullptr);
    // The transition shares its half-cell with the waypoint's record, 2 * 21 + 1 and 2 * 22 + 1,
    // and starts disabled.
    EXPECT_EQ(t->x, 43);
    EXPECT_EQ(t->y, 45);
    EXPECT_EQ(t->enabled, 0);
}

TEST(FeatureRoomTest, TheGuardianDrawsABoundedNumberOfTimes) {
    GeneratorFixture f;
    RoomFillContext context = f.context();
    SideRoom room(f.generator.area(), 10, 10, 4, 5, nullptr, 0);
    // No free floor at all: as many tries as the room has half-cells, then the attempt fails.
    const std::uint32_t before = crt::randState();
    crt::srand(before);
    EXPECT_FALSE(features::fillGuardianRoom(context, room));
    std::uint32_t state = before;
    // Repeats the generator's own step to find the state it must end in. Each try takes two draws,
    // one per axis, and 4 x 5 cells make 8 * 10 half-cells, so 160 steps. The unsigned arithmetic
    // wraps at 32 bits as the step needs.
    for (int k = 0; k < 2 * 8 * 10; ++k) state = state * 214013u + 2531011u;
    EXPECT_EQ(crt::randState(), state);
    EXPECT_TRUE(f.map.spawnRecords().empty());

    // One free half-cell: the draws go on until they meet it.
    f.map.setHalfCell(23, 25, halfcell::kFloor);
    // The first pair gives (20, 20), which is not floor, so it is drawn again; the second gives 20
    // + 3 and 20 + 5, the one free half-cell.
    crt::ScriptedDraws draws({0, 0, 3, 5});
    ASSERT_TRUE(features::fillGuardianRoom(context, room));
    EXPECT_EQ(f.map.spawnRecords().back(), (SpawnRecord{7, 42, 23, 25, 94, 8, 0, 0}));
}

}  // namespace
