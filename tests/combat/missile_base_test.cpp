// The missile base: flight in pixels and cells by angle and vertical scale, range end, blocked
// cells and the grid's edge, hits through the world, drawing and lights.
#include <gtest/gtest.h>

#include <memory>

#include "MissileFixture.h"
#include "combat/BoltMissiles.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/World.h"

namespace {

using testsupport::MissileFixture;

// Far enough inside the grid for the flights below to cross several cells before the edge.
constexpr TilePoint kLaunch{10, 10};
// A kind without table row: row 0, unlit, no effect.
constexpr std::int32_t kPlainKind = 99;
// A kind that leaves an animated effect of its own graphic kind.
constexpr std::int32_t kStarKind = 13;

// Offers two ways to fly: bolt() gives the test its own missile to update frame by frame, while
// launch() hands one to the world, which updates it together with the others.
class MissileBaseTest : public MissileFixture {
  protected:
    std::unique_ptr<BoltMissile> bolt(double angle, double range = 1000, double speed = 0.1,
                                      std::int32_t kind = kPlainKind, TilePoint from = kLaunch) {
        return std::make_unique<BoltMissile>(*level, kind, from, HitRecord{}, HitRecord{}, angle,
                                             range, speed);
    }
    // The range of 2000 outlasts the paths used here, so a launched bolt ends by striking
    // something. The angle takes the destination first.
    BoltMissile* launch(TilePoint from, TilePoint to, std::int32_t kind = kStarKind) {
        auto* m = new BoltMissile(*level, kind, from, HitRecord{}, HitRecord{},
                                  ActionManager::angleBetweenCells(to, from), 2000, 0.2);
        world->add(0, m);
        return m;
    }
};

struct FlightCase {
    double angle;
    // 1.0 is a special case and not just a factor: it slows the whole flight by direction, while
    // another value scales only the vertical part of a full-speed flight.
    double verticalScale;
    double dx;  // after 100 ms at 0.1 px/ms (0.133 after the factor)
    double dy;
};

TEST_F(MissileBaseTest, FliesFromTheCellCentreByAngleWithTheEllipseOnlyAtScaleOne) {
    const FlightCase cases[] = {
        {0, 1.0, 13.3, 0},     // sideways at full speed
        {180, 1.0, -13.3, 0},  //
        {90, 1.0, 0, -8.778},  // up the screen at 0.66 of it
        {270, 1.0, 0, 8.778},  //
        {90, 0.5, 0, -6.65},   // another scale: full speed, half the vertical part
        {0, 0.5, 13.3, 0},     //
        {-30, 1.0, 0, 0},      // filled in below from +30: the whole angle's absolute value
    };
    // Flown with the same ten frames as the table rows, to compare the -30 row with a +30 flight.
    auto reference = bolt(30);
    for (int i = 0; i < 10; ++i) reference->update(10);
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.angle);
        auto m = bolt(c.angle);
        m->verticalScale = c.verticalScale;
        for (int i = 0; i < 10; ++i) m->update(10);
        // The row's zero offsets are unused; the bolt must end where the +30 flight did, since the
        // sign of the angle is dropped.
        if (c.angle == -30) {
            EXPECT_DOUBLE_EQ(m->x, reference->x);
            EXPECT_DOUBLE_EQ(m->y, reference->y);
            continue;
        }
        EXPECT_NEAR(m->x, cellCentreX(kLaunch) + c.dx, 1e-6);
        EXPECT_NEAR(m->y, cellCentreY(kLaunch) + c.dy, 1e-6);
        // Remaining range falls by the flight speed, not by the pixels seen on the screen.
        // Straight up at scale 1.0 uses 13.3 * 0.66 = 8.778, but at scale 0.5 it uses the full
        // 13.3 while the point moves just 6.65.
        EXPECT_NEAR(m->remaining, 1000 - 13.3 * (c.verticalScale == 1.0 && c.dx == 0 ? 0.66 : 1),
                    1e-6);
    }
}

TEST_F(MissileBaseTest, CrossesIntoTheCellUnderItsPointAndIsDrawnOnlyOnceItLeftTheLaunchCell) {
    const TilePoint next{10, 11};
    auto m = bolt(ActionManager::angleBetweenCells(next, kLaunch), 1000, 0.2);
    EXPECT_FALSE(m->isDrawable());
    EXPECT_FALSE(m->hasLeftStart());
    // The limit of 30 frames ends the loop if the bolt never crosses; the next check then fails
    // instead of the test hanging.
    for (int i = 0; i < 30 && m->currentCell == kLaunch; ++i) m->update(10);
    EXPECT_EQ(m->currentCell, next);
    EXPECT_EQ(m->previousCell, kLaunch);
    // The last struck cell starts as the launch cell, and crossing a border without a strike does
    // not change it.
    EXPECT_EQ(m->struckCell, kLaunch);
    EXPECT_TRUE(m->isDrawable());
    EXPECT_EQ(m->cell(), next);
}

TEST_F(MissileBaseTest, UsedUpRangeEndsWithoutImpact) {
    // A kind that leaves an effect when it strikes, so that an empty list at the end really means
    // no impact.
    auto m = bolt(0, 20, 0.1, kStarKind);
    int frames = 0;
    while (m->isFlying() && frames < 100) {
        m->update(10);
        ++frames;
    }
    EXPECT_EQ(frames, 16);  // 1.33 px a frame: 20 px are used up in the 16th
    EXPECT_EQ(m->state, Missile::kFinished);
    EXPECT_TRUE(leftEffects().empty());
}

// The bolt passes (10, 11) and (10, 12), finds (10, 13) blocked and leaves its effect on the last
// cell it could enter.
TEST_F(MissileBaseTest, ABlockedCellStrikesAtTheCellBefore) {
    block({10, 13});
    launch(kLaunch, {10, 16});
    flyAll();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->graphicKind, kStarKind);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 12}));
}

TEST_F(MissileBaseTest, LeavingTheGridStrikesAtItsPreviousCell) {
    auto m = bolt(ActionManager::angleBetweenCells({10, 19}, {10, 17}), 1000, 0.2, kStarKind,
                  TilePoint{10, 17});
    while (m->isFlying() && m->currentCell != TilePoint{10, 19}) m->update(10);
    ASSERT_EQ(m->previousCell, (TilePoint{10, 18}));
    while (m->isFlying()) m->update(10);
    // The bolt was on (10, 19) when it left the grid, but it steps back to previousCell. The
    // strike therefore lands one cell short of the edge.
    EXPECT_EQ(m->currentCell, (TilePoint{10, 18}));
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 18}));
}

TEST_F(MissileBaseTest, ALaunchCellOutsideTheGridFinishesAtOnceWithoutEffect) {
    auto m = bolt(0, 1000, 0.1, kStarKind, TilePoint{40, 3});
    EXPECT_EQ(m->state, Missile::kFinished);
    // Outside the grid there is no cell centre to start from, so the point stays at 0, 0 and the
    // later update has nothing to fly.
    EXPECT_EQ(m->x, 0);
    EXPECT_EQ(m->y, 0);
    m->update(10);
    EXPECT_TRUE(leftEffects().empty());
}

// Targets are offered the hit in flight order and may refuse it. The caster and the bystander do,
// the victim accepts and ends the flight, and the one behind is not reached.
TEST_F(MissileBaseTest, TheFirstTargetThatAcceptsSpendsIt) {
    auto& caster = place(kLaunch, false);
    auto& bystander = place({10, 12}, false);
    auto& victim = place({10, 14});
    auto& behind = place({10, 15});
    launch(kLaunch, {10, 17});
    flyAll();
    EXPECT_FALSE(caster.hits.empty());  // offered on the launch cell too, and refused
    // A refusing stub records the offer too and may get it again in a later frame, so only the
    // victim's count is exact.
    EXPECT_FALSE(bystander.hits.empty());
    EXPECT_EQ(victim.hits.size(), 1u);
    EXPECT_TRUE(behind.hits.empty());
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 14}));
}

// The struck cell starts as the launch cell and a piercing missile skips it. So even a caster who
// would accept the hit is left alone, unlike the bolt without pierce above.
TEST_F(MissileBaseTest, APiercingMissileIsNotStruckOnTheCellItStruckLast) {
    auto* m = launch(kLaunch, {10, 17});
    m->pierce = 1;
    auto& caster = place(kLaunch);
    world->updateMissiles(10);
    EXPECT_TRUE(caster.hits.empty());
}

TEST_F(MissileBaseTest, AStaticLightFollowsByCellAndGoesWithTheMissile) {
    LightManager& lights = *level->lights();
    // Kept outside the block so that the slot can still be looked up once the missile is gone.
    std::int32_t slot = -1;
    {
        auto m = bolt(ActionManager::angleBetweenCells({10, 14}, kLaunch), 1000, 0.2, kStarKind);
        // The slot is used as an index below, so a bolt without a light must stop the test here.
        ASSERT_GE(m->lightSlot, 0);
        EXPECT_FALSE(m->lightMoves);
        slot = m->lightSlot;
        EXPECT_EQ(lights.staticLight(slot), m->light.get());
        for (int i = 0; i < 30 && m->currentCell == kLaunch; ++i) m->update(10);
        EXPECT_EQ(m->light->cellX, m->currentCell.x);
        EXPECT_EQ(m->light->cellY, m->currentCell.y);
        // The light has changed cells but must still be the one registered in the same slot.
        EXPECT_EQ(lights.staticLight(slot), m->light.get());
    }
    // Destroying the missile has to empty its slot; otherwise the manager would keep a pointer to
    // a freed light.
    EXPECT_EQ(lights.staticLight(slot), nullptr);
}

TEST_F(MissileBaseTest, AKind12BoltCarriesAMovingLightThatTakesItsPointEachFrame) {
    LightManager& lights = *level->lights();
    auto m = bolt(0, 1000, 0.1, 12);
    ASSERT_GE(m->lightSlot, 0);
    EXPECT_TRUE(m->lightMoves);
    EXPECT_EQ(lights.movingLight(m->lightSlot), m->light.get());
    m->update(30);
    // The light works in whole pixels, so the fraction of the missile's point is cut off.
    EXPECT_EQ(m->light->pixelX, static_cast<std::int32_t>(m->x));
    // Saved first, because releaseLight sets the missile's own slot to -1.
    const std::int32_t slot = m->lightSlot;
    m->releaseLight();
    EXPECT_EQ(m->lightSlot, -1);
    EXPECT_EQ(lights.movingLight(slot), nullptr);
}

TEST_F(MissileBaseTest, WithNoFreeSlotTheMissileFliesUnlit) {
    LightManager& lights = *level->lights();
    // The manager keeps the address of each light, so they are allocated one by one; stored
    // directly in the vector, they would move when it grows.
    std::vector<std::unique_ptr<LightSource>> taken;
    std::int32_t slot = -1;
    // Takes free slots until the manager reports none, so the bolt built next cannot get one.
    while (lights.findFreeStaticSlot(slot)) {
        taken.push_back(std::make_unique<LightSource>());
        taken.back()->init({1, 1, 1}, 1, 0);
        lights.addLight(slot, *taken.back());
    }
    auto m = bolt(0, 1000, 0.1, kStarKind);
    EXPECT_EQ(m->lightSlot, -1);
    EXPECT_EQ(m->light, nullptr);
    // Flying has to work with a null light pointer as well.
    m->update(10);
    // The lights leave the manager before the vector frees them, so no slot is left pointing at a
    // destroyed light.
    for (auto& l : taken) {
        std::int32_t s = l->slot;
        lights.removeLight(*l, s, true);
    }
}

}  // namespace
