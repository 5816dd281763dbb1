// Orbs emit on their interval and burst at their range's end; arrows show their strongest part
// and pierce; trails leave an effect on every cell up to their cell limit; charged bolts wander
// within 45 degrees of their launch angle.
#include <gtest/gtest.h>

#include <set>

#include "MissileFixture.h"
#include "combat/BoltMissiles.h"
#include "combat/OrbMissiles.h"
#include "common/CalculationModule.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/World.h"

namespace {

using testsupport::MissileFixture;

using testsupport::kStartCell;

using testsupport::part;

// Tests here either drive a missile by hand through tick, update or impact, or add it to the world
// and let flyAll run it to its end. What it did is then read from the pending missiles, the
// effects left behind, the recorded sounds and the damage on the placed targets.
class OrbMissilesTest : public MissileFixture {
  protected:
    // As if it had just crossed into its next cell.
    static void leaveStart(Missile& m) { m.previousCell = {9, 10}; }
};

TEST_F(OrbMissilesTest, AFrozenOrbSpraysBoltsInATurningDirectionOnlyAfterLeavingItsStart) {
    // The scripted draw must be in place before the constructor runs, because the starting
    // emitAngle of 10 comes from it.
    crt::ScriptedDraws draws({10});
    HitRecord hit;
    hit.damageArg0 = 12;
    OrbMissile orb(*level, OrbMissile::kFrozenOrb, kStartCell, hit, 0, 500, 0.05, 100);
    EXPECT_EQ(orb.emitAngle, 10);
    EXPECT_TRUE(orb.impactAtRangeEnd);
    EXPECT_EQ(orb.hitsEnabled, Missile::kOwnHits);
    // Three whole intervals of 100 ms pass here without a bolt, because the orb has not yet left
    // its start cell.
    orb.tick(300);
    EXPECT_TRUE(pendingMissiles().empty());
    leaveStart(orb);
    // Starting the timer from zero makes each of the seven 100 ms ticks fill exactly one interval
    // and give one bolt, whatever the 300 ms tick left in it.
    orb.strikeElapsed = 0;
    std::vector<std::int32_t> angles;
    for (int i = 0; i < 7; ++i) {
        // The angle is noted before the tick, since the tick emits at the current angle and then
        // turns it by 50 degrees.
        angles.push_back(orb.emitAngle);
        orb.tick(100);
    }
    EXPECT_EQ(angles, (std::vector<std::int32_t>{10, 60, 110, 160, 210, 260, 310}));
    EXPECT_EQ(orb.emitAngle, 0);  // 360 wraps
    const auto bolts = pendingMissiles();
    ASSERT_EQ(bolts.size(), 7u);
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        auto* bolt = static_cast<BoltMissile*>(bolts[i]);
        EXPECT_EQ(bolt->kind, 44);
        EXPECT_EQ(bolt->hit.damageArg0, 12);
        // A bolt does not fly at the raw emission angle: the orb steps from its cell toward that
        // angle and takes the angle from the start cell to the point reached.
        EXPECT_EQ(bolt->angle, ActionManager::angleBetweenCells(
                                   stepPointTowardAngle(kStartCell, angles[i]), kStartCell));
        EXPECT_EQ(bolt->range, 350);
    }
    // The first emission and then every sixth: flat, at pitch 1.1.
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{93, 93}));
    EXPECT_FLOAT_EQ(sounds.played[0].pitch, 1.1f);
    EXPECT_EQ(sounds.played[0].x, 0);
}

TEST_F(OrbMissilesTest, AFrozenOrbBurstsIntoARingOf24FlatBoltsAtTheEndOfItsRange) {
    // The range of 5 is short enough for the burst to happen on the start cell, and the interval
    // of 100000 keeps ordinary emissions out of the count of 24.
    OrbMissile orb(*level, OrbMissile::kFrozenOrb, kStartCell, HitRecord{}, 0, 5, 0.1, 100000);
    while (orb.isFlying()) orb.update(10);
    const auto bolts = pendingMissiles();
    ASSERT_EQ(bolts.size(), 24u);
    auto* first = static_cast<BoltMissile*>(bolts[0]);
    // The ring is spaced 15 degrees apart and begins half a step in: 7.5 for the first bolt, 7.5 +
    // 23 * 15 = 352.5 for the last.
    EXPECT_EQ(first->angle, 7.5);
    EXPECT_EQ(first->verticalScale, 0.5);
    EXPECT_EQ(static_cast<BoltMissile*>(bolts[23])->angle, 352.5);
    // The burst itself comes from the world's spawner, animated.
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    auto* burst = dynamic_cast<testsupport::RecordingEffect*>(effects[0]);
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->animated);
    EXPECT_EQ(burst->location, kStartCell);
}

TEST_F(OrbMissilesTest, AMindMacePoundsTheSquareAroundItAndEndsInABurst) {
    // Targets are placed up to two cells out, so 9 cells hit shows that the pound covers the 3 by
    // 3 square, its own cell included, and leaves the outer ring alone.
    targetsAround({10, 10}, 2);
    OrbMissile orb(*level, OrbMissile::kMindMace, kStartCell, HitRecord{}, 0, 500, 0.05, 100);
    leaveStart(orb);
    orb.tick(100);
    EXPECT_EQ(cellsHit(), 9u);
    EXPECT_EQ(targetAt(kStartCell)->damage.size(), 1u);
    // The impact is called directly, so the burst is checked without flying the mace to the end of
    // its range.
    orb.impact();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    auto* burst = dynamic_cast<testsupport::RecordingEffect*>(effects[0]);
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->animated);
    EXPECT_EQ(burst->kindBit, 4);  // the mind-mace mark
}

TEST_F(OrbMissilesTest, AnArrowShowsItsStrongestElementalPart) {
    // The records stand in the order of kindFor's arguments, and kind is the graphic expected for
    // them.
    struct Case {
        HitRecord fire, lightning, cold, magic;
        std::int32_t kind;
    };
    // The largest amount wins: cold 6 beats fire 5 and gives 46. A part with amount 0 loses to
    // magic 3, and with no valid part the plain kind 1 remains.
    const Case cases[] = {
        {{}, {}, {}, {}, 1},
        {part(hitflag::kFire, 5), {}, {}, {}, 8},
        {{}, part(hitflag::kLightning, 5), {}, {}, 18},
        {{}, {}, {}, part(hitflag::kMagic, 2), 42},
        {part(hitflag::kFire, 5), {}, part(hitflag::kCold, 6), {}, 46},
        {part(hitflag::kFire, 6), {}, part(hitflag::kCold, 6), {}, 8},  // a tie: fire first
        {part(hitflag::kFire, 0), {}, {}, part(hitflag::kMagic, 3), 42},
        {part(hitflag::kCold, 9), {}, {}, {}, 1},  // a record without its kind is no part
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrowMissile::kindFor(c.fire, c.lightning, c.cold, c.magic), c.kind);
    }
}

TEST_F(OrbMissilesTest, APlainArrowShowsItsDirectionAsItsFrameAndAnElementalOneAnimates) {
    // The first record is the plain hit; the elemental parts follow in the same order as in
    // kindFor.
    ArrowMissile plain(*level, kStartCell, HitRecord{}, HitRecord{}, HitRecord{}, HitRecord{},
                       HitRecord{}, 100, 750, 0.5, 0);
    EXPECT_EQ(plain.kind, 1);
    EXPECT_EQ(plain.frame, CalculationModule::direction16(100));
    EXPECT_EQ(plain.row, 0);
    EXPECT_EQ(plain.lightSlot, -1);
    // Half a second of ticking must not move the frame, because on a plain arrow the frame holds
    // the direction and is not an animation step.
    plain.tick(500);
    EXPECT_EQ(plain.frame, CalculationModule::direction16(100));
    ArrowMissile burning(*level, kStartCell, HitRecord{}, part(hitflag::kFire, 3), HitRecord{},
                         HitRecord{}, HitRecord{}, 100, 750, 0.5, 0);
    EXPECT_EQ(burning.kind, 8);
    EXPECT_EQ(burning.animated, 1);
    // An animated arrow needs its frame for the animation, so its direction goes into the row
    // instead.
    EXPECT_EQ(burning.row, CalculationModule::direction16(100));
    EXPECT_GE(burning.lightSlot, 0);
}

TEST_F(OrbMissilesTest, APiercingArrowLeavesItsPartsAtEveryTargetAndAPlainOneSoundsItsStrike) {
    place({10, 12});
    place({10, 14});
    const double aim = ActionManager::angleBetweenCells({10, 17}, kStartCell);
    // With 100 as its last argument the arrow flies on past the target at {10, 12} and leaves a
    // second effect at {10, 14}. Its lightning part shows as lit effects, and no strike sound is
    // played.
    world->add(0, new ArrowMissile(*level, kStartCell, HitRecord{}, HitRecord{},
                                   part(hitflag::kLightning, 4), HitRecord{}, HitRecord{}, aim, 200,
                                   0.5, 100));
    flyAll();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_NE(dynamic_cast<LitStateEffect*>(effects[0]), nullptr);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 12}));
    EXPECT_EQ(effects[1]->location, (TilePoint{10, 14}));
    EXPECT_TRUE(sounds.played.empty());

    // This shorter constructor takes no elemental parts, and the strike is heard as sound 3.
    world->add(0, new ArrowMissile(*level, kStartCell, HitRecord{}, aim, 200, 0.5));
    flyAll();
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{3}));
}

TEST_F(OrbMissilesTest, ATrailLeavesItsEffectOnEveryCellAndEndsAtItsCellLimit) {
    // The range of 5000 and an aim nine cells away leave the limit of 4 cells as what ends the
    // trail. The 300 becomes the lifetime of each effect, and the final true turns the sound on.
    auto* trail = new TrailMissile(*level, 1, kStartCell, HitRecord{},
                                   ActionManager::angleBetweenCells({10, 19}, kStartCell), 5000,
                                   0.3, 300, 40, 4, true);
    // The trail has no picture of its own; what is seen of it is the effects it leaves.
    EXPECT_EQ(trail->texture(), nullptr);
    world->add(0, trail);
    flyAll();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 4u);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        auto* flash = dynamic_cast<LitStateEffect*>(effects[i]);
        ASSERT_NE(flash, nullptr);
        // The start cell gets no effect: the four lie at y = 11 to 14.
        EXPECT_EQ(flash->location, (TilePoint{10, static_cast<std::uint16_t>(11 + i)}));
        EXPECT_EQ(flash->lightState, 0);
        EXPECT_EQ(flash->lifetime, 300);
    }
    // The sound at once, then every 350 ms while it runs.
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played[0].id, 55);
}

TEST_F(OrbMissilesTest, AFireTrailLeavesFlickeringLightsAndIsSilentWithoutTheFlag) {
    // Kind 0 leaves flickering lights where kind 1 above left lit-state effects; the limit is 2
    // cells and the sound is off.
    world->add(0, new TrailMissile(*level, 0, kStartCell, HitRecord{},
                                   ActionManager::angleBetweenCells({10, 19}, kStartCell), 5000,
                                   0.3, 300, 40, 2, false));
    flyAll();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_NE(dynamic_cast<FlickerLightEffect*>(effects[0]), nullptr);
    EXPECT_EQ(effects[0]->graphicKind, 37);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(OrbMissilesTest, AChargedBoltTurnsAtEachCellWithin45DegreesOfItsLaunchAngle) {
    ChargedBoltMissile bolt(*level, 19, kStartCell, HitRecord{}, 20, 3000, 0.2);
    // The bounds are the launch angle less and plus 45, kept within the circle: 20 - 45 = -25
    // becomes 335, and 20 + 45 = 65.
    EXPECT_EQ(bolt.leftAngle, 335);
    EXPECT_EQ(bolt.rightAngle, 65);
    EXPECT_EQ(bolt.row, 1);
    EXPECT_GE(bolt.lightSlot, 0);
    {
        // A draw of 2 picks the right-hand bound. The inner scope ends the scripting, so the later
        // turns use ordinary draws.
        crt::ScriptedDraws draws({2});
        bolt.update(10);  // the first choice, in the launch cell
    }
    EXPECT_EQ(bolt.angle, 65);
    std::set<double> seen;
    for (int i = 0; i < 300 && bolt.isFlying(); ++i) {
        bolt.update(10);
        seen.insert(bolt.angle);
    }
    // Each turn chooses among the launch angle and its two bounds, not relative to the current
    // heading, so a bolt already at 65 cannot go on to 110. The values are whole numbers, which
    // makes the exact comparison sound.
    for (const double a : seen) EXPECT_TRUE(a == 20 || a == 335 || a == 65) << a;
}

TEST_F(OrbMissilesTest, AChargedBoltEndsInALightningFlash) {
    HitRecord hit;
    hit.damageArg0 = 4;
    ChargedBoltMissile bolt(*level, 19, kStartCell, hit, 20, 3000, 0.2);
    bolt.impact();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    auto* flash = dynamic_cast<LitStateEffect*>(effects[0]);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->lightState, 0);
    EXPECT_EQ(flash->lifetime, 250);
    // The flash carries the bolt's own hit record, here recognised by the damage argument of 4.
    EXPECT_EQ(flash->hit.damageArg0, 4);
}

}  // namespace
