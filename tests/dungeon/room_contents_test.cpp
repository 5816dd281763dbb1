// What rooms hold: the fillers' objects, items and monster slots, the narrow rooms' roll, the
// library's fallback, pillar groups and clutter, and the content pass of a whole attempt.
#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "common/Random.h"
#include "dungeon/RoomContents.h"

namespace {

TEST(RoomContentsTest, MiddleAndCentreOfAnExtent) {
    // e: middle, centre
    const int cases[][3] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 1}, {4, 1, 1}, {5, 2, 2}, {6, 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(contents::middleOf(c[0]), c[1]) << c[0];
        EXPECT_EQ(contents::centreOf(c[0]), c[2]) << c[0];
    }
}

// A closed narrow room 2 x 5 with free floor on every half-cell of its rectangle.
struct NarrowRoomFixture : GeneratorFixture {
    NarrowRoomFixture() : room(side(10, 10, 2, 5, generator.narrowRooms_)) { floor(10, 10, 2, 5); }
    GeneratorRoom& room;
    const std::int32_t types[3] = {4, 20, 33};
};

TEST(RoomContentsTest, ANarrowClosedRoomTakesItsContentFromTheRoll) {
    struct Case {
        int roll;
        int centrepieces, libraries;
        bool treasure;
    };
    const Case cases[] = {
        {20, 0, 1, false}, {40, 0, 0, false}, {90, 1, 0, false}, {91, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll);
        NarrowRoomFixture f;
        RoomFillContext context = f.context();
        crt::srand(3);
        contents::fillNarrowRoom(context, f.room, c.roll, f.types, 3, {2, 1, 2, 1});
        EXPECT_EQ(f.countRecords(4, 51), c.centrepieces);
        EXPECT_EQ(f.countRecords(4, 6), c.libraries);
        int treasure = 0;
        for (const SpawnRecord& s : f.map.spawnRecords())
            treasure += s.kind == 5 || (s.kind == 4 && s.type == 24);
        EXPECT_EQ(treasure > 0, c.treasure);
        // Special rooms offer their slots to the dense list, with the one type they were given.
        EXPECT_TRUE(f.generator.slots_.empty());
        for (const MonsterSlot& s : f.generator.denseSlots_) EXPECT_NE(s.monsterType, 4);
    }
}

TEST(RoomContentsTest, ALibraryWhoseWallsBothHaveAnOpeningBecomesACentrepiece) {
    GeneratorFixture f;
    GeneratorRoom& room = f.side(10, 10, 5, 5, f.generator.smallRooms_);
    f.floor(10, 10, 5, 5);
    f.map.setWallMarks(10, 12, wallmark::kDoorY);  // the middle of the column wall
    f.map.setWallMarks(12, 10, wallmark::kGapX);   // the middle of the row wall
    RoomFillContext context = f.context();
    const std::int32_t type = 7;
    crt::srand(9);
    EXPECT_FALSE(contents::fillLibrary(context, room, &type, 1));
    EXPECT_EQ(f.countRecords(4, 6), 0);
    EXPECT_EQ(f.countRecords(4, 51), 1);
    EXPECT_EQ(f.generator.denseSlots_.size(), static_cast<std::size_t>(10 * 10 - 4));

    // With only the row wall open to it, the library stands there without a draw.
    GeneratorFixture g;
    GeneratorRoom& other = g.side(10, 10, 5, 5, g.generator.smallRooms_);
    g.floor(10, 10, 5, 5);
    g.map.setWallMarks(10, 12, wallmark::kGapY);
    RoomFillContext c2 = g.context();
    crt::srand(9);
    EXPECT_TRUE(contents::fillLibrary(c2, other, &type, 1));
    const SpawnRecord& lectern = g.map.spawnRecords().front();
    EXPECT_EQ(lectern, (SpawnRecord{4, 6, 25, 21, 0, 0, 0, 0}));
    // Books on every other half-cell of the rows past the wall: 4 columns x 3 rows.
    EXPECT_EQ(g.countRecords(4, 11), 4 * 3);
}

TEST(RoomContentsTest, PillarGroupsStandThreeCellsApart) {
    GeneratorFixture f;
    GeneratorRoom& room = f.side(10, 10, 8, 4, f.generator.largeRooms_);
    f.floor(11, 11, 7, 3);
    RoomFillContext context = f.context();
    // Only row 12 has open cells above and below. 12 takes a group; 13 touches its protected
    // cells and draws nothing; 14 draws 0 but is too near; 15 is far enough; 16 touches it.
    crt::ScriptedDraws draws({0, 0, 0});
    contents::placePillarGroups(context, room);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(f.map.tile(12, 12), 128);
    EXPECT_EQ(f.map.tile(12, 11), 130);
    EXPECT_EQ(f.map.tile(11, 11), 129);
    EXPECT_EQ(f.map.tile(13, 12), 0);
    EXPECT_EQ(f.map.tile(15, 12), 128);
    EXPECT_TRUE(f.map.cellFlags(14, 11) & cellflag::kProtected);
    EXPECT_EQ(f.map.halfCell(30, 24), halfcell::kNothing);
    EXPECT_EQ(f.map.halfCell(31, 24), halfcell::kFloor);
}

TEST(RoomContentsTest, ClutterSpreadsFromItsCellButNeverNextToADoor) {
    GeneratorFixture f;
    f.floor(10, 10, 6, 6);
    RoomFillContext context = f.context();
    crt::srand(4);
    contents::placeClutter(context, 24, 24, 5);
    int placed = 0;
    for (const SpawnRecord& s : f.map.spawnRecords()) {
        placed += 1;
        EXPECT_TRUE(s.type == 4 || s.type == 5);
        EXPECT_LE(std::abs(s.x - 24), 4);
        EXPECT_LE(std::abs(s.y - 24), 4);
        if (s.type == 5) {
            EXPECT_EQ(s.p1, 0);
        }
    }
    EXPECT_EQ(placed, 5);

    GeneratorFixture g;
    g.floor(10, 10, 6, 6);
    g.map.setWallMarks(13, 11, wallmark::kDoorX);
    RoomFillContext c2 = g.context();
    contents::placeClutter(c2, 24, 24, 5);
    EXPECT_TRUE(g.map.spawnRecords().empty());
}

TEST(RoomContentsTest, BarrelsNeedTwoOpenCellsAndFreeFloorAround) {
    GeneratorFixture f;
    f.floor(10, 10, 6, 6);
    RoomFillContext context = f.context();
    EXPECT_TRUE(contents::isClearForBarrel(context, 12, 12));
    f.map.setCellCode(13, 12, cellcode::kPillar);
    EXPECT_FALSE(contents::isClearForBarrel(context, 12, 12));
    f.map.setCellCode(13, 12, cellcode::kOpen);
    f.map.setHalfCell(27, 26, halfcell::kObject);  // 2x + 3, 2y + 2
    EXPECT_FALSE(contents::isClearForBarrel(context, 12, 12));
    f.map.setHalfCell(27, 26, halfcell::kFloor);
    f.map.setCellFlags(12, 12, cellflag::kProtected);
    EXPECT_FALSE(contents::isClearForBarrel(context, 12, 12));
}

TEST(RoomContentsTest, BlockedInteriorIsAStairsCellOrAProtectedCellPastTheFirstRowAndColumn) {
    GeneratorFixture f;
    GeneratorRoom& room = f.side(10, 10, 5, 5, f.generator.smallRooms_);
    RoomFillContext context = f.context();
    EXPECT_FALSE(contents::hasBlockedInterior(context, room));
    f.map.setCellFlags(10, 13, cellflag::kProtected);
    f.map.setCellFlags(13, 10, cellflag::kProtected);
    EXPECT_FALSE(contents::hasBlockedInterior(context, room));
    f.map.setCellFlags(11, 11, cellflag::kProtected);
    EXPECT_TRUE(contents::hasBlockedInterior(context, room));
    f.map.setCellFlags(11, 11, 0);
    f.map.setCellFlags(10, 10, cellflag::kStairs);
    EXPECT_TRUE(contents::hasBlockedInterior(context, room));
}

TEST(RoomContentsTest, TypeSearchesShuffleTheMatchingIndexesAndAnswerTheLast) {
    const std::int32_t types[] = {50, 3, 44, 14, 15, 49};
    {
        crt::ScriptedDraws draws({0, 0});  // swap 0 with 0, then 1 with 0
        EXPECT_EQ(contents::findTypeInRange0to14(types, 6), 1);
        EXPECT_EQ(draws.remaining(), 0u);
    }
    {
        crt::ScriptedDraws draws({1, 1});  // [2, 5] becomes [5, 2]
        EXPECT_EQ(contents::findTypeInRange42to49(types, 6), 2);
    }
    const std::int32_t none[] = {20, 30};
    crt::ScriptedDraws draws({});
    EXPECT_EQ(contents::findTypeInRange42to49(none, 2), -1);
    EXPECT_EQ(contents::findTypeInRange0to14(none, 0), -1);
}

TEST(RoomContentsTest, AnOrdinaryRoomPlacesChestsBarrelsAndPotionsByItsRoll) {
    GeneratorFixture f;
    GeneratorRoom& room = f.side(10, 10, 3, 3, f.generator.smallRooms_);
    f.floor(11, 11, 2, 2);
    RoomFillContext context = f.context();
    context.chests = 2;  // the next chest is trapped
    const std::int32_t types[] = {9};
    // Cells (11,11), (11,12), (12,11), (12,12) in that order.
    crt::ScriptedDraws draws({
        5, 1, 2, 0,  // chest: trapped (odd: both searches find no wall), object 20, p0 0
        120,         // a potion
        200,         // nothing
        60,          // a barrel that has no room
    });
    contents::fillOrdinaryRoom(context, room, types, 1);
    ASSERT_GE(f.map.spawnRecords().size(), 2u);
    EXPECT_EQ(f.map.spawnRecords()[0], (SpawnRecord{4, 20, 22, 22, 0, 0, 1, 0}));
    EXPECT_EQ(f.map.spawnRecords()[1], (SpawnRecord{5, 247, 22, 24, 0, 0, 0, 0}));
    EXPECT_EQ(f.map.spawnRecords().size(), 2u);
    EXPECT_EQ(context.trappedChests, 1);
    // Its slots go to the ordinary list.
    EXPECT_TRUE(f.generator.denseSlots_.empty());
}

TEST(RoomContentsTest, WithoutMonsterTypesTheContentPassFailsTheAttempt) {
    GeneratorFixture f;
    f.generator.resetMonsterPlan(99);  // no monster type lives this deep
    f.side(10, 10, 5, 5, f.generator.smallRooms_);
    EXPECT_FALSE(f.generator.fillRooms(f.map));
    EXPECT_TRUE(f.map.spawnRecords().empty());
}

}  // namespace
