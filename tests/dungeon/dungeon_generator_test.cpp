// The random dungeon generator: parameters, the attempt loop, hubs and their corridors, side
// rooms, the stairs and the tiles chosen from cell codes.
#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "world/LevelTransitionTable.h"

namespace {

// The tests go from the level parameters to whole builds, then to single steps run on small maps:
// room placement, stairs, tile sweeps and the random tile picks. Most steps take their random
// numbers from a scripted queue, so a test fixes which values are drawn and often how many, while
// whole builds use a fixed seed and check only broad results. Where a generator object works on a
// map of the test's own, beginAttempt must come first, then clearCells, and endAttempt closes the
// work.
TEST(GeneratorParamsTest, ValuesByLevelAndDifficulty) {
    struct Case {
        int level, difficulty;
        int area, width, hubs, monsters, leaders, packs, storeMin, monsterLevel;
        std::uint32_t phases;
    };
    // The level's two draws are scripted as 1 and 0: one more leader, no more packs.
    const Case cases[] = {
        {1, 0, 664, 52, 2, 160, 0, 0, 0, 1, 0x00},      {1, 1, 1200, 56, 2, 320, 3, 2, 0, 16, 0},
        {2, 0, 900, 52, 3, 160, 3, 0, 1, 2, 0x86},      {3, 2, 1400, 64, 3, 480, 5, 3, 1, 33, 0x08},
        {4, 3, 2400, 80, 3, 1280, 11, 13, 1, 49, 0xE0}, {9, 0, 1024, 52, 3, 256, 2, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " difficulty " << c.difficulty);
        crt::ScriptedDraws draws({1, 0});
        GeneratorParams p = levelParameters(c.level, c.difficulty);
        EXPECT_EQ(p.totalArea, c.area);
        EXPECT_EQ(p.width, c.width);
        // The table has one size column because the map is square.
        EXPECT_EQ(p.height, c.width);
        EXPECT_EQ(p.hubCount, c.hubs);
        EXPECT_EQ(p.monsterCount, c.monsters);
        EXPECT_EQ(p.leaderCount, c.leaders);
        EXPECT_EQ(p.packCount, c.packs);
        EXPECT_EQ(p.storeMin, c.storeMin);
        EXPECT_EQ(p.monsterLevel, c.monsterLevel);
        EXPECT_EQ(p.phaseFlags, c.phases);
        EXPECT_EQ(p.difficulty, c.difficulty);
        // Levels 2 to 4 use up both draws, while levels 1 and 9 must leave both in the queue. An
        // extra draw there would shift the random numbers that follow it.
        bool drawsTaken = c.level >= 2 && c.level <= 4;
        EXPECT_EQ(draws.remaining(), drawsTaken ? 0u : 2u);
    }
}

// Steps that always fail, so every attempt does.
class FailingGenerator : public CathedralGenerator {
  public:
    using CathedralGenerator::CathedralGenerator;
    int monsterPasses = 0;

  protected:
    // Returning false here rejects the attempt at its monster step, and the counter proves that at
    // least one attempt got that far.
    bool placeMonsters(LevelMap&) override {
        ++monsterPasses;
        return false;
    }
};

TEST(DungeonGeneratorTest, BuildsThatFailEveryAttemptGiveNoMap) {
    crt::srand(7);
    FailingGenerator failing(levelParameters(1, 0));
    EXPECT_EQ(failing.generate(1), nullptr);
    EXPECT_EQ(failing.attemptsMade(), 255);
    // The count is compared with zero and not with 255, which leaves room for attempts that end in
    // an earlier step.
    EXPECT_GT(failing.monsterPasses, 0);
    // A failed build must not leave the rooms of its last attempt behind.
    EXPECT_TRUE(failing.rooms().empty());

    DungeonGenerator noStairs(levelParameters(1, 0));  // the base places no stairs
    EXPECT_EQ(noStairs.generate(1), nullptr);
    EXPECT_EQ(noStairs.attemptsMade(), 255);
}

TEST(DungeonGeneratorTest, OnlyBuilderOneMakesARandomLevel) {
    // The list has one value below the range and the neighbours of 1 on both sides. The lookup and
    // the build must agree on every one of them.
    for (int index : {-1, 0, 2, 3, 4, 5, 6, 7}) {
        crt::srand(3);
        EXPECT_EQ(DungeonGenerator::createRandomLevel(index, nullptr, 2, 0), nullptr) << index;
        EXPECT_FALSE(DungeonGenerator::hasBuilder(index)) << index;
    }
    EXPECT_TRUE(DungeonGenerator::hasBuilder(1));
    crt::srand(3);
    auto map = DungeonGenerator::createRandomLevel(1, nullptr, 2, 0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name(), "LEVEL 2");
    EXPECT_EQ(map->dungeonType(), 1u);
    EXPECT_EQ(map->byteAt(0), 25);
    EXPECT_EQ(map->byteAt(1), 25);
}

// Sets only the hub count; the other parameters keep their defaults.
GeneratorParams twoHubs() {
    GeneratorParams p;
    p.hubCount = 2;
    return p;
}

TEST(RoomPlacementTest, TwoHubsAGapApartGetOneCorridorOverTheWholeGap) {
    OpenGenerator generator(twoHubs());
    LevelMap map("T", 52, 52, 1, 0, 1);
    generator.beginAttempt(map);
    generator.area().clearCells();
    // First cell: the bag keeps (0,1) (1,0) (1,2) (2,1) in order, so (2,1) is taken; the
    // hub list draw; next cell: (1,1) and (0,1) in order, so (0,1), two steps along x.
    crt::ScriptedDraws draws({0, 1, 2, 3, 0, 0, 1, 0, 0});
    ASSERT_TRUE(generator.placeHubRooms(2));
    ASSERT_EQ(generator.rooms().size(), 3u);
    ASSERT_EQ(generator.largeRooms().size(), 1u);
    const GeneratorRoom& corridor = *generator.largeRooms()[0];
    // Hub corners on the grid lie 14 cells apart around the middle one at 52 / 2 - 6 = 20, so east
    // is 34 and west is 6. A hub is 11 cells wide, so the gap runs from 6 + 11 = 17 up to 34,
    // which is 17 cells.
    const int east = 52 / 2 - 6 + 14;
    const int west = 52 / 2 - 6 - 14;
    EXPECT_EQ(corridor.kind, static_cast<int>(RoomKind::HubCorridor));
    EXPECT_EQ(corridor.x, west + 11);
    EXPECT_EQ(corridor.xext, east - (west + 11));  // the whole gap, 17 cells
    EXPECT_EQ(corridor.yext, 7);
    EXPECT_EQ(corridor.linkedSides, 0xFu);
    // Nothing was built on the skipped middle cell of the grid.
    EXPECT_EQ(map.cellFlags(52 / 2, 52 / 2 - 6) & cellflag::kInRoom, 0);
    // This cell is in the middle row of the corridor's seven. The cell checked before it is in row
    // 20, where the skipped hub would have started, and the corridor does not reach that row.
    EXPECT_EQ(map.cellFlags(corridor.x + 5, corridor.y + 3) & cellflag::kInRoom, cellflag::kInRoom);
    generator.endAttempt();
}

TEST(RoomPlacementTest, ARoomOfNineCellsGetsNoChildren) {
    OpenGenerator generator(twoHubs());
    LevelMap map("T", 52, 52, 1, 0, 1);
    generator.beginAttempt(map);
    generator.area().clearCells();
    // The generator's room list owns the room. The hub list holds only a plain pointer to it, so
    // the room has to be in the owning list first.
    generator.rooms_.push_back(
        std::make_unique<SideRoom>(generator.area(), 20, 20, 3, 3, nullptr, 0));
    generator.hubRooms_.push_back(generator.rooms_.back().get());
    // Plenty of area is left to spend, so the refusal must come from the 3 x 3 room itself and not
    // from a used-up budget.
    generator.areaLeft = 100;
    crt::ScriptedDraws draws({});
    EXPECT_FALSE(generator.growSideRooms());
    EXPECT_EQ(generator.rooms().size(), 1u);
    EXPECT_EQ(generator.areaLeft, 100);
    generator.endAttempt();
}

TEST(RoomPlacementTest, ANeighbourOneCellWideAtTheDrawnOffsetDrawsNothing) {
    LevelMap map("T", 52, 52, 1, 0, 1);
    GeneratorArea area(map, 4, 48, 4, 48);
    SideRoom room(area, 20, 20, 6, 6, nullptr, 0);
    crt::ScriptedDraws draws({5});
    int x = 0;
    int y = 0;
    // The neighbour is 1 wide and 2 deep. Its y is 20 - 2 = 18, so it fills rows 18 and 19 and
    // touches the room that starts at row 20. The scripted 5 must still be in the queue
    // afterwards.
    EXPECT_TRUE(room.placeNeighbour(x, y, side::kLowY, 1, 2, 1000));
    EXPECT_EQ(draws.remaining(), 1u);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 18);
    EXPECT_TRUE(room.placeNeighbour(x, y, side::kLowY, 3, 2, 1000));
    // This call takes the 5 that the first one left: 20 - 3 + 1 = 18, plus 5 % 4 = 1, gives 19.
    EXPECT_EQ(x, 20 - 3 + 1 + 5 % 4);
}

TEST(StairsTest, StampsPutTheirTilesAndFixTheirCells) {
    LevelMap map("T", 20, 20, 1, 0, 1);
    GeneratorArea area(map, 4, 16, 4, 16);
    area.clearCells();
    // This corner cell gets no tile from the stamp's list below, but it starts as a protected wall
    // so the test can show that the stamp also changes its code and lifts the protection.
    map.setCellCode(9, 11, cellcode::kWallY);
    map.setCellFlags(9, 11, cellflag::kProtected);
    ASSERT_TRUE(stairs::stampUp(area, 10, 10));
    struct Fixed {
        int x, y;
        std::uint16_t tile;
    };
    for (Fixed f :
         {Fixed{9, 10, 66}, {10, 9, 63}, {10, 10, 64}, {10, 11, 65}, {11, 10, 67}, {11, 11, 68}}) {
        EXPECT_EQ(map.tile(f.x, f.y), f.tile);
        EXPECT_EQ(map.wallMarks(f.x, f.y), wallmark::kFixed);
        EXPECT_EQ(map.cellFlags(f.x, f.y), 11);
    }
    // The column next to the stamp gets flags as well, with a value that differs from the 11 of
    // the stamped cells.
    for (int y = 9; y <= 11; ++y) EXPECT_EQ(map.cellFlags(8, y), 10);
    EXPECT_EQ(map.cellCode(9, 11), cellcode::kCrossing);
    EXPECT_EQ(map.cellFlags(9, 11) & cellflag::kProtected, 0);
    EXPECT_FALSE(stairs::stampUp(area, 4, 10));   // a - 1 below the area
    EXPECT_FALSE(stairs::stampUp(area, 10, 15));  // b + 1 at the limit

    ASSERT_TRUE(stairs::stampDown(area, 6, 6));
    EXPECT_EQ(map.tile(6, 5), 62);
    EXPECT_EQ(map.tile(7, 7), 60);
    // The down stamp reaches column a + 1, as the tile at (7, 7) shows, so a = 15 would need
    // column 16, the area's exclusive limit.
    EXPECT_FALSE(stairs::stampDown(area, 15, 6));
    EXPECT_EQ(stairs::entranceRow(4), 14);
    EXPECT_EQ(stairs::exitRow(3), 13);
    EXPECT_EQ(stairs::exitRow(4), 0);
}

TEST(StairsTest, AHubOffersItsMiddleWallAndADoorBlocksASideRoom) {
    LevelMap map("T", 52, 52, 1, 0, 1);
    GeneratorArea area(map, 4, 48, 4, 48);
    area.clearCells();
    HubRoom hub(area, 20, 20);
    ASSERT_TRUE(hub.carve());
    int sx = 0;
    int sy = 0;
    // One script serves both searches in turn, so the up search has to stay ahead of the down
    // search.
    crt::ScriptedDraws draws({0, 3});
    ASSERT_TRUE(stairs::findUpSpot(area, hub, sx, sy));
    EXPECT_EQ(sx, 20);
    EXPECT_EQ(sy, 20 + 2 + 2);
    ASSERT_TRUE(stairs::findDownSpot(hub, area, sx, sy));
    EXPECT_EQ(sx, 22);
    EXPECT_EQ(sy, 28);

    SideRoom room(area, 8, 8, 4, 6, nullptr, 0);
    ASSERT_TRUE(room.carve());
    // The room covers rows 8 to 13, so these doors fill its low-x wall between the two corners.
    for (int y = 9; y <= 12; ++y) map.setWallMarks(8, y, wallmark::kDoorY);
    EXPECT_FALSE(stairs::findUpSpot(area, room, sx, sy));
}

// Runs the tile sweeps on a hand-made grid.
class DecorateTest : public ::testing::Test {
  protected:
    DecorateTest() : generator_(GeneratorParams{}), map_("T", 12, 12, 1, 0, 1) {
        generator_.beginAttempt(map_);
        generator_.area().clearCells();
    }
    // The destructor body runs before the members are destroyed, so the map still exists when the
    // attempt ends.
    ~DecorateTest() override { generator_.endAttempt(); }
    // Sets a cell's code and marks together. Despite its name it also makes walls and solid cells.
    void open(int x, int y, std::uint8_t code, std::uint16_t marks) {
        map_.setCellCode(x, y, code);
        map_.setWallMarks(x, y, marks);
    }

    OpenGenerator generator_;
    LevelMap map_;
};

TEST_F(DecorateTest, SolidCellsGetTheirFixedTilesAndNothingIsLeftWithoutATile) {
    open(5, 5, cellcode::kWallX, wallmark::kSolid);
    open(6, 6, cellcode::kWallY, wallmark::kSolid);
    generator_.decorateCells();
    EXPECT_EQ(map_.tile(0, 0), 203);
    EXPECT_EQ(map_.tile(11, 11), 203);
    EXPECT_EQ(map_.tile(5, 5), 204);  // solid wall ends
    EXPECT_EQ(map_.tile(6, 6), 205);
    // This cell was left untouched between the two solid walls, and it takes 201 where the map's
    // corners take 203.
    EXPECT_EQ(map_.tile(6, 5), 201);
    // Tile 0 counts as no tile, and the check covers the whole map, borders included.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y) EXPECT_NE(map_.tile(x, y), 0) << x << "," << y;
}

TEST_F(DecorateTest, DoorsWallEndsAndFloorTiles) {
    open(5, 5, cellcode::kOpen, 0);                  // floor: draws 0 then picks 104
    open(7, 7, cellcode::kWallX, wallmark::kDoorX);  // W is solid: a wall end with a door
    open(8, 7, cellcode::kOpen, 0);                  // east of the wall end: becomes 13
    open(5, 8, cellcode::kWallY, wallmark::kDoorY);
    open(5, 7, cellcode::kWallY, 0);  // N of the door: the run goes on
    crt::ScriptedDraws draws({0});
    generator_.decorateCells();
    EXPECT_EQ(map_.tile(5, 5), 104);
    // The sweep rewrites the cell code too: what was set as a plain wall along x is now a wall
    // end.
    EXPECT_EQ(map_.cellCode(7, 7), cellcode::kEndX);
    EXPECT_EQ(map_.tile(7, 7), 30);
    EXPECT_EQ(map_.cellCode(8, 7), cellcode::kFloorByEnd);
    EXPECT_EQ(map_.tile(5, 8), 26);
    // This step swaps the door tiles for their special ones, 26 to 176 and 30 to 178, so it can
    // only run once the sweep has chosen them.
    map_.markSpecialTiles();
    EXPECT_EQ(map_.tile(5, 8), 176);
    EXPECT_EQ(map_.tile(7, 7), 178);
}

TEST_F(DecorateTest, AnArchOnAWallAlongXFixesTheFloorNorthOfIt) {
    open(6, 6, cellcode::kWallX, wallmark::kArchX);
    // Walls on both sides keep the run going, so the arch cell does not turn into a wall end.
    open(5, 6, cellcode::kWallX, 0);
    open(7, 6, cellcode::kWallX, 0);
    open(6, 5, cellcode::kOpen, 0);
    // The open floor cell in the previous test took a draw. Here the arch fixes the floor's tile
    // at 141, so the script is empty.
    crt::ScriptedDraws draws({});
    generator_.decorateCells();
    EXPECT_EQ(map_.tile(6, 6), 35);
    EXPECT_EQ(map_.tile(6, 5), 141);
}

TEST(CellTilesTest, RandomVariantsFollowTheirDraws) {
    struct Case {
        std::deque<int> draws;
        std::uint16_t floor;
    };
    // A draw of 7 or 9 settles the tile alone, while 11, 64 and 12 lead to a second draw that
    // decides the outcome.
    const Case cases[] = {{{7}, 137}, {{9}, 138}, {{11, 0}, 162}, {{64, 1}, 163}, {{12, 3}, 13}};
    for (const Case& c : cases) {
        crt::ScriptedDraws draws(c.draws);
        EXPECT_EQ(celltiles::randomFloorTile(), c.floor);
        EXPECT_EQ(draws.remaining(), 0u);
    }
    // The pairs sit on either side of a switch: 9 still gives the variant for a wall along y and
    // 10 the plain tile 2; for a wall along x the switch lies between 7 and 8.
    crt::ScriptedDraws walls({9, 10, 7, 8});
    EXPECT_EQ(celltiles::randomWallTileY(), 117);
    EXPECT_EQ(celltiles::randomWallTileY(), 2);
    EXPECT_EQ(celltiles::randomWallTileX(), 124);
    EXPECT_EQ(celltiles::randomWallTileX(), 1);
}

}  // namespace
