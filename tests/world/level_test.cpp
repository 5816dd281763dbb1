/*
 * Checks how a Level answers questions about its cells: where a free one is, how bright it is,
 * whether it is in sight and whether a wall faces the area in sight. The fixture builds an open
 * floor with light and sight maps, and the tests then alter single cells or sight flags and ask
 * again. Both cell searches write their result through an output argument and report success
 * separately. Random searches run on scripted draws, so their candidates are known beforehand. The
 * wall tests make a new Level for each case, because one reached cell has to decide the answer.
 */
#include "world/Level.h"

#include <gtest/gtest.h>

#include "common/CalculationModule.h"
#include "common/Random.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "world/LightMap.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

using namespace testsupport;

// The level member is built before SetUp runs and destroyed after TearDown, so its constructor and
// destructor have to manage without the screen offsets. The offsets are static state, which is why
// they are released after each test.
class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CalculationModule::buildTables();
        ScreenOffsets::setUp(800, 600, 800, 600);
        level.createLightAndSight();
    }
    void TearDown() override { ScreenOffsets::release(); }

    // Adds the solid bit and keeps the other flags. The cell pointer is used unchecked, so the
    // coordinates must be on the grid.
    void occupy(int x, int y) { level.grid().cellAt(x, y)->flags |= kCellSolid; }

    // Ten tiles a side make 20 x 20 cells, so cell coordinates run from 0 to 19.
    Level level{makeGrid(floorMap(10, 10))};
};

TEST_F(LevelTest, FreeCellSpiralWalksOutwardFromTheStart) {
    TilePoint out;
    ASSERT_TRUE(level.findFreeCellNear({5, 5}, 3, 1, false, out));
    EXPECT_EQ(out, (TilePoint{5, 5}));

    // The spiral: (5,4), (6,4), (6,5), (6,6), (5,6), (4,6), (4,5), (4,4), (4,3), ...
    const TilePoint order[] = {{5, 5}, {5, 4}, {6, 4}, {6, 5}, {6, 6},
                               {5, 6}, {4, 6}, {4, 5}, {4, 4}, {4, 3}};
    // Occupied cells add up from pass to pass. Once the first i + 1 entries are blocked, the
    // search must return entry i + 1, so the loop stops one short of the end.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        occupy(order[i].x, order[i].y);
        ASSERT_TRUE(level.findFreeCellNear({5, 5}, 3, 1, false, out));
        EXPECT_EQ(out, order[i + 1]) << i;
    }
}

TEST_F(LevelTest, FreeCellTestsByMask) {
    TilePoint out;
    // A closed door is skipped with mask 1 even though the cell is otherwise free.
    level.grid().setDoorState(5, 5, false, false);
    ASSERT_TRUE(level.findFreeCellNear({5, 5}, 3, 1, false, out));
    EXPECT_EQ(out, (TilePoint{5, 4}));
    // The cell that mask 1 has just passed over is free under mask 2: what counts as blocked
    // depends on the mask.
    EXPECT_TRUE(level.isFreeForSearch(5, 5, 2, false));
    // Mask 16 reads the occupied bit and the piece's solid bit.
    EXPECT_FALSE(level.isFreeForSearch(5, 5, 16, false));
    level.grid().setCell(3, 3, kWallTile, 5, 0, true);
    EXPECT_FALSE(level.isFreeForSearch(3, 3, 16, false));
    // Mask 64 accepts the very wall cell that mask 16 refuses.
    EXPECT_TRUE(level.isFreeForSearch(3, 3, 64, false));
    // Visible only: cells the sight map has reached.
    EXPECT_FALSE(level.isFreeForSearch(8, 8, 1, true));
    level.sight()->update({8, 8});
    EXPECT_TRUE(level.isFreeForSearch(8, 8, 1, true));
    // Off the grid the answer is false, so a search may test cells beyond the edge.
    EXPECT_FALSE(level.isFreeForSearch(-1, 0, 1, false));
}

TEST_F(LevelTest, TheSpiralGivesUpAfterItsLastLeg) {
    TilePoint out{1, 2};
    // Every cell taken: the whole spiral is walked and the answer is false.
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) occupy(x, y);
    }
    EXPECT_FALSE(level.findFreeCellNear({10, 10}, 1000, 1, false, out));
    // A failed search leaves the output as it was, here at its starting value (1, 2).
    EXPECT_EQ(out, (TilePoint{1, 2}));
    // A cell only reachable beyond the distance limit is not taken.
    level.grid().cellAt(19, 19)->flags = 0;
    // Distance is the larger of the two axis differences. (19, 19) is 9 away from (10, 10) on both
    // axes, so limit 8 misses it and 9 finds it; a straight-line measure would give almost 13.
    EXPECT_FALSE(level.findFreeCellNear({10, 10}, 8, 1, false, out));
    EXPECT_TRUE(level.findFreeCellNear({10, 10}, 9, 1, false, out));
    EXPECT_EQ(out, (TilePoint{19, 19}));
    // Measured from the target instead of the start.
    EXPECT_TRUE(level.findFreeCellNearTarget({0, 0}, 1, false, {18, 18}, 1, out));
    EXPECT_EQ(out, (TilePoint{19, 19}));
    EXPECT_FALSE(level.findFreeCellNearTarget({0, 0}, 1, false, {10, 10}, 1, out));
}

TEST_F(LevelTest, RandomSearchDrawsXThenYAndSkipsTheCentreLines) {
    TilePoint out;
    {
        // (3, 5): x 10, y 12 lies in the centre's column; (0, 0): (7, 7) is taken.
        crt::ScriptedDraws draws({3, 5, 0, 0});
        // A coordinate is the centre minus the distance plus the draw, x first. Draws 3 and 5 give
        // 10 - 3 + 3 = 10 and 10 - 3 + 5 = 12; x then differs from the centre by 0, below the
        // minimum of 1, and a new pair is drawn.
        ASSERT_TRUE(level.findRandomFreeCellAround({10, 10}, 1, 1, 3, out));
        EXPECT_EQ(out, (TilePoint{7, 7}));
        EXPECT_EQ(draws.remaining(), 0u);
    }
    {
        // A candidate off the grid is skipped.
        crt::ScriptedDraws draws({0, 0, 6, 6});
        // Draws of 0 lead to 2 - 3 = -1 on both axes, and draws of 6 to 2 - 3 + 6 = 5.
        ASSERT_TRUE(level.findRandomFreeCellAround({2, 2}, 1, 1, 3, out));
        EXPECT_EQ(out, (TilePoint{5, 5}));
    }
    {
        // Distance 0 with minimum 1: every try fails, two draws each.
        crt::ScriptedDraws draws(std::deque<int>(2 * Level::kRandomTries + 1, 0));
        EXPECT_FALSE(level.findRandomFreeCellAround({10, 10}, 1, 1, 0, out));
        EXPECT_EQ(draws.remaining(), 1u);
    }
}

TEST_F(LevelTest, LightInPercentIsTheMeanOfTheCellColour) {
    LightSource light;
    const TilePoint c{6, 6};
    light.initAt({0.5f, 0.25f, 0.75f}, 2, TileGrid::centreX(c), TileGrid::centreY(c), 6, 6, 0);
    level.lights()->addLight(0, light);
    // (0.5 + 0.25 + 0.75) / 3 = 0.5, reported as 50. An unlit cell and a cell off the grid both
    // answer 0.
    EXPECT_EQ(level.lightPercentAt(c), 50);
    EXPECT_EQ(level.lightPercentAt({12, 12}), 0);
    EXPECT_EQ(level.lightPercentAt({40, 2}), 0);
}

TEST_F(LevelTest, AutomapRevealAndSightTests) {
    level.sight()->update({9, 9});
    EXPECT_TRUE(level.isCellInSight({9, 9}));
    EXPECT_FALSE(level.isCellInSight({50, 9}));
    level.revealAutomapAround({9, 9});
    // Even cells from (0, 0) to (14, 14) around (8, 8).
    EXPECT_TRUE(level.grid().cellAt(0, 0)->flags & kCellAutomapSeen);
    EXPECT_TRUE(level.grid().cellAt(14, 8)->flags & kCellAutomapSeen);
    // The marked square is not symmetric: from the even cell (8, 8) it reaches 8 cells back but 6
    // ahead, so x = 16 is outside. (9, 9) stays unmarked because its coordinates are odd.
    EXPECT_FALSE(level.grid().cellAt(16, 8)->flags & kCellAutomapSeen);
    EXPECT_FALSE(level.grid().cellAt(9, 9)->flags & kCellAutomapSeen);
}

TEST_F(LevelTest, WallsFaceTheSightAreaByTheirCode) {
    // x and y are the wall's cell, rx and ry the single cell in sight. Under code 3 the cells that
    // count change with the wall's place: (5, 5) accepts (5, 4), (4, 5) accepts (3, 5), and (4, 4)
    // accepts (3, 3) and (3, 4). At (4, 4), codes 4 and 5 mirror each other: 4 accepts (4, 3), 5
    // accepts (3, 4), and both accept (3, 3).
    struct Case {
        int code, x, y, rx, ry;
        bool expected;
    } cases[] = {
        {0, 5, 5, 4, 4, true},  {0, 5, 5, 5, 4, false},  {8, 5, 5, 4, 4, true},
        {1, 4, 5, 4, 4, true},  {10, 4, 5, 3, 4, false}, {2, 5, 4, 4, 4, true},
        {3, 5, 5, 5, 4, true},  {3, 5, 5, 4, 5, false},  {3, 4, 5, 3, 5, true},
        {3, 4, 5, 3, 4, false}, {3, 4, 4, 3, 3, true},   {3, 4, 4, 3, 4, true},
        {3, 4, 4, 4, 3, false}, {4, 4, 4, 4, 3, true},   {4, 4, 4, 3, 3, true},
        {4, 4, 4, 3, 4, false}, {5, 4, 4, 3, 4, true},   {5, 4, 4, 3, 3, true},
        {5, 4, 4, 4, 3, false}, {12, 4, 4, 3, 3, false},
    };
    for (const Case& c : cases) {
        Level probe(makeGrid(floorMap(10, 10)));
        probe.createLightAndSight();
        // Set directly instead of through update, which could reach further cells and hide which
        // one mattered.
        probe.sight()->setFlagsAt(c.rx, c.ry, kSightReached);
        EXPECT_EQ(probe.isWallFacingSightArea(c.code, c.x, c.y), c.expected)
            << "code " << c.code << " at " << c.x << "," << c.y;
    }
}

TEST_F(LevelTest, HalfWallsAndNeighboursFaceTheSightArea) {
    // Half walls can look two cells away: code 2 at (5, 5) is satisfied by (5, 3). Code 4 accepts
    // (3, 3) or (3, 4), whereas code 7 accepts the first and refuses the second.
    struct Case {
        int kind, code, x, y, rx, ry;  // kind 0 half wall, 1 neighbour sides
        bool expected;
    } cases[] = {
        {0, 2, 5, 5, 5, 3, true},  {0, 5, 5, 5, 5, 4, false}, {0, 3, 5, 5, 3, 5, true},
        {0, 6, 5, 5, 4, 5, false}, {0, 4, 5, 5, 3, 3, true},  {0, 4, 5, 5, 3, 4, true},
        {0, 7, 5, 5, 3, 3, true},  {0, 7, 5, 5, 3, 4, false}, {0, 1, 5, 5, 3, 3, false},
        {1, 1, 5, 5, 5, 4, true},  {1, 2, 5, 5, 4, 5, true},  {1, 3, 5, 5, 4, 5, false},
        {1, 0, 5, 5, 4, 5, false},
    };
    for (const Case& c : cases) {
        Level probe(makeGrid(floorMap(10, 10)));
        probe.createLightAndSight();
        probe.sight()->setFlagsAt(c.rx, c.ry, kSightReached);
        const bool got = c.kind == 0 ? probe.isHalfWallFacingSightArea(c.code, c.x, c.y)
                                     : probe.isNeighbourInSightArea(c.code, c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.kind << " code " << c.code;
    }
}

TEST_F(LevelTest, TheLevelMakesItsWorldOnceAndBakesItsFixedLights) {
    World& world = level.createWorld();
    // A second call returns the existing world, so references handed out earlier stay valid.
    EXPECT_EQ(&level.createWorld(), &world);
    EXPECT_EQ(level.world(), &world);
    EXPECT_EQ(&world.grid(), &level.grid());

    Level lit(makeGrid(floorMap(4, 4)));
    LightSource fixed;
    const TilePoint c{3, 3};
    fixed.initAt({0.5f, 0.5f, 0.5f}, 2, TileGrid::centreX(c), TileGrid::centreY(c), 3, 3, 0);
    // Added before createLightAndSight, since that call works the fixed lights into the base
    // colours read below.
    lit.fixedLights.push_back(fixed);
    lit.createLightAndSight();
    EXPECT_FLOAT_EQ(lit.lights()->baseAt(3, 3)[0], 0.5f);
}

TEST_F(LevelTest, ScreenDirectionsInEightAndSixteenSteps) {
    EXPECT_EQ(level.screenDirectionBetween({3, 3}, {4, 4}, true), 0);
    EXPECT_EQ(level.screenDirectionBetween({3, 3}, {4, 4}, false), 0);
    // The opposite direction is 8, half a turn in sixteen steps, so false selects the finer scale.
    EXPECT_EQ(level.screenDirectionBetween({3, 3}, {2, 2}, false), 8);
}

}  // namespace
