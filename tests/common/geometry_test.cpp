// Steps, directions and distances between tile points; the view-table fills.
#include "common/Geometry.h"

#include <gtest/gtest.h>

#include "common/ViewTables.h"

namespace {

TEST(GeometryTest, StepPointMovesByTheDirectionTable) {
    const TilePoint p{10, 10};
    // Entries 0 to 7 are the eight neighbours in turn. Index 8 gives the same step as 7, and so
    // does the out-of-range -1 checked after the loop.
    const int expected[9][2] = {{11, 11}, {11, 10}, {11, 9},  {10, 9}, {9, 9},
                                {9, 10},  {9, 11},  {10, 11}, {10, 11}};
    for (int d = 0; d < 9; ++d) {
        TilePoint q = stepPoint(p, d);
        EXPECT_EQ(q.x, expected[d][0]) << d;
        EXPECT_EQ(q.y, expected[d][1]) << d;
    }
    EXPECT_EQ(stepPoint(p, -1), (TilePoint{10, 11}));
    // Direction 4 subtracts one from both coordinates, and 0 - 1 becomes 65535 in the unsigned
    // 16-bit fields. Callers at the map's edge have to check the result themselves.
    EXPECT_EQ(stepPoint(TilePoint{0, 0}, 4), (TilePoint{65535, 65535}));  // wraps silently
}

TEST(GeometryTest, StepTowardAngleUsesItsOwnSectorEdges) {
    const TilePoint p{5, 5};
    // Sector edges are tested from both sides: 291 gives direction 0 and 292 gives 7, 21 gives 6
    // and 22 gives 5. Direction 6 covers both ends of the circle, and 400 lands there too because
    // it isn't reduced to 40.
    EXPECT_EQ(stepPointTowardAngle(p, 292), stepPoint(p, 7));
    EXPECT_EQ(stepPointTowardAngle(p, 291), stepPoint(p, 0));
    EXPECT_EQ(stepPointTowardAngle(p, 22), stepPoint(p, 5));
    EXPECT_EQ(stepPointTowardAngle(p, 21), stepPoint(p, 6));
    EXPECT_EQ(stepPointTowardAngle(p, 339), stepPoint(p, 6));
    EXPECT_EQ(stepPointTowardAngle(p, 400), stepPoint(p, 6));
    EXPECT_EQ(stepPointTowardAngle(p, 180), stepPoint(p, 2));
}

TEST(GeometryTest, DirectionBetweenInvertsStepPoint) {
    const TilePoint from{20, 20};
    // The target comes first and the origin second; swapping them would turn the direction around.
    // Index 8 is left out because its step equals that of 7 and can't be told apart.
    for (int d = 0; d < 8; ++d) EXPECT_EQ(directionBetween(stepPoint(from, d), from), d) << d;
    EXPECT_EQ(directionBetween(from, from), 3);
    // The offset is (5, 1), yet the answer is the diagonal 0: the signs of the differences decide,
    // not the slope.
    EXPECT_EQ(directionBetween(TilePoint{25, 21}, from), 0);
}

TEST(GeometryTest, DistanceIsChebyshevAndAdjacencyExcludesItself) {
    // The larger of the two axis differences counts: max(3, 2) = 3, and below max(3, 6) = 6.
    EXPECT_EQ(tileDistance(TilePoint{1, 1}, TilePoint{4, 3}), 3);
    EXPECT_EQ(tileDistance(TilePoint{4, 3}, TilePoint{1, 9}), 6);
    EXPECT_FALSE(isAdjacent(TilePoint{3, 3}, TilePoint{3, 3}));
    EXPECT_TRUE(isAdjacent(TilePoint{3, 3}, TilePoint{4, 4}));
    EXPECT_FALSE(isAdjacent(TilePoint{3, 3}, TilePoint{5, 4}));
}

TEST(ViewTablesTest, CornerMaskOfTheCellBox) {
    std::uint8_t mask[33][64];
    fillViewCornerMask(&mask[0][0], 64, 33);
    auto count = [&](int row, std::uint8_t value) {
        int n = 0;
        for (int c = 0; c < 64; ++c) n += mask[row][c] == value;
        return n;
    };
    // The upper corners shrink by two cells a row, from 30 in row 0 to 2 in row 14. Row 0 thus
    // holds 30 ones, four zeros in columns 30 to 33 and 30 twos.
    for (int k = 0; k <= 14; ++k) {
        EXPECT_EQ(count(k, 1), 30 - 2 * k) << k;
        EXPECT_EQ(count(k, 2), 30 - 2 * k) << k;
    }
    EXPECT_EQ(mask[0][29], 1);
    EXPECT_EQ(mask[0][30], 0);
    EXPECT_EQ(mask[0][34], 2);
    EXPECT_EQ(count(15, 0), 64);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(count(15 + k, 3), 2 * k) << k;
        EXPECT_EQ(count(15 + k, 4), 2 * k) << k;
    }
    // Growth by two would need 34 cells on each side, 68 in a row of 64. The 4s keep their 34 from
    // column 30 on, and the 3s are left with columns 0 to 29.
    EXPECT_EQ(count(32, 3), 30);
    EXPECT_EQ(count(32, 4), 34);
    EXPECT_EQ(mask[32][29], 3);
    EXPECT_EQ(mask[32][30], 4);
}

TEST(ViewTablesTest, CellOffsetTables) {
    std::int8_t x[61][26];
    std::int8_t y[61][26];
    // The two fills take their dimensions in opposite order: 61, 26 here and 26, 61 for Y, though
    // both arrays are laid out as [61][26]. At r = 3, c = 2 the results are 1 - 2 = -1 and 2 - 26
    // + 2 = -22.
    fillViewCellOffsetX(&x[0][0], -1, 61, 26);
    fillViewCellOffsetY(&y[0][0], 0, 26, 61);
    for (int r = 0; r < 61; ++r) {
        for (int c = 0; c < 26; ++c) {
            ASSERT_EQ(x[r][c], (r >> 1) - c);
            ASSERT_EQ(y[r][c], c - 26 + ((r + 1) >> 1));
        }
    }
}

}  // namespace
