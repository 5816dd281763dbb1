/*
 * Checks the lookup tables and canvas measures that ScreenOffsets holds as shared static state,
 * and the arithmetic that centres a Camera on a point. The ScreenOffsets tests call setUp before
 * reading a table, and the fixture releases the tables after each of them.
 */
#include <gtest/gtest.h>

#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"

namespace {

class ScreenOffsetsTest : public ::testing::Test {
  protected:
    void TearDown() override { ScreenOffsets::release(); }
};

// The cases fit dx = row / 2 - column and dy = (row + 1) / 2 + column - 26 in whole numbers: row
// 60, column 25 gives 30 - 25 = 5 and 30 + 25 - 26 = 29.
TEST_F(ScreenOffsetsTest, ViewCellsMapAroundTheHeroCell) {
    ScreenOffsets::setUp(800, 600, 800, 600);
    struct Case {
        int row, column, dx, dy;
    } cases[] = {{26, 13, 0, 0}, {0, 0, 0, -26}, {60, 25, 5, 29}, {1, 0, 0, -25}, {60, 0, 30, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(ScreenOffsets::viewCellOffsetX[c.row][c.column], c.dx);
        EXPECT_EQ(ScreenOffsets::viewCellOffsetY[c.row][c.column], c.dy);
    }
    EXPECT_EQ(ScreenOffsets::viewRows, 61);
    EXPECT_EQ(ScreenOffsets::viewColumns, 26);
}

// The expected left edges are (canvas - 640) / 2, so 1066 gives 213 and a canvas of 600 gives -20,
// not a value clamped to 0.
TEST_F(ScreenOffsetsTest, PanelColumnIsCentredOnTheCanvas) {
    struct Case {
        int canvas, panelLeft;
    } cases[] = {{800, 80}, {1066, 213}, {640, 0}, {600, -20}};
    for (const Case& c : cases) {
        ScreenOffsets::setUp(c.canvas, 600, c.canvas, 600);
        EXPECT_EQ(ScreenOffsets::canvasWidth, c.canvas);
        EXPECT_EQ(ScreenOffsets::panelLeft, c.panelLeft) << c.canvas;
        EXPECT_EQ(ScreenOffsets::interfaceHalfWidth, c.canvas / 2);
        EXPECT_EQ(ScreenOffsets::canvasHeight, 600);
        EXPECT_EQ(ScreenOffsets::panelTop, 472);
    }
}

TEST_F(ScreenOffsetsTest, RebuildingKeepsTheTablesAndReleaseFreesThem) {
    ScreenOffsets::setUp(800, 600, 800, 600);
    ScreenOffsets::setUp(1066, 600, 1066, 600);
    EXPECT_EQ(ScreenOffsets::viewCellOffsetY[0][0], -26);
    // A pixel in the upper-left corner of a cell's box lies outside the diamond.
    EXPECT_EQ(ScreenOffsets::viewCornerMask[0][0], 1);
    EXPECT_EQ(ScreenOffsets::viewCornerMask[16][32], 0);
    ScreenOffsets::release();
    EXPECT_FALSE(ScreenOffsets::ready());
    // Releasing twice must be harmless, as TearDown releases once more.
    ScreenOffsets::release();
}

// With half the canvas at (400, 300), x is 1000 - 400 = 600 and y is 700 - 300 + 64 = 464.
TEST(CameraTest, CentringPutsTheHero64PixelsAboveTheCanvasCentre) {
    Camera camera;
    camera.centreOn(1000, 700, 800, 600);
    EXPECT_EQ(camera.x, 600);
    EXPECT_EQ(camera.y, 464);
    // The hero is then drawn at canvas (400, 236).
    EXPECT_EQ(1000 - camera.x, 400);
    EXPECT_EQ(700 - camera.y, 236);
    EXPECT_EQ(&Camera::instance(), &Camera::instance());
}

}  // namespace
