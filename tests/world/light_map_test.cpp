/*
 * Checks how lights brighten the cells of a small map, from the contribution of one light up to
 * the colour a cell finally shows. A LightSource computes its own share for a cell, and a
 * LightManager sums static lights into a per-cell table, keeps moving lights aside until look-up
 * and bakes fixed lights into a base table. `lightAt` brings the three together, while `dynamicAt`
 * and `baseAt` expose the tables behind it. Static and moving lights are held by address in
 * numbered slots, so the tests keep the LightSource objects alive while the manager uses them.
 */
#include <gtest/gtest.h>

#include "common/CalculationModule.h"
#include "support/GridTables.h"
#include "world/LightMap.h"

namespace {

using namespace testsupport;

class LightMapTest : public ::testing::Test {
  protected:
    // The order matters: the distance table is built before a light is evaluated, and the grid
    // exists before the manager that is constructed on it. The 8 by 8 map gives 16 by 16 cells,
    // hence the loops to 16.
    void SetUp() override {
        CalculationModule::buildTables();
        grid = makeGrid(floorMap(8, 8));
        lights = std::make_unique<LightManager>(*grid);
    }

    // A light standing on the centre of a cell.
    static LightSource lightOn(std::uint16_t x, std::uint16_t y, std::int32_t radius,
                               LightColour colour = {1, 1, 1}, std::uint8_t kind = 0) {
        LightSource light;
        const TilePoint c{x, y};
        // The light gets its place twice, as pixels for the distance and as a cell for the square
        // it covers; both come from the same cell here so that they agree.
        light.initAt(colour, radius, TileGrid::centreX(c), TileGrid::centreY(c), x, y, kind);
        return light;
    }

    // Declared before the manager and so destroyed after it.
    std::unique_ptr<TileGrid> grid;
    std::unique_ptr<LightManager> lights;
};

TEST_F(LightMapTest, RadiusIsClampedToOneThroughThirty) {
    struct Case {
        // The range is 16 pixels per radius step after clamping: 10 gives 160, -5 is raised to 1
        // and gives 16, 31 is cut to 30 and gives 480.
        int radius, range;
    } cases[] = {{0, 16}, {-5, 16}, {1, 16}, {10, 160}, {30, 480}, {31, 480}};
    for (const Case& c : cases) {
        LightSource light;
        light.init({1, 1, 1}, c.radius, 0);
        EXPECT_EQ(light.range, c.range) << c.radius;
        EXPECT_EQ(light.falloff, c.range) << c.radius;
        // -1 means that the light sits in no slot.
        EXPECT_EQ(light.slot, -1);
    }
}

TEST_F(LightMapTest, ContributionFallsOffFromTheCellCentre) {
    LightSource light = lightOn(6, 6, 2, {0.5f, 1.0f, 0.25f});
    const LightColour own = light.contributionAt(6, 6);
    EXPECT_FLOAT_EQ(own[0], 0.5f);
    EXPECT_FLOAT_EQ(own[1], 1.0f);
    EXPECT_FLOAT_EQ(own[2], 0.25f);
    // One row down the screen lies 32 pixels away: the falloff of a radius-2 light.
    EXPECT_FLOAT_EQ(light.contributionAt(7, 7)[1], 0.0f);
    EXPECT_FLOAT_EQ(light.contributionAt(12, 12)[1], 0.0f);
    // Beside it: half of 32 across and 16 down, distance entry 22.
    const float e = 1.0f - 22.0f * 22.0f / (32.0f * 32.0f);
    // The squares 256 + 256, shifted right by 8, give index 2, whose entry is 22. So e = 1 -
    // 484/1024, about 0.527, and the green share of 1.0 becomes its square, about 0.278.
    EXPECT_FLOAT_EQ(light.contributionAt(7, 6)[1], e * e);

    // From radius 10 on the fall-off takes the fourth power.
    for (int radius : {9, 10}) {
        LightSource big = lightOn(6, 6, radius);
        const TilePoint c{9, 6};
        // Each x is halved before the subtraction, not the difference after it; with odd
        // coordinates the two can differ by one.
        const std::int64_t dx = (TileGrid::centreX({6, 6}) >> 1) - (TileGrid::centreX(c) >> 1);
        const std::int64_t dy = TileGrid::centreY({6, 6}) - TileGrid::centreY(c);
        const float d = CalculationModule::distance(static_cast<int>((dx * dx + dy * dy) >> 8));
        const float f = 16.0f * radius;
        const float base = 1.0f - d * d / (f * f);
        const float expected = radius >= 10 ? base * base * base * base : base * base;
        EXPECT_FLOAT_EQ(big.contributionAt(9, 6)[0], expected) << radius;
    }
}

// The square runs from x0 + 1 to x0 + 2 * radius - 1. Radius 1 on cell 5 has x0 = 4 and covers
// cell 5 alone.
TEST_F(LightMapTest, StaticLightsCoverTheirSquare) {
    LightSource small = lightOn(5, 5, 1);
    ASSERT_TRUE(lights->addLight(0, small));
    EXPECT_EQ(small.slot, 0);
    EXPECT_EQ(small.owner, lights.get());
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            const float expected = (x == 5 && y == 5) ? 1.0f : 0.0f;
            EXPECT_FLOAT_EQ(lights->dynamicAt(x, y)[0], expected) << x << "," << y;
        }
    }
    // Radius 3 near the corner: x0 = max(1 - 3, 0) = 0, so cells 1..5 on both axes.
    LightSource corner = lightOn(1, 1, 3, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(lights->addLight(1, corner));
    // Blue is read because the corner light has no other colour; the white light before it reaches
    // none of these cells. Cell (0,1) is a direct neighbour and still dark, since the clamped
    // square starts at 1.
    EXPECT_GT(lights->dynamicAt(1, 1)[2], 0.0f);
    EXPECT_FLOAT_EQ(lights->dynamicAt(0, 1)[2], 0.0f);
    EXPECT_GT(lights->dynamicAt(2, 2)[2], 0.0f);
    EXPECT_FLOAT_EQ(lights->dynamicAt(6, 1)[2], 0.0f);
}

TEST_F(LightMapTest, SlotsOutsideTheTableAndEmptySlotsAreRefused) {
    LightSource light = lightOn(5, 5, 2);
    EXPECT_FALSE(lights->addLight(-1, light));
    EXPECT_FALSE(lights->addLight(1024, light));
    std::int32_t slot = 3;
    EXPECT_FALSE(lights->removeLight(light, slot, true));
    slot = 1024;
    EXPECT_FALSE(lights->removeLight(light, slot, true));

    std::int32_t free = -1;
    // Finding a slot does not reserve it: the answer moves from 0 to 1 only after `addLight` has
    // filled slot 0.
    ASSERT_TRUE(lights->findFreeStaticSlot(free));
    EXPECT_EQ(free, 0);
    ASSERT_TRUE(lights->addLight(free, light));
    ASSERT_TRUE(lights->findFreeStaticSlot(free));
    EXPECT_EQ(free, 1);
    slot = 0;
    ASSERT_TRUE(lights->removeLight(light, slot, true));
    // `removeLight` writes -1 through its slot argument, so the variable must be set again before
    // another removal.
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(lights->staticLight(0), nullptr);

    // Sized once up front, so the addresses handed to the manager stay valid throughout the loop.
    std::vector<LightSource> many(LightManager::kMovingSlots);
    for (std::int32_t i = 0; i < LightManager::kMovingSlots; ++i) {
        ASSERT_TRUE(lights->findFreeMovingSlot(free));
        lights->setMovingLight(free, &many[i]);
    }
    EXPECT_FALSE(lights->findFreeMovingSlot(free));
}

TEST_F(LightMapTest, RemovingTakesBackExactlyWhatWasAddedEvenAfterAChange) {
    LightSource steady = lightOn(6, 6, 4, {0.3f, 0.3f, 0.3f});
    LightSource effect = lightOn(7, 6, 4, {1.0f, 0.5f, 0.0f});
    ASSERT_TRUE(lights->addLight(0, steady));
    ASSERT_TRUE(lights->addLight(1, effect));
    // Recoloured and moved in place: what it takes back is what it added.
    effect.colour = {0.0f, 0.0f, 1.0f};
    effect.cellX = 9;
    effect.pixelX += 64;
    std::int32_t slot = 1;
    ASSERT_TRUE(lights->removeLight(effect, slot, true));
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            const LightColour expected = steady.contributionAt(x, y);
            // Radius 4 on cell 6 has x0 = 2, which gives cells 3 to 9 on both axes.
            const bool inSquare = x >= 3 && x <= 9 && y >= 3 && y <= 9;
            const LightColour got = lights->dynamicAt(x, y);
            for (int k = 0; k < 3; ++k) {
                // Adding and subtracting floats may leave a tiny rest, hence the tolerance, but
                // that rest must not be negative.
                EXPECT_NEAR(got[k], inSquare ? expected[k] : 0.0f, 1e-6) << x << "," << y;
                EXPECT_GE(got[k], 0.0f);
            }
        }
    }
}

TEST_F(LightMapTest, ResizingAStaticLightReAddsItInItsSlot) {
    LightSource light = lightOn(6, 6, 2);
    ASSERT_TRUE(lights->addLight(5, light));
    light.setRadius(4);
    EXPECT_EQ(light.slot, 5);
    EXPECT_EQ(lights->staticLight(5), &light);
    // A light added at radius 4 from the start is the yardstick: a remainder of the old radius 2
    // would show as a difference in some cell.
    LightManager fresh(*grid);
    LightSource same = lightOn(6, 6, 4);
    fresh.addLight(0, same);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            EXPECT_FLOAT_EQ(lights->dynamicAt(x, y)[0], fresh.dynamicAt(x, y)[0]) << x << "," << y;
        }
    }
    // A moving light only takes the new size.
    LightSource moving = lightOn(3, 3, 2, {1, 1, 1}, LightSource::kMoving);
    lights->setMovingLight(0, &moving);
    moving.setRadius(31);
    EXPECT_EQ(moving.range, 480);
    // The static light does not disturb this: cell (3,3) lies 96 pixels from it, beyond its range
    // of 64.
    EXPECT_FLOAT_EQ(lights->dynamicAt(3, 3)[0], 0.0f);
}

TEST_F(LightMapTest, LookupClipsStaticLightThenMovingLightsReachTheCap) {
    LightSource a = lightOn(6, 6, 3, {0.8f, 0.8f, 0.2f});
    LightSource b = lightOn(6, 6, 3, {0.8f, 0.1f, 0.2f});
    lights->addLight(0, a);
    lights->addLight(1, b);
    LightColour c = lights->lightAt(6, 6);
    // Red sums to 1.6 and is cut to 1.0; green 0.8 + 0.1 and blue 0.2 + 0.2 stay below the limit.
    EXPECT_FLOAT_EQ(c[0], 1.0f);
    EXPECT_FLOAT_EQ(c[1], 0.9f);
    EXPECT_FLOAT_EQ(c[2], 0.4f);

    LightSource torch = lightOn(6, 6, 3, {2.0f, 0.5f, 0.1f}, LightSource::kMoving);
    lights->setMovingLight(7, &torch);
    c = lights->lightAt(6, 6);
    // The torch's red of 2.0 lifts the clipped 1.0 to the cap of 1.08. Its green 0.5 and blue 0.1
    // are below the 0.9 and 0.4 already there and change nothing.
    EXPECT_FLOAT_EQ(c[0], 1.08f);
    EXPECT_FLOAT_EQ(c[1], 0.9f);
    EXPECT_FLOAT_EQ(c[2], 0.4f);

    // The outermost rows and columns are never computed; off the grid is black.
    LightSource edge = lightOn(0, 3, 2, {1, 1, 1}, LightSource::kMoving);
    lights->setMovingLight(8, &edge);
    EXPECT_FLOAT_EQ(lights->lightAt(0, 3)[0], 0.0f);
    EXPECT_FLOAT_EQ(lights->lightAt(-1, 3)[0], 0.0f);
    EXPECT_FLOAT_EQ(lights->lightAt(3, 16)[0], 0.0f);
}

TEST_F(LightMapTest, FixedLightsAreAddedWhereTheCellIsDarker) {
    LightSource fixed = lightOn(6, 6, 3, {0.4f, 0.4f, 0.4f});
    lights->addFixedLight(fixed);
    EXPECT_FLOAT_EQ(lights->baseAt(6, 6)[0], 0.4f);
    // A second bake of the same light is no longer below it.
    lights->addFixedLight(fixed);
    EXPECT_FLOAT_EQ(lights->baseAt(6, 6)[0], 0.4f);
    LightSource brighter = lightOn(6, 6, 3, {0.5f, 0.5f, 0.5f});
    lights->addFixedLight(brighter);
    // 0.5 is above the stored 0.4, so it is added to it rather than replacing it: 0.9.
    EXPECT_FLOAT_EQ(lights->baseAt(6, 6)[0], 0.9f);
    EXPECT_FLOAT_EQ(lights->lightAt(6, 6)[0], 0.9f);
}

}  // namespace
