#include <gtest/gtest.h>

#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "world/VisionMap.h"

namespace {

using namespace testsupport;

class VisionMapTest : public ::testing::Test {
  protected:
    void SetUp() override { ScreenOffsets::setUp(800, 600, 800, 600); }
    void TearDown() override { ScreenOffsets::release(); }

    // 40 x 40 cells of wall with floor cells carved in.
    void carve(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) grid->setCell(x, y, kFloorTile, 1, 0, true);
        }
    }

    std::unique_ptr<TileGrid> grid = makeGrid(TestBlock<>(20, 20, kWallTile));
};

TEST_F(VisionMapTest, ACorridorIsSeenForEighteenCells) {
    carve(2, 10, 30, 10);
    VisionMap sight(*grid);
    sight.update({2, 10});
    for (int x = 2; x <= 20; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(sight.has(x, 10, kSightReached));
        EXPECT_TRUE(sight.has(x, 10, kSightInLine));
        EXPECT_TRUE(sight.has(x, 10, kSightVisited));
        // Two reached neighbours only: a corridor is never enclosed.
        if (x > 2) {
            EXPECT_FALSE(sight.has(x, 10, kSightEnclosed));
        }
    }
    EXPECT_FALSE(sight.has(21, 10, kSightReached));
    EXPECT_FALSE(sight.has(21, 10, kSightInLine));
    EXPECT_EQ(sight.centre(), (TilePoint{2, 10}));

    // The walls beside it are marked for the automap, never reached or in sight.
    EXPECT_TRUE(sight.has(5, 11, kSightAutomap));
    EXPECT_FALSE(sight.has(5, 11, kSightReached));
    EXPECT_FALSE(sight.has(5, 11, kSightInLine));
    EXPECT_TRUE(sight.has(5, 8, kSightAutomap));
    EXPECT_TRUE(sight.has(5, 7, kSightAutomap));
    EXPECT_FALSE(sight.has(5, 6, kSightAutomap));
}

TEST_F(VisionMapTest, AHeroOnABlockingCellSeesNothing) {
    carve(6, 6, 12, 12);
    VisionMap sight(*grid);
    sight.update({5, 9});
    EXPECT_TRUE(sight.has(5, 9, kSightVisited));
    EXPECT_TRUE(sight.has(5, 9, kSightAutomap));
    EXPECT_FALSE(sight.has(5, 9, kSightReached));
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) {
            ASSERT_FALSE(sight.has(x, y, kSightReached | kSightInLine)) << x << "," << y;
        }
    }
}

TEST_F(VisionMapTest, RoomInteriorIsEnclosedAndTheViewAreaIsMarked) {
    carve(6, 6, 12, 12);
    VisionMap sight(*grid);
    sight.update({9, 9});
    EXPECT_TRUE(sight.has(9, 9, kSightEnclosed));
    EXPECT_TRUE(sight.has(7, 7, kSightEnclosed));
    // The room's edge cells have three reached neighbours, its corners two.
    EXPECT_TRUE(sight.has(6, 9, kSightEnclosed));
    EXPECT_FALSE(sight.has(6, 6, kSightEnclosed));
    EXPECT_TRUE(sight.has(6, 6, kSightInLine));

    // View area: view cell (60, 25) lies at (+5, +29), view cell (0, 0) at (0, -26).
    EXPECT_TRUE(sight.has(14, 38, kSightInView));
    EXPECT_TRUE(sight.has(9, 9, kSightInView));
    EXPECT_FALSE(sight.has(39, 0, kSightInView));
}

TEST_F(VisionMapTest, AtTheMapEdgeCellsOffTheGridAreSkipped) {
    carve(0, 0, 5, 5);
    VisionMap sight(*grid);
    sight.update({0, 0});
    EXPECT_TRUE(sight.has(0, 0, kSightInView));
    EXPECT_TRUE(sight.has(5, 29, kSightInView));
    EXPECT_TRUE(sight.has(5, 5, kSightReached));
    EXPECT_EQ(sight.flagsAt(-1, 0), 0);
    // A centre off the grid sees nothing and breaks nothing.
    sight.update({0xFFFF, 3});
    EXPECT_FALSE(sight.has(0, 3, kSightReached));
}

}  // namespace
