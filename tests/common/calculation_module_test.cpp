// The lookup tables and angle helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "common/CalculationModule.h"

namespace {

// Checks the precomputed tables for distance, ellipse radius and direction, and the degree-based
// angle helpers, against worked values. The tables are shared static state, so the fixture fills
// them before any test reads them. Directions are checked twice: first at chosen angles around the
// sector borders, then for every whole degree.
class CalculationModuleTest : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite; the tests only read the tables, so they need
    // no rebuilding in between.
    static void SetUpTestSuite() { CalculationModule::buildTables(); }
};

TEST_F(CalculationModuleTest, DistanceTableIsSixteenTimesTheRoot) {
    EXPECT_EQ(CalculationModule::distance(0), 0);
    EXPECT_EQ(CalculationModule::distance(1), 16);
    // The result is cut, not rounded: 16 times the root of 2 is 22.6 and gives 22, and 99999 gives
    // 5059 from 5059.6.
    EXPECT_EQ(CalculationModule::distance(2), 22);
    EXPECT_EQ(CalculationModule::distance(4), 32);
    EXPECT_EQ(CalculationModule::distance(99999), 5059);
}

TEST_F(CalculationModuleTest, CosineAndSineHaveExactZerosAndReadAbsoluteAngles) {
    // Compared exactly on purpose: computing the cosine of 90 degrees through radians leaves a
    // tiny remainder instead of 0.
    EXPECT_EQ(cosDeg(90), 0.0);
    EXPECT_EQ(cosDeg(270), 0.0);
    EXPECT_EQ(cosDeg(-90), 0.0);
    EXPECT_EQ(cosDeg(450), 0.0);
    EXPECT_EQ(sinDeg(180), 0.0);
    EXPECT_EQ(sinDeg(540), 0.0);
    EXPECT_DOUBLE_EQ(cosDeg(0), 1.0);
    // The sign of the angle is dropped, so the sine of -30 is 0.5 and not the mathematical -0.5.
    // Callers cannot rely on the sine being odd.
    EXPECT_DOUBLE_EQ(sinDeg(-30), sinDeg(30));
    EXPECT_NEAR(sinDeg(30), 0.5, 1e-12);
}

TEST_F(CalculationModuleTest, EllipseRadiusRunsFromOneToTheVerticalHalfAxis) {
    EXPECT_DOUBLE_EQ(CalculationModule::ellipseRadius(0), 1.0);
    EXPECT_NEAR(CalculationModule::ellipseRadius(90), 0.66, 1e-12);
    // The radius is the root of cos² + (0.66 sin)²; at 45 degrees that is the root of 0.7178,
    // about 0.847.
    EXPECT_NEAR(CalculationModule::ellipseRadius(45), std::sqrt(0.5 + 0.5 * 0.66 * 0.66), 1e-12);
}

TEST_F(CalculationModuleTest, AngleBetweenMeasuresWithYUp) {
    // The arguments come in pairs by axis: start and target row, then start and target column.
    // Here the row goes from 10 to 0 with the column fixed at 5, which is straight up.
    EXPECT_EQ(angleBetween(10, 0, 5, 5), 90);    // target up the screen
    EXPECT_EQ(angleBetween(0, 10, 5, 5), 270);   // down
    EXPECT_EQ(angleBetween(5, 5, 10, 0), 180);   // left
    EXPECT_EQ(angleBetween(5, 5, 0, 10), 0);     // right
    EXPECT_EQ(angleBetween(3, 3, 3, 3), 0);      // same point
    EXPECT_EQ(angleBetween(0, 10, 0, 10), 315);  // down and right
}

TEST_F(CalculationModuleTest, DirectionTablesFollowTheirSectors) {
    struct Case {
        int angle, dir8, dir16;
    };
    // Neighbouring angles such as 23 and 24 or 68 and 69 sit on either side of a border, and 359
    // and 0 show that one sector runs across the wrap.
    const Case cases[] = {
        {359, 6, 12}, {0, 6, 12},   {23, 6, 10},  {24, 5, 10},  {68, 5, 9},
        {69, 4, 9},   {90, 4, 8},   {114, 4, 7},  {115, 3, 7},  {159, 3, 6},
        {160, 2, 5},  {180, 2, 4},  {205, 2, 2},  {206, 1, 2},  {247, 1, 1},
        {248, 0, 1},  {270, 0, 0},  {292, 0, 15}, {293, 7, 15}, {337, 7, 14},
        {338, 6, 14}, {351, 6, 13}, {352, 6, 12}, {7, 6, 12},   {8, 6, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalculationModule::direction8(c.angle), c.dir8) << c.angle;
        EXPECT_EQ(CalculationModule::direction16(c.angle), c.dir16) << c.angle;
    }
}


// Every whole degree against the sectors of both direction tables.
TEST_F(CalculationModuleTest, EveryAngleFallsInItsSector) {
    struct Sector {
        int first, last, direction;
    };
    // Both ends are inclusive. The sector that crosses 0 takes two rows, 338 to 359 and 0 to 23,
    // because the loop only counts upwards.
    const Sector eight[] = {{248, 292, 0}, {293, 337, 7}, {338, 359, 6}, {0, 23, 6},
                            {24, 68, 5},   {69, 114, 4},  {115, 159, 3}, {160, 205, 2},
                            {206, 247, 1}};
    // These sectors are uneven, from 12 degrees (8 to 19) to 30 degrees (20 to 49), so a direction
    // cannot be found by dividing the angle by 22.5.
    const Sector sixteen[] = {{255, 284, 0},  {230, 254, 1},  {200, 229, 2},  {188, 199, 3},
                              {172, 187, 4},  {160, 171, 5},  {130, 159, 6},  {105, 129, 7},
                              {75, 104, 8},   {50, 74, 9},    {20, 49, 10},   {8, 19, 11},
                              {352, 359, 12}, {0, 7, 12},     {340, 351, 13}, {310, 339, 14},
                              {285, 309, 15}};
    int covered8 = 0;
    for (const Sector& s : eight) {
        for (int angle = s.first; angle <= s.last; ++angle, ++covered8) {
            EXPECT_EQ(CalculationModule::direction8(angle), s.direction) << angle;
        }
    }
    int covered16 = 0;
    for (const Sector& s : sixteen) {
        for (int angle = s.first; angle <= s.last; ++angle, ++covered16) {
            EXPECT_EQ(CalculationModule::direction16(angle), s.direction) << angle;
        }
    }
    // A missing or shortened row would leave the total under 360 and some angles unchecked.
    EXPECT_EQ(covered8, 360);
    EXPECT_EQ(covered16, 360);
}

}  // namespace
