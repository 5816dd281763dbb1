// The action manager's launchers: refusal without a level, the arrow fan's spread, the rings, and
// the records and sounds each launcher prepares.
#include <gtest/gtest.h>

#include "MissileFixture.h"
#include "combat/BoltMissiles.h"
#include "combat/DamageRolls.h"
#include "combat/GuidedMissiles.h"
#include "combat/OrbMissiles.h"
#include "common/Random.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/World.h"

namespace {

using testsupport::MissileFixture;

using testsupport::kStartCell;
constexpr TilePoint kLaunchTarget{10, 14};

// The fields a launcher may copy, scale or clear are set to nonzero values, so a test can tell a
// kept field from a blanked one. For example damageArg0 is 10 here, and the tests below look for
// 10, 15, 12 or 0 depending on the launcher.
HitRecord attackerHit() {
    HitRecord hit;
    hit.attackerKind = 7;
    hit.attackerId = 12;
    hit.attackerFlag = 1;
    hit.damageKind = hitflag::kPhysical;
    hit.damageArg0 = 10;
    hit.damageArg1 = 20;
    hit.damageArg2 = 2;
    hit.toHit = 60;
    hit.attackerLevel = 9;
    return hit;
}

class MissileLaunchersTest : public MissileFixture {
  protected:
    ActionManager& actions() { return ActionManager::instance(); }
    // Lists the angles in the order of the pending list, which the tests index by launch order.
    // The cast is unchecked, so every pending object must really be a Missile.
    std::vector<double> pendingAngles() const {
        std::vector<double> out;
        for (MapMissile* m : pendingMissiles()) out.push_back(static_cast<Missile*>(m)->angle);
        return out;
    }
};

TEST_F(MissileLaunchersTest, EveryLauncherRefusesWithoutALevel) {
    // The action manager is a single shared instance. Taking its level away leaves the fixture's
    // own world in place, so the lists checked at the end can still be read.
    actions().detachLevel();
    const HitRecord h;
    EXPECT_FALSE(actions().shootArrowFan(kStartCell, kLaunchTarget, h, h, h, h, h, 3, 0.5f, 0));
    EXPECT_FALSE(
        actions().shootGuidedArrow(kStartCell, kLaunchTarget, h, h, h, h, h, 700, 0.5f, 0x220, 0));
    EXPECT_FALSE(actions().shootArrow(h, kStartCell, kLaunchTarget, 0.5, 0.5, 0.5f));
    EXPECT_FALSE(actions().launchBolt(kLaunchTarget, h, kStartCell, 500, 0.3f, 9));
    // Sound is asked for here, so a launcher that played before it looked for a level would show
    // up in the empty sound list below.
    EXPECT_FALSE(actions().launchBoltWithSound(kLaunchTarget, h, kStartCell, 500, 0.3f, true));
    EXPECT_FALSE(actions().emitOrbBolt(kLaunchTarget, h, kStartCell, 350, 0.32f, 5));
    EXPECT_FALSE(actions().launchChargedBolts(kLaunchTarget, h, kStartCell, 500, 3, 0.3f));
    EXPECT_FALSE(actions().spawnEffectPair(h, kStartCell, 1000, 5));
    EXPECT_FALSE(actions().spawnEffect(kStartCell, h));
    EXPECT_FALSE(actions().launchWaveRing(h, kStartCell, 4));
    EXPECT_FALSE(actions().emitBoltRing(h, kStartCell, 350, 0.32f));
    EXPECT_TRUE(pendingMissiles().empty());
    EXPECT_TRUE(leftEffects().empty());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(MissileLaunchersTest, APointBlankFanSpreadsItsArrowsAroundTheAim) {
    const HitRecord h;
    // Neighbouring arrows stand 6.65 degrees apart. Two arrows sit half a step either side of the
    // aim, at 3.325, while three put one on the aim and one a full step to each side. Angles below
    // 0 wrap to just under 360, and a count of 0 still shoots one arrow.
    struct Case {
        std::int32_t count;
        std::vector<double> angles;
    };
    // From a cell onto itself the aim is 0.
    const Case cases[] = {
        {2, {360 - 3.325, 3.325}},
        {3, {360 - 6.65, 0, 6.65}},
        {1, {0}},
        {0, {0}},
    };
    // All the cases launch into the same world, so the pending list keeps growing. This marks
    // where the arrows of the current case begin.
    std::size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(
            actions().shootArrowFan(kStartCell, kStartCell, h, h, h, h, h, c.count, 0.5f, 0));
        const auto angles = pendingAngles();
        // Checked with ASSERT because the loop below indexes up to this size.
        ASSERT_EQ(angles.size(), before + c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            EXPECT_NEAR(angles[before + i], c.angles[i], 1e-9);
        }
        before = angles.size();
    }
}

TEST_F(MissileLaunchersTest, AFanShootsAtMost20ArrowsWithTheirRangeAndPierce) {
    const HitRecord h;
    // 25 arrows are asked for and 20 must come out. The last argument, 30, is the pierce each
    // arrow carries.
    ASSERT_TRUE(actions().shootArrowFan(kStartCell, kLaunchTarget, h, h, h, h, h, 25, 0.5f, 30));
    const auto arrows = pendingMissiles();
    ASSERT_EQ(arrows.size(), 20u);
    auto* first = dynamic_cast<ArrowMissile*>(arrows[0]);
    ASSERT_NE(first, nullptr);
    // The caller passes no range, so 750 is the launcher's own value.
    EXPECT_EQ(first->range, 750);
    EXPECT_EQ(first->pierce, 30);
    // The launch speed is multiplied by 1.33 on the way into the missile, so 0.5 becomes 0.665.
    // Since 0.5 is exact as a float, widening it to double adds no error.
    EXPECT_DOUBLE_EQ(first->speed, 0.5f * 1.33);
}

TEST_F(MissileLaunchersTest, TheGuidedArrowTakesItsRangeAndAim) {
    const HitRecord h;
    ASSERT_TRUE(
        actions().shootGuidedArrow(kStartCell, kLaunchTarget, h, h, h, h, h, 640, 0.4f, 0x220, 50));
    const auto made = pendingMissiles();
    ASSERT_EQ(made.size(), 1u);
    auto* arrow = dynamic_cast<GuidedMissile*>(made[0]);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->range, 640);
    // The cell aimed at comes first and the cell shot from second. Swapping them would give the
    // opposite direction.
    EXPECT_EQ(arrow->angle, ActionManager::angleBetweenCells(kLaunchTarget, kStartCell));
    EXPECT_EQ(arrow->targetCell, kLaunchTarget);
    EXPECT_EQ(arrow->pierce, 50);
    // The mask passed to the launcher has to arrive unchanged.
    EXPECT_EQ(arrow->excludeMask, 0x220u);
}

TEST_F(MissileLaunchersTest, TheSingleArrowRaisesItsDirectAndBlastDamageAndSoundsAtPitch1Point1) {
    // The two fractions raise the direct and the blast damage separately. From a damageArg0 of 10,
    // a raise of 0.5 gives 15, and a raise of 0.25 gives 12.5, which is cut to 12.
    ASSERT_TRUE(actions().shootArrow(attackerHit(), kStartCell, kLaunchTarget, 0.5, 0.25, 0.6f));
    auto* bolt = dynamic_cast<BoltMissile*>(pendingMissiles().at(0));
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->kind, 29);
    EXPECT_EQ(bolt->hit.damageArg0, 15);
    EXPECT_EQ(bolt->blastHit.damageArg0, 12);
    EXPECT_EQ(bolt->range, 750);
    ASSERT_EQ(sounds.ids(), (std::vector<std::int32_t>{6}));
    // The pitch went through a float, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(sounds.played[0].pitch, 1.1f);
    EXPECT_EQ(sounds.played[0].x, 0);  // the centre of cell (10, 10) lies at x 0
    EXPECT_EQ(sounds.played[0].y, 336);
}

TEST_F(MissileLaunchersTest, ABoltOfAnyKindCarriesABlastWithoutDamageAndPlaysNothing) {
    ASSERT_TRUE(actions().launchBolt(kLaunchTarget, attackerHit(), kStartCell, 420, 0.3f, 15));
    auto* bolt = static_cast<BoltMissile*>(pendingMissiles().at(0));
    EXPECT_EQ(bolt->kind, 15);
    EXPECT_EQ(bolt->range, 420);
    // Only the blast record is blanked; the direct hit keeps the attacker's damage of 10.
    EXPECT_EQ(bolt->hit.damageArg0, 10);
    EXPECT_EQ(bolt->blastHit.damageArg0, 0);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(MissileLaunchersTest, TheAcidBoltsPoolRecordIsSilentMagicWithTheRangeDoubled) {
    // Scripting the random draw keeps the result independent of the generator's state, so one
    // exact sound id can be expected.
    crt::ScriptedDraws draws({1});
    ASSERT_TRUE(
        actions().launchBoltWithSound(kLaunchTarget, attackerHit(), kStartCell, 420, 0.3f, true));
    auto* bolt = static_cast<BoltMissile*>(pendingMissiles().at(0));
    EXPECT_EQ(bolt->kind, 0);
    EXPECT_EQ(bolt->blastHit.flags(), 0x2008u);
    // attackerHit sets damageArg1 to 20, and the pool's record holds twice that.
    EXPECT_EQ(bolt->blastHit.damageArg1, 40);
    EXPECT_EQ(bolt->blastHit.callback, &damage::rollDamageRange48);
    // The changes made for the pool stay in the blast record. The direct hit is still the
    // attacker's own physical one.
    EXPECT_EQ(bolt->hit.damageKind, hitflag::kPhysical);
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{1}));
    ASSERT_TRUE(
        actions().launchBoltWithSound(kLaunchTarget, attackerHit(), kStartCell, 420, 0.3f, false));
    // The count is still the one sound from the first call, so the second launch, with sound
    // switched off, added nothing.
    EXPECT_EQ(sounds.played.size(), 1u);
}

TEST_F(MissileLaunchersTest, TheOrbBoltNamesNoAttackerAndRollsNoToHitInItsBlast) {
    ASSERT_TRUE(actions().emitOrbBolt(kLaunchTarget, attackerHit(), kStartCell, 350, 0.32f, 17));
    auto* bolt = static_cast<BoltMissile*>(pendingMissiles().at(0));
    EXPECT_EQ(bolt->kind, 44);
    EXPECT_EQ(bolt->blastHit.attackerKind, 0);
    // An id of -1 stands for no attacker, as 0 could be a real id. The other attacker fields
    // simply go to 0.
    EXPECT_EQ(bolt->blastHit.attackerId, -1);
    EXPECT_EQ(bolt->blastHit.attackerFlag, 0);
    EXPECT_EQ(bolt->blastHit.toHit, 0);
    EXPECT_EQ(bolt->blastHit.attackerLevel, 0);
    // The direct hit still names attacker 12, so clearing the blast must work on a separate copy.
    EXPECT_EQ(bolt->hit.attackerId, 12);
    // The launcher's last argument is the sound to play, here 17.
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{17}));
}

TEST_F(MissileLaunchersTest, ChargedBoltsLeaveTogetherAndSoundOnce) {
    crt::ScriptedDraws draws({0});
    ASSERT_TRUE(
        actions().launchChargedBolts(kLaunchTarget, attackerHit(), kStartCell, 500, 4, 0.3f));
    const auto bolts = pendingMissiles();
    ASSERT_EQ(bolts.size(), 4u);
    for (MapMissile* m : bolts) {
        // The launch angle is the same for all four bolts: the aim from the start cell to the
        // target, with no fan between them.
        EXPECT_EQ(static_cast<ChargedBoltMissile*>(m)->launchAngle,
                  ActionManager::angleBetweenCells(kLaunchTarget, kStartCell));
    }
    // One sound for the whole volley, however many bolts leave.
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{23}));
}

TEST_F(MissileLaunchersTest, AWaveRingOfAnOddCountSendsOneMoreAsAFlatEllipse) {
    // A count of 5 is made even by adding one. The six waves then stand 360 / 6 = 60 degrees apart
    // and start half a step in, at 30, so the last flies at 330.
    ASSERT_TRUE(actions().launchWaveRing(attackerHit(), kStartCell, 5));
    EXPECT_EQ(pendingAngles(), (std::vector<double>{30, 90, 150, 210, 270, 330}));
    for (MapMissile* m : pendingMissiles()) {
        auto* wave = static_cast<WaveMissile*>(m);
        EXPECT_EQ(wave->kind, 47);
        EXPECT_EQ(wave->verticalScale, 0.5);
        EXPECT_EQ(wave->range, 192);
        EXPECT_EQ(wave->strikeInterval, 50);
    }
    ASSERT_EQ(sounds.ids(), (std::vector<std::int32_t>{22}));
    EXPECT_EQ(sounds.played[0].x, 0);  // flat
    EXPECT_EQ(sounds.played[0].y, 0);
    // A ring of none makes nothing instead of dividing by zero.
    EXPECT_TRUE(actions().launchWaveRing(attackerHit(), kStartCell, 0));
    // The six waves are those of the first call. The empty ring reported success and added none.
    EXPECT_EQ(pendingMissiles().size(), 6u);
}

TEST_F(MissileLaunchersTest, TheBoltRingNeverFliesAlongAnAxisAndClearsTheAttacker) {
    ASSERT_TRUE(actions().emitBoltRing(attackerHit(), kStartCell, 350, 0.32f));
    const auto angles = pendingAngles();
    ASSERT_EQ(angles.size(), 24u);
    // 24 bolts at 15 degree steps fill the circle, and the half step at the start keeps them off
    // the axes: the bolts nearest to 90 fly at 82.5 and 97.5. These values are exact in a double,
    // so plain equality is fine.
    for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_EQ(angles[i], 7.5 + 15.0 * i);
    auto* bolt = static_cast<BoltMissile*>(pendingMissiles()[0]);
    // As with the orb bolt, the blast of a ring bolt names no attacker.
    EXPECT_EQ(bolt->blastHit.attackerId, -1);
    EXPECT_EQ(bolt->verticalScale, 0.5);
}

TEST_F(MissileLaunchersTest, TheEffectPairAndTheAcidPoolGoToThePendingEffects) {
    ASSERT_TRUE(actions().spawnEffectPair(attackerHit(), kStartCell, 4000, 6));
    {
        // The inner block limits the scripted draw to spawnEffect, the call whose lifetime is
        // checked against it below.
        crt::ScriptedDraws draws({400});
        ASSERT_TRUE(actions().spawnEffect(kLaunchTarget, attackerHit()));
    }
    const auto effects = leftEffects();
    // The pair comes first and the pool last, in the order of the calls, and the indices below
    // rely on that.
    ASSERT_EQ(effects.size(), 3u);
    auto* lit = dynamic_cast<ExpiringEffect*>(effects[0]);
    auto* ring = dynamic_cast<ExpiringEffect*>(effects[1]);
    ASSERT_NE(lit, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(lit->mode, 0);
    EXPECT_EQ(ring->mode, 1);
    EXPECT_EQ(lit->lifetime, 4000);
    auto* pool = dynamic_cast<SoundingEffect*>(effects[2]);
    ASSERT_NE(pool, nullptr);
    // The scripted draw of 400 adds 400 / 20 = 20 ms to a base of 6000, so the pool lasts 6020 ms.
    EXPECT_EQ(pool->lifetime, 400 / 20 + 3 * 2000);
    EXPECT_EQ(pool->location, kLaunchTarget);
}

}  // namespace
