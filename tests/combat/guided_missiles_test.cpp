// The guided arrow: its lock, its turns after a moving target, pierce and the elemental effects
// of every strike. The homing spirit: its steps, the half-step cell and its explosions.
#include <gtest/gtest.h>

#include "MissileFixture.h"
#include "combat/GuidedMissiles.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/World.h"

namespace {

using testsupport::MissileFixture;
using testsupport::StubTarget;

using testsupport::kStartCell;
// Category bits the missiles leave out. A target placed with category 0x20 matches this mask, and
// one with category 0 does not.
constexpr std::uint32_t kHeroAndObjects = 0x220;

using testsupport::part;

// Builds arrows that fly in the fixture's world, and targets that can be found both by their cell
// and by their reference.
class GuidedMissilesTest : public MissileFixture {
  protected:
    // Of the five elemental records only fire and cold can be set; the others stay empty. The
    // default range is long enough that the arrow ends by a strike or a turn, not by distance.
    GuidedMissile* arrow(TilePoint to, std::int32_t pierce, const HitRecord& fire = HitRecord{},
                         const HitRecord& cold = HitRecord{}, double range = 2000) {
        // The angle is taken with the destination first and the start second; swapped, the arrow
        // would fly the opposite way. The pointer is given to the world and is kept here just for
        // reading.
        auto* m = new GuidedMissile(
            *level, kStartCell, to, HitRecord{}, fire, HitRecord{}, cold, HitRecord{},
            kHeroAndObjects, ActionManager::angleBetweenCells(to, kStartCell), range, 0.2, pierce);
        world->add(0, m);
        return m;
    }
    // An arrow finds its target through the cell but remembers it by reference, so the stub has to
    // be in both the grid and the world's registry.
    StubTarget& registered(TilePoint c, std::int32_t id, bool accepts = true,
                           std::uint32_t category = 0) {
        StubTarget& t = place(c, accepts, category);
        world->registerTarget(EntityRef{7, id, false}, &t);
        return t;
    }
};

TEST_F(GuidedMissilesTest, LocksOntoTheTargetOfItsCellButNeverOntoTheHeroOrObjects) {
    registered({10, 14}, 3);
    // Category 0x20 is in the excluded mask, so this target must not be locked although it is
    // registered like the other.
    registered({12, 14}, 4, true, 0x20);
    GuidedMissile* onMonster = arrow({10, 14}, 0);
    EXPECT_EQ(onMonster->lockedTargetRef.kind, 7);
    EXPECT_EQ(onMonster->lockedTargetRef.id, 3);
    EXPECT_EQ(onMonster->kind, GuidedMissile::kKind);
    EXPECT_GE(onMonster->lightSlot, 0);
    GuidedMissile* onHero = arrow({12, 14}, 0);
    EXPECT_EQ(onHero->lockedTarget, nullptr);
    // Without a lock both halves stay empty: a null pointer and a reference of kind 0.
    EXPECT_EQ(onHero->lockedTargetRef.kind, 0);
}

// The second target stands on the same line and would be struck too if the arrow outlived its
// first hit.
TEST_F(GuidedMissilesTest, WithoutPierceItEndsAtTheFirstStrike) {
    auto& first = place({10, 12});
    auto& second = place({10, 14});
    arrow({10, 17}, 0);
    flyAll();
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_TRUE(second.hits.empty());
}

// With pierce 100 the arrow survives both strikes, and each one leaves a fire and a cold effect on
// the struck cell, so two targets give four effects.
TEST_F(GuidedMissilesTest, WithFullPierceItFliesOnStrikingEachCellOnceAndLeavesItsPartsEachTime) {
    auto& first = place({10, 12});
    auto& second = place({10, 14});
    // The range ends before the grid's edge, where it would strike once more.
    arrow({10, 17}, 100, part(hitflag::kFire, 4), part(hitflag::kCold, 6), 200);
    flyAll();
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_EQ(second.hits.size(), 1u);
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 4u);  // fire then cold, at each strike
    EXPECT_EQ(effects[0]->graphicKind, 34);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 12}));
    EXPECT_EQ(effects[1]->graphicKind, 45);
    // The effect carries the damage of its own part, 6 from the cold record and not 4 from the
    // fire record.
    EXPECT_EQ(effects[1]->hit.damageArg0, 6);
    EXPECT_EQ(effects[2]->location, (TilePoint{10, 14}));
}

// The fire slot is given a record marked as cold. The arrow checks the kind before copying, so its
// fire damage stays 0 instead of 4.
TEST_F(GuidedMissilesTest, APartWhoseRecordLacksItsDamageKindIsNotTaken) {
    GuidedMissile* m = arrow({10, 17}, 0, part(hitflag::kCold, 4));
    EXPECT_EQ(m->fireHit.damageArg0, 0);
}

TEST_F(GuidedMissilesTest, TurnsAfterItsLockedTargetOnceItReachedTheTargetCell) {
    auto& prey = registered({10, 13}, 5, false);  // refuses, so the arrow passes
    GuidedMissile* m = arrow({10, 13}, 0);
    ASSERT_EQ(m->lockedTarget, &prey);
    while (m->isFlying() && m->currentCell != TilePoint{10, 13}) world->updateMissiles(10);
    // Reaching the target cell only arms the turn; the new course is set when the arrow crosses
    // into the next cell.
    EXPECT_EQ(m->retargeting, 1);
    // Moving the stub while the arrow is still inside the old target cell makes the coming turn
    // aim somewhere new.
    prey.at = {13, 14};
    const double before = m->angle;
    while (m->isFlying() && m->currentCell == TilePoint{10, 13}) world->updateMissiles(10);
    EXPECT_EQ(m->targetCell, (TilePoint{13, 14}));
    EXPECT_NE(m->angle, before);
    // The straight flight starts again from the point of the turn.
    EXPECT_EQ(m->range, m->remaining);
    // Range and remaining are equal, so nothing of the new leg counts as flown yet. Keeping the
    // old start would measure the new angle from the wrong point.
    EXPECT_EQ(m->startX, m->x);
    EXPECT_EQ(m->startY, m->y);
}

TEST_F(GuidedMissilesTest, TurnsToTheCellOfALargeTargetSeenFromTheArrow) {
    // Two cells wide: the one nearer the asker is the cell left of its base cell.
    struct WideTarget : StubTarget {
        using StubTarget::StubTarget;
        TilePoint nearerCell(TilePoint from) const override {
            askedFrom.push_back(from);
            // The subtraction yields an int, which braces would not narrow to the cell's 16-bit
            // coordinate without the cast.
            return TilePoint{static_cast<std::uint16_t>(at.x - 1), at.y};
        }
        // Mutable because nearerCell is const yet has to record who asked.
        mutable std::vector<TilePoint> askedFrom;
    } prey({10, 13}, false);
    // The stub is a local of its own type, so the grid and registry entries are made by hand, and
    // both are undone at the end before the stub goes out of scope.
    level->grid().cellAt(prey.at)->target = &prey;
    world->registerTarget(EntityRef{7, 6, false}, &prey);
    GuidedMissile* m = arrow({10, 13}, 0);
    ASSERT_EQ(m->lockedTarget, &prey);
    while (m->isFlying() && m->currentCell != TilePoint{10, 13}) world->updateMissiles(10);
    prey.at = {14, 14};
    while (m->isFlying() && m->currentCell == TilePoint{10, 13}) world->updateMissiles(10);
    // The base cell is (14, 14), so x = 13 shows that the arrow aimed at the nearer cell it asked
    // for.
    EXPECT_EQ(m->targetCell, (TilePoint{13, 14}));
    ASSERT_FALSE(prey.askedFrom.empty());
    EXPECT_EQ(prey.askedFrom.back(), m->currentCell);
    level->grid().cellAt({10, 13})->target = nullptr;
    world->unregisterTarget(EntityRef{7, 6, false});
}

TEST_F(GuidedMissilesTest, ALockedTargetThatLeftTheWorldIsDropped) {
    registered({10, 13}, 5, false);
    GuidedMissile* m = arrow({10, 13}, 0);
    while (m->isFlying() && m->currentCell != TilePoint{10, 13}) world->updateMissiles(10);
    // The stub still exists and the arrow still holds its pointer; only the registry says that it
    // is gone. The lock must therefore be checked by reference before the pointer is used.
    world->unregisterTarget(EntityRef{7, 5, false});
    const double before = m->angle;
    while (m->isFlying() && m->currentCell == TilePoint{10, 13}) world->updateMissiles(10);
    EXPECT_EQ(m->lockedTarget, nullptr);
    EXPECT_EQ(m->lockedTargetRef.id, -1);
    // With its lock dropped the arrow flies straight on.
    EXPECT_EQ(m->angle, before);
}

class HomingMissileTest : public MissileFixture {
  protected:
    // The spirit gets a budget of steps instead of an angle and a range, since it walks from cell
    // to cell and picks a direction for each step.
    HomingMissile* spirit(std::int32_t kind, TilePoint to, std::int32_t steps = 40) {
        auto* m = new HomingMissile(*level, kind, kStartCell, to, HitRecord{}, HitRecord{}, steps,
                                    0.1, kHeroAndObjects);
        world->add(0, m);
        return m;
    }
};

TEST_F(HomingMissileTest, StepsDiagonallyOnTheScreenBy32PixelsAndStandsOnTheNewCellFromTheHalf) {
    HomingMissile* m = spirit(11, {10, 14});
    EXPECT_EQ(m->moveDirection, 7);
    EXPECT_EQ(m->speed, 0.1);   // no factor for a walker
    // This update only chooses the step: currentCell is already the goal while cell() still
    // answers with the start.
    world->updateMissiles(10);  // takes the first step
    EXPECT_EQ(m->currentCell, (TilePoint{10, 11}));
    EXPECT_EQ(m->cell(), kStartCell);
    // At 0.1 pixels a millisecond each update moves 1 pixel, so 16 of them reach the middle of the
    // 32-pixel step, where cell() switches over.
    for (int i = 0; i < 16; ++i) world->updateMissiles(10);
    EXPECT_EQ(m->cell(), (TilePoint{10, 11}));
    for (int i = 0; i < 15; ++i) world->updateMissiles(10);
    EXPECT_EQ(m->homingFlags & HomingMissile::kStepping, HomingMissile::kStepping);
    world->updateMissiles(10);  // 32 pixels: arrived
    EXPECT_EQ(m->homingFlags & HomingMissile::kStepping, 0);
    // The comparison is exact because arrival puts the spirit on the cell's centre, so no rounding
    // builds up from step to step.
    EXPECT_EQ(m->x, cellCentreX({10, 11}));
    EXPECT_EQ(m->y, cellCentreY({10, 11}));
}

TEST_F(HomingMissileTest, AStraightStepOnTheScreenIs64PixelsAt1Point4TimesTheRate) {
    // (+1, +1) is straight down the screen.
    HomingMissile* m = spirit(11, {14, 14});
    EXPECT_EQ(m->moveDirection, 0);
    // The update that takes the step does not move the spirit, so it stays out of the frame count.
    world->updateMissiles(10);
    int frames = 0;
    while (m->homingFlags & HomingMissile::kStepping) {
        world->updateMissiles(10);
        ++frames;
    }
    EXPECT_EQ(frames, 46);  // 1.4 pixels a frame over 64
    // 46 frames of 1.4 pixels make 64.4, and the overshoot of 0.4 is dropped on arrival.
    EXPECT_EQ(m->y, cellCentreY({11, 11}));
}

TEST_F(HomingMissileTest, ExplodesWhenATargetAcceptsItsHit) {
    auto& victim = place({10, 12});
    HomingMissile* m = spirit(32, {10, 14});
    m->blastHit.damageArg0 = 8;
    flyAll();
    EXPECT_EQ(victim.hits.size(), 1u);
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->graphicKind, 32);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 12}));
    // For kind 32 the effect is left without damage, although blastHit holds 8.
    EXPECT_EQ(effects[0]->hit.damageArg0, 0);
}

TEST_F(HomingMissileTest, ExplodesAtTheCellBeforeAWallAndWhenItsStepsRunOut) {
    block({10, 13});
    spirit(11, {10, 14});
    flyAll();
    auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    // Kind 11 leaves an effect of graphic kind 2, unlike kind 32, which leaves its own number.
    EXPECT_EQ(effects[0]->graphicKind, 2);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 12}));

    // Each step and each plan costs one: three allow two steps.
    spirit(11, {4, 10}, 3);
    flyAll();
    effects = leftEffects();
    // The list still holds the explosion at the wall, so the new one is at index 1.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1]->location, (TilePoint{8, 10}));
}

}  // namespace

namespace {

// The homing kinds' lights: moving, in the kind's radius and colour; any other kind is unlit.
TEST_F(HomingMissileTest, EachHomingKindCarriesItsMovingLight) {
    const struct {
        // A radius of 0 stands for a kind that must have no light.
        std::int32_t kind, radius;
        LightColour colour;
    } kinds[] = {{11, 6, {1, 1, 1}}, {32, 4, {0.502f, 0, 0.502f}}, {9, 0, {}}};
    for (const auto& want : kinds) {
        SCOPED_TRACE(want.kind);
        HomingMissile* m = spirit(want.kind, {10, 14});
        if (want.radius == 0) {
            EXPECT_EQ(m->light, nullptr);
            continue;
        }
        // Stops the test here if the light is missing, as the checks below read through the
        // pointer.
        ASSERT_NE(m->light, nullptr);
        EXPECT_EQ(m->light->radius(), want.radius);
        EXPECT_EQ(m->light->colour, want.colour);
        EXPECT_TRUE(m->lightMoves);
    }
}

}  // namespace
