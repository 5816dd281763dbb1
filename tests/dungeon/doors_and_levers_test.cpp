// Door records from the door tiles, the share of doors and chests that get a lever, and the
// searches for a wall that takes one.
#include <gtest/gtest.h>

#include <vector>

#include "common/Random.h"
#include "dungeon/DoorsAndLevers.h"
#include "dungeon/GeneratorArea.h"
#include "dungeon/RoomFillContext.h"
#include "world/LevelMap.h"

namespace {

// An open 24 x 24 map: every cell code 0, so a search passes over everything.
struct DoorFixture {
    DoorFixture() : map("T", 24, 24, 1, 0, 1), context(map, dense, ordinary, 25, 25) {
        GeneratorArea(map, 0, 24, 0, 24).clearCells();
    }
    void wall(int x, int y, int code, int tile, std::uint16_t marks = 0) {
        map.setCellCode(x, y, static_cast<std::uint8_t>(code));
        map.setTile(x, y, tile);
        map.setWallMarks(x, y, marks);
    }
    const SpawnRecord* record(int type) const {
        for (const SpawnRecord& s : map.spawnRecords())
            if (s.type == type) return &s;
        return nullptr;
    }

    LevelMap map;
    std::vector<MonsterSlot> dense, ordinary;
    RoomFillContext context;
};

TEST(DoorsTest, ALeverIsSoughtOnlyWhileTheLeveredShareIsBelowThePercent) {
    struct Case {
        int doors, levered;
        bool search;
    };
    // The first two doors never get one; 1 of 4 is 25 % (not below), 1 of 5 is 20 %.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true},
                          {4, 1, false}, {5, 1, true},  {8, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.doors << " doors, " << c.levered << " levered");
        DoorFixture f;
        f.map.setTile(5, 10, 175);          // a door in a wall along x
        f.wall(5, 6, cellcode::kWallX, 1);  // the wall it searches toward lower y
        f.context.doors = c.doors;
        f.context.leveredDoors = c.levered;
        doors::placeDoors(f.context);
        const SpawnRecord* door = f.record(doors::kDoorType);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(*door, (SpawnRecord{4, 34, 11, 20, 2, 0,
                                      static_cast<std::int16_t>(c.search ? 2 : 0), 0}));
        ASSERT_EQ(f.map.extraRecords()->size(), c.search ? 1u : 0u);
        if (c.search) {
            const LayoutObjectRecord& lever = f.map.extraRecords()->front();
            EXPECT_EQ(lever.x, 11);
            EXPECT_EQ(lever.y, 12);
            EXPECT_EQ(lever.value, 2);
            EXPECT_EQ(lever.third, 0);
        }
        EXPECT_EQ(f.context.doors, c.doors + 1);
        EXPECT_EQ(f.context.leveredDoors, c.levered + (c.search ? 1 : 0));
    }
}

TEST(DoorsTest, TileOneSeventySevenGivesTwoDoorsAndAPillarItsObject) {
    DoorFixture f;
    f.map.setTile(7, 9, 177);
    f.map.setTile(3, 4, 128);
    doors::placeDoors(f.context);
    const std::vector<SpawnRecord> expected = {
        {4, 33, 6, 8, 0, 0, 0, 0},
        {4, 34, 15, 18, 2, 0, 0, 0},
        {4, 34, 14, 19, 1, 0, 0, 0},
    };
    EXPECT_EQ(f.map.spawnRecords(), expected);
    EXPECT_EQ(f.context.doors, 2);
}

TEST(DoorsTest, LeverSearchesWalkToTheFirstWallThatIsNotOpen) {
    struct Case {
        const char* what;
        int code, tile;
        std::uint16_t marks;
        int distance;  // cells from the start to the deciding cell
        bool lever;
    };
    const Case alongY[] = {
        {"plain wall along x", cellcode::kWallX, 1, 0, 3, true},
        {"wall end", cellcode::kEndX, 185, 0, 11, true},
        {"crossing", cellcode::kCrossing, 191, 0, 5, true},
        {"tile not for levers", cellcode::kWallX, 2, 0, 3, false},
        {"twelve cells away", cellcode::kWallX, 1, 0, 12, false},
        {"a wall along y is passed over", cellcode::kWallY, 1, 0, 3, false},
        {"a gap is passed over", cellcode::kWallX, 1, wallmark::kGapX, 3, false},
        {"floor next to a wall end stops it", cellcode::kFloorByEnd, 1, 0, 3, false},
    };
    for (const Case& c : alongY) {
        SCOPED_TRACE(c.what);
        DoorFixture f;
        f.wall(6, 20 - c.distance, c.code, c.tile, c.marks);
        f.context.nextLinkId = 7;
        EXPECT_EQ(doors::placeLeverTowardLowY(f.context, 13, 40), c.lever ? 7 : 0);
        EXPECT_EQ(f.context.nextLinkId, c.lever ? 8 : 7);
        ASSERT_EQ(f.map.extraRecords()->size(), c.lever ? 1u : 0u);
        if (c.lever) {
            EXPECT_EQ(f.map.extraRecords()->front().y, 2 * (20 - c.distance));
        }
    }
    const Case alongX[] = {
        {"plain wall along y", cellcode::kWallY, 2, 0, 4, true},
        {"end of a wall along y", cellcode::kEndY, 192, 0, 1, true},
        {"arch passed over", cellcode::kCrossing, 4, wallmark::kArchY, 2, false},
        {"tile not for levers", cellcode::kWallY, 1, 0, 2, false},
    };
    for (const Case& c : alongX) {
        SCOPED_TRACE(c.what);
        DoorFixture f;
        f.wall(20 - c.distance, 6, c.code, c.tile, c.marks);
        EXPECT_EQ(doors::placeLeverTowardLowX(f.context, 40, 13), c.lever ? 2 : 0);
        if (c.lever) {
            const LayoutObjectRecord& lever = f.map.extraRecords()->front();
            EXPECT_EQ(lever.x, 2 * (20 - c.distance));
            EXPECT_EQ(lever.y, 13);
            EXPECT_EQ(lever.third, 1);
        }
    }
    // A search that leaves the map finds nothing.
    DoorFixture f;
    EXPECT_EQ(doors::placeLeverTowardLowY(f.context, 5, 6), 0);
    EXPECT_EQ(doors::placeLeverTowardLowX(f.context, 6, 5), 0);
}

TEST(ChestTrapTest, TrappedChestsTryBothDirectionsAndKeepLinkOneWhenBothFail) {
    DoorFixture f;
    {
        crt::ScriptedDraws none({});
        EXPECT_EQ(doors::chestLink(f.context, 10, 10), 0);
        EXPECT_EQ(doors::chestLink(f.context, 10, 10), 0);
    }
    EXPECT_EQ(f.context.chests, 2);
    // Third chest: 0 of 2 trapped is below 25 %. An odd draw searches from (hx + 1, hy) and
    // then (hx, hy + 1); the map has no wall at all.
    crt::ScriptedDraws draws({1});
    EXPECT_EQ(doors::chestLink(f.context, 10, 10), 1);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(f.context.trappedChests, 1);
    EXPECT_EQ(f.context.chests, 3);
    EXPECT_EQ(f.context.nextLinkId, 2);
    // 1 of 3 is 33 %: the fourth is not trapped.
    EXPECT_EQ(doors::chestLink(f.context, 10, 10), 0);
}

TEST(ChestTrapTest, ChestsAndDoorsShareTheLinkIds) {
    DoorFixture f;
    f.context.chests = 2;
    f.context.doors = 2;
    // An even draw searches toward lower y from (hx - 1, hy): the wall row 2 over column 4.
    f.wall(4, 2, cellcode::kWallX, 4);
    f.wall(6, 2, cellcode::kWallX, 4);
    f.map.setTile(6, 8, 180);
    crt::ScriptedDraws draws({0});
    EXPECT_EQ(doors::chestLink(f.context, 10, 10), 2);
    doors::placeDoors(f.context);
    EXPECT_EQ(f.map.spawnRecords().back(), (SpawnRecord{4, 34, 13, 16, 2, 0, 3, 0}));
    ASSERT_EQ(f.map.extraRecords()->size(), 2u);
    EXPECT_EQ((*f.map.extraRecords())[0].x, 9);
    EXPECT_EQ((*f.map.extraRecords())[1].value, 3);
}

}  // namespace
