/*
 * Checks a TileGrid, which splits each map tile into 2 x 2 cells and gives each cell a piece,
 * flags and a screen box. The tests fill a small block with tile ids, copy it into a grid, act on
 * that grid and read the outcome back through cellAt or the query methods. Map blocks, copyFromMap
 * and refreshTileCells count in tiles and the other calls in cells, so tile (1, 0) starts at cell
 * (2, 0). Expected pieces and flags rest on the support tables, where floor gives pieces 1 to 4
 * without flags and the wall tile starts at piece 5.
 */
#include <gtest/gtest.h>

#include "common/CalculationModule.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/TileGrid.h"

namespace {

using namespace testsupport;

// Screen offsets and the camera are global state, so each test starts from an 800 x 600 setup and
// a default camera and puts both back. Without that, the camera moved in the screenToCell test
// would shift later lookups that add it.
class TileGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CalculationModule::buildTables();
        ScreenOffsets::setUp(800, 600, 800, 600);
        Camera::instance() = Camera{};
    }
    void TearDown() override {
        ScreenOffsets::release();
        Camera::instance() = Camera{};
    }
};

TEST_F(TileGridTest, TilesSplitIntoFourCellsWithPiecesAndSolFlags) {
    TestBlock<> block(2, 2, kFloorTile);
    block.at(1, 0) = kWallTile;
    block.at(0, 1) = 0;
    auto grid = makeGrid(block);
    ASSERT_EQ(grid->widthCells(), 4);
    ASSERT_EQ(grid->heightCells(), 4);

    // TIL order: (2tx, 2ty), (2tx, 2ty+1), (2tx+1, 2ty), (2tx+1, 2ty+1).
    EXPECT_EQ(grid->cellAt(0, 0)->piece, 1);
    // The second piece goes one step along y, not x; a grid filled in row order would have piece 3
    // here.
    EXPECT_EQ(grid->cellAt(0, 1)->piece, 2);
    EXPECT_EQ(grid->cellAt(1, 0)->piece, 3);
    EXPECT_EQ(grid->cellAt(1, 1)->piece, 4);
    EXPECT_EQ(grid->cellAt(1, 1)->tile, kFloorTile);
    EXPECT_EQ(grid->cellAt(1, 1)->flags, 0u);

    // SOL 0x07 brings 0x10 and 0x40 with 0x01 and 0x20 with 0x04.
    const TileCell* wall = grid->cellAt(2, 0);
    EXPECT_EQ(wall->piece, 5);
    // The sum is 0x77, the same value the refresh test expects for piece 5.
    EXPECT_EQ(wall->flags, 0x07u | 0x10 | 0x40 | 0x20);

    // Tile 0: no piece, blocked flags.
    const TileCell* none = grid->cellAt(1, 2);
    // Tile (0, 1) covers cells (0..1, 2..3), so (1, 2) is its third cell.
    EXPECT_EQ(none->piece, kNoPiece);
    EXPECT_EQ(none->tile, 0);
    EXPECT_EQ(none->flags, kBlockedCellFlags);

    // Screen box of cell (x, y): left 32 (y - x) - 32, top 16 (x + y).
    const TileCell* c = grid->cellAt(3, 1);
    // For (3, 1) this is 32 (1 - 3) - 32 = -96 and 16 (3 + 1) = 64. Boxes are 64 x 32 pixels,
    // twice the step between cells, so neighbouring boxes overlap.
    EXPECT_EQ(c->left, -96);
    EXPECT_EQ(c->right, -32);
    EXPECT_EQ(c->top, 64);
    EXPECT_EQ(c->bottom, 96);
}

TEST_F(TileGridTest, DamagedTileIdsReadAsNoTile) {
    // 65535, one past the table and negative ids (from signed map pieces).
    TestBlock<std::int16_t> block(3, 1, 1);
    block.at(0, 0) = -1;
    block.at(1, 0) = 4;
    block.at(2, 0) = -32768;
    // Starting from floor, whose cells have pieces and no flags, shows that the blocked cells
    // found below come from the copies and not from the initial state.
    auto grid = makeGrid(floorMap(3, 1));
    ASSERT_TRUE(grid->copyFromMap(block, 0, 0, 3, 1));
    TestBlock<> wide(1, 1, 65535);
    ASSERT_TRUE(grid->copyFromMap(wide, 1, 0, 1, 1));
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 2; ++y) {
            const TileCell* c = grid->cellAt(x, y);
            EXPECT_EQ(c->piece, kNoPiece) << x << "," << y;
            EXPECT_EQ(c->tile, 0);
            EXPECT_EQ(c->flags, kBlockedCellFlags);
        }
    }
}

TEST_F(TileGridTest, WithoutTablesPiecesAndSolReadZero) {
    // Null tables leave nothing to look the ids up in: tile 7 is kept as it is, though the support
    // tables end before it, and its cells count as clear and unmarked.
    TileGrid grid(nullptr, nullptr, nullptr, 2, 2);
    TestBlock<> block(2, 2, 7);
    ASSERT_TRUE(grid.copyFromMap(block, 0, 0, 2, 2));
    EXPECT_EQ(grid.cellAt(1, 1)->piece, 0);
    EXPECT_EQ(grid.cellAt(1, 1)->tile, 7);
    EXPECT_EQ(grid.cellAt(1, 1)->flags, 0u);
    EXPECT_TRUE(grid.isSolClear({1, 1}));
    EXPECT_FALSE(grid.isAutomapMarked({1, 1}));
}

TEST_F(TileGridTest, BlockedTilesTakeTheBlockedFlags) {
    TestBlock<> block = floorMap(2, 1);
    // The set holds tile coordinates, so this blocks cells (2..3, 0..1). Their floor pieces stay;
    // only the flags are replaced.
    block.blockedTiles.insert({1, 0});
    auto grid = makeGrid(block);
    EXPECT_EQ(grid->cellAt(0, 0)->flags, 0u);
    EXPECT_EQ(grid->cellAt(2, 0)->piece, 1);
    EXPECT_EQ(grid->cellAt(2, 0)->flags, kBlockedCellFlags);
}

TEST_F(TileGridTest, IsCellFreeFollowsFlagsThenSol) {
    TestBlock<> block = floorMap(2, 1, {{1, 0}});
    auto grid = makeGrid(block);
    // A solid piece whose flags were rewritten without 0x40: masks above 32 skip SOL.
    grid->setCell(2, 0, kWallTile, 5, 0, true);
    // A cell without a piece still refuses masks 0x01 and 0x80 through its blocked flags, while
    // 0x02 and 0x04 pass.
    grid->setCell(0, 1, 0, kNoPiece, kBlockedCellFlags, true);
    struct Case {
        int x, y;
        std::uint32_t mask;
        bool free;
    } cases[] = {
        {2, 0, 64, true},    {2, 0, 1, false},    {2, 0, 2, false},   {2, 0, 8, true},
        {0, 0, 1, true},     {0, 0, 0x80, true},  {0, 1, 0x02, true}, {0, 1, 0x04, true},
        {0, 1, 0x01, false}, {0, 1, 0x80, false}, {0, 1, 0x06, true},
    };
    // Cell (2, 0) has flags 0, so its SOL byte 0x07 decides: masks 1 and 2 hit it, mask 8 does
    // not. Mask 64 is above 32 and is judged by the flags alone.
    for (const Case& c : cases) {
        EXPECT_EQ(grid->isCellFree(c.x, c.y, c.mask), c.free)
            << c.x << "," << c.y << " mask " << c.mask;
    }
    // Mask 0 matches no flag, so these two fail purely because the cells are off the grid; x = 4
    // is the first column past its four cells.
    EXPECT_FALSE(grid->isCellFree(-1, 0, 0));
    EXPECT_FALSE(grid->isCellFree(4, 0, 0));
}

TEST_F(TileGridTest, OccupyingAndClearingRespectSolidPieces) {
    auto grid = makeGrid(floorMap(2, 1, {{1, 0}}));
    // The results report a change: occupying fails if the bit is already set, and clearing fails
    // if there is nothing to clear. Callers can therefore tell whether they were the one to take
    // the cell.
    EXPECT_TRUE(grid->tryOccupyCell(0, 0, 1));
    EXPECT_FALSE(grid->tryOccupyCell(0, 0, 1));
    EXPECT_TRUE(grid->clearCellFlags(0, 0, 1));
    EXPECT_FALSE(grid->clearCellFlags(0, 0, 1));
    // A wall's own SOL bits are never cleared.
    EXPECT_FALSE(grid->clearCellFlags(2, 0, 1));
    EXPECT_NE(grid->cellAt(2, 0)->flags & 1u, 0u);

    // The occupied mark follows the same rule. canPlaceAt refuses a cell for either reason, the
    // mark on (0, 0) or the solid piece at (2, 0).
    EXPECT_TRUE(grid->markCellOccupied(0, 0));
    EXPECT_FALSE(grid->markCellOccupied(0, 0));
    EXPECT_FALSE(grid->canPlaceAt(0, 0));
    EXPECT_TRUE(grid->clearCellOccupied(0, 0));
    EXPECT_FALSE(grid->clearCellOccupied(0, 0));
    EXPECT_TRUE(grid->canPlaceAt(0, 0));
    EXPECT_FALSE(grid->canPlaceAt(2, 0));
    EXPECT_FALSE(grid->markCellOccupied(2, 0));

    // Off the grid nothing is written.
    EXPECT_FALSE(grid->tryOccupyCell(9, 9, 1));
    EXPECT_FALSE(grid->markCellOccupied(-1, 0));
    EXPECT_FALSE(grid->clearCellOccupied(0, 70));
}

TEST_F(TileGridTest, DoorsCloseAndOpenKeepingTheirOwnSolBits) {
    TestBlock<> block = floorMap(2, 1);
    block.at(1, 0) = kDoorTile;
    auto grid = makeGrid(block);
    ASSERT_EQ(grid->cellAt(2, 0)->flags, 0x02u);

    // The third argument is true to open and false to close, the fourth tells whether the door
    // blocks light. Closing adds 0xBC to the door's own 0x02; opening must take off just the added
    // bits, so 0x02 remains.
    grid->setDoorState(2, 0, false, true);
    EXPECT_EQ(grid->cellAt(2, 0)->flags, 0x02u | 0x04 | 0x08 | 0x10 | 0x20 | 0x80);
    grid->setDoorState(2, 0, true, true);
    EXPECT_EQ(grid->cellAt(2, 0)->flags, 0x02u);

    // A floor door that does not block light leaves 0x02 and 0x04 alone.
    grid->setDoorState(0, 0, false, false);
    EXPECT_EQ(grid->cellAt(0, 0)->flags, 0x08u | 0x10 | 0x20 | 0x80);
    grid->setDoorState(0, 0, true, false);
    EXPECT_EQ(grid->cellAt(0, 0)->flags, 0u);
}

TEST_F(TileGridTest, WritesOffTheGridAreRefusedWithALogLine) {
    // Locals are destroyed in reverse order, so the log capture ends before its directory goes.
    TempDir dir;
    LogCapture log;
    auto grid = makeGrid(floorMap(2, 2));
    TestBlock<> wall(2, 2, kWallTile);
    const std::uint32_t before = grid->cellAt(3, 3)->flags;

    // Tile (1, 1) itself would fit, but the block reaches tile 2 of a grid two tiles wide. The
    // whole copy is refused before the first write, which the unchanged flags of cell (3, 3)
    // confirm below.
    EXPECT_FALSE(grid->copyFromMap(wall, 1, 1, 2, 2));
    EXPECT_FALSE(grid->copyFromMap(wall, -1, 0, 2, 2));
    // Asking for more tiles than the block holds.
    TestBlock<> one(1, 1, kWallTile);
    EXPECT_FALSE(grid->copyFromMap(one, 0, 0, 2, 1));
    EXPECT_EQ(grid->cellAt(3, 3)->flags, before);
    EXPECT_EQ(grid->cellAt(0, 0)->piece, 1);

    // Each limit is in the call's own unit: x = 4 is the first cell off the grid, x = 2 the first
    // tile.
    EXPECT_FALSE(grid->setCell(4, 0, 1, 1, 0, true));
    EXPECT_FALSE(grid->refreshTileCells(2, 0, 15, kWallTile));
    EXPECT_FALSE(grid->setDoorState(0, -1, false, true));
    EXPECT_TRUE(log.contains("GRID: Map block of 2 x 2 tiles at (1, 1) refused"));
    EXPECT_TRUE(log.contains("GRID: Cell (4, 0) refused"));

    // A piece that fits is written at its place.
    ASSERT_TRUE(grid->copyFromMap(wall, 1, 1, 1, 1));
    EXPECT_EQ(grid->cellAt(3, 3)->piece, 8);
}

TEST_F(TileGridTest, RefreshAppliesFlagsOnlyToTheMaskedCells) {
    auto grid = makeGrid(floorMap(1, 1));
    grid->cellAt(0, 0)->effectBits = 0x21;
    // Mask bits follow TIL order: 1 is cell (0, 0), 2 is (0, 1), 4 is (1, 0) and 8 is (1, 1). All
    // four cells get the new pieces, but only the masked ones get the flags that go with them.
    grid->refreshTileCells(0, 0, 1 | 8, kWallTile);
    EXPECT_EQ(grid->cellAt(0, 0)->piece, 5);
    EXPECT_EQ(grid->cellAt(0, 0)->flags, 0x77u);
    EXPECT_EQ(grid->cellAt(0, 0)->effectBits, 0u);
    EXPECT_EQ(grid->cellAt(0, 1)->piece, 6);
    EXPECT_EQ(grid->cellAt(0, 1)->flags, 0u);
    EXPECT_EQ(grid->cellAt(1, 0)->flags, 0u);
    EXPECT_EQ(grid->cellAt(1, 1)->flags, 0x77u);
    // Cell (0, 0) is outside mask 2, so it loses its piece yet keeps the 0x77 of the call before.
    grid->refreshTileCells(0, 0, 2, 0);
    EXPECT_EQ(grid->cellAt(0, 1)->piece, kNoPiece);
    EXPECT_EQ(grid->cellAt(0, 1)->flags, kBlockedCellFlags);
    EXPECT_EQ(grid->cellAt(0, 0)->piece, kNoPiece);
    EXPECT_EQ(grid->cellAt(0, 0)->flags, 0x77u);
}

TEST_F(TileGridTest, ScreenToCellFindsTheCellOfEveryCentre) {
    auto grid = makeGrid(floorMap(8, 8));
    for (std::uint16_t x = 0; x < 16; ++x) {
        for (std::uint16_t y = 0; y < 16; ++y) {
            const TilePoint c{x, y};
            EXPECT_EQ(grid->screenToCell(TileGrid::centreX(c), TileGrid::centreY(c), false), c)
                << x << "," << y;
        }
    }
    // Cell (5, 3) has its box at left -96, top 128, so its centre is (-96 + 32, 128 + 16) = (-64,
    // 144).
    EXPECT_EQ(grid->screenToCell(-64, 144, false), (TilePoint{5, 3}));
    // Corner pixels of a cell's box belong to its neighbours.
    const TileCell* c = grid->cellAt(5, 3);
    // A cell is a diamond inside its box. The pixel (-95, 129) is next to (-96, 128), the centre
    // of cell (5, 2), and so belongs to that cell.
    EXPECT_EQ(grid->screenToCell(c->left + 1, c->top + 1, false), (TilePoint{5, 2}));
    EXPECT_EQ(grid->screenToCell(c->right - 2, c->top + 1, false), (TilePoint{4, 3}));
    EXPECT_EQ(grid->screenToCell(c->left + 1, c->bottom - 2, false), (TilePoint{6, 3}));
    EXPECT_EQ(grid->screenToCell(c->right - 2, c->bottom - 2, false), (TilePoint{5, 4}));

    // The camera is added first.
    Camera::instance().x = -100;
    Camera::instance().y = 40;
    // The point is given less the camera, so (36, 104) plus (-100, 40) comes back to (-64, 144).
    EXPECT_EQ(grid->screenToCell(-64 + 100, 144 - 40, true), (TilePoint{5, 3}));

    // A point outside the grid gives 0xFFFF in both coordinates, so callers must test for it
    // before using the result as a cell.
    const TilePoint none{0xFFFF, 0xFFFF};
    EXPECT_EQ(grid->screenToCell(0, -200, false), none);
    EXPECT_EQ(grid->screenToCell(5000, 100, false), none);
    EXPECT_EQ(grid->screenToCell(-5000, 100, false), none);
    EXPECT_EQ(grid->screenToCell(0, 5000, false), none);
}

TEST_F(TileGridTest, LinesStopAtMissileBlockingCells) {
    // A wall tile at (2, 1) covers cells (4..5, 2..3).
    auto grid = makeGrid(floorMap(5, 5, {{2, 1}}));
    // A line from a cell to itself is clear without a step being taken.
    EXPECT_TRUE(grid->isLineClear({3, 3}, {3, 3}, 100, 8));
    EXPECT_TRUE(grid->isLineClear({1, 1}, {1, 6}, 400, 8));
    EXPECT_FALSE(grid->isLineClear({2, 2}, {8, 2}, 400, 8));
    // A flag set at run time blocks too.
    grid->cellAt(1, 3)->flags |= kCellBlocksMissiles;
    EXPECT_FALSE(grid->isLineClear({1, 1}, {1, 6}, 400, 8));
    // Too far for the shot.
    EXPECT_FALSE(grid->isLineClear({8, 8}, {8, 1}, 32, 8));
    // A step of 0 still arrives.
    EXPECT_TRUE(grid->isLineClear({8, 8}, {9, 9}, 400, 0));
}

TEST_F(TileGridTest, ScreenDirectionUsesStepPointNumbering) {
    auto grid = makeGrid(floorMap(4, 4));
    // (+1, 0) is direction 1 of stepPoint, (0, +1) direction 7, (+1, +1) direction 0.
    EXPECT_EQ(grid->screenDirection({3, 3}, {4, 3}), 1);
    EXPECT_EQ(grid->screenDirection({3, 3}, {3, 4}), 7);
    EXPECT_EQ(grid->screenDirection({3, 3}, {4, 4}), 0);
    // Opposite directions differ by 4. On screen (+1, +1) leads straight down as 0 and (-1, -1)
    // straight up as 4, with the numbers running clockwise.
    EXPECT_EQ(grid->screenDirection({3, 3}, {2, 2}), 4);
}

TEST_F(TileGridTest, AutomapMarksReadTheAmpBytesOfTheTile) {
    TestBlock<> block(3, 1, kFloorTile);
    block.at(1, 0) = kWallTile;
    block.at(2, 0) = kDoorTile;
    auto grid = makeGrid(block);
    EXPECT_FALSE(grid->isAutomapMarked({0, 0}));
    // The mark belongs to the tile, so each of its cells answers alike: (2, 1) lies in the wall
    // tile, (5, 0) in the door tile. The wall is marked but not as empty, and x = 9 is past the
    // six columns.
    EXPECT_TRUE(grid->isAutomapMarked({2, 1}));
    EXPECT_FALSE(grid->isAutomapMarkedEmpty({2, 1}));
    EXPECT_TRUE(grid->isAutomapMarkedEmpty({5, 0}));
    EXPECT_FALSE(grid->isAutomapMarked({9, 0}));
}

TEST_F(TileGridTest, NeighbourShapesOfCellsWithoutATile) {
    TestBlock<> block(4, 4, 0);
    block.at(1, 1) = kWallTile;
    auto grid = makeGrid(block);

    // An isolated cell and the cells around the 2 x 2 wall at (2..3, 2..3).
    struct Case {
        int x, y, shape;
    } cases[] = {
        {7, 0, -1}, {1, 1, 9}, {1, 2, 7}, {1, 4, 10}, {4, 4, 8},
        {4, 2, 5},  {2, 1, 6}, {2, 4, 4}, {4, 1, 11},
    };
    // Codes 4 to 7 mean a wall across a side, 8 to 11 a wall touching just at a corner, and -1 no
    // wall nearby. A side wins over a corner: (1, 2) touches (2, 2) by its side and (2, 3) by a
    // corner, and gives 7.
    for (const Case& c : cases) {
        EXPECT_EQ(grid->automapNeighbourShape(c.x, c.y), c.shape) << c.x << "," << c.y;
    }
}

}  // namespace
