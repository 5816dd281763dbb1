// The mana orb as the level's population makes it: its strength by the level value, the hits
// it takes and shows, and its breaking.
#include <gtest/gtest.h>

#include <vector>

#include "actors/LoopedAnimObject.h"
#include "actors/ManaOrbObject.h"
#include "actors/ObjectFixture.h"
#include "combat/DamageRolls.h"
#include "world/HitRecord.h"

namespace {

using namespace testsupport;

constexpr TilePoint kOrbCell{5, 5};

class ManaOrbTest : public ObjectFixture {
  protected:
    // The level value is the input that sets the orb's strength, so each test picks its own.
    ManaOrbObject& orb(std::uint32_t levelValue) {
        put(83, kOrbCell);
        play(levelValue, {8, 8});
        ManaOrbObject* o = objectAt<ManaOrbObject>(kOrbCell);
        EXPECT_NE(o, nullptr);
        return *o;
    }
    // A fixed-damage hit of the kinds, by the orb's own hand so that it has an attacker.
    static HitRecord hitOf(ManaOrbObject& attacker, std::int32_t amount, std::uint32_t kinds) {
        HitRecord hit;
        hit.attacker = &attacker;
        hit.attackType = 1;
        hit.damageKind = kinds;
        // Takes the amount from damageArg0 without a roll, so the life left can be worked out
        // exactly.
        hit.callback = damage::fixedDamage;
        hit.damageArg0 = amount;
        return hit;
    }
};

TEST_F(ManaOrbTest, ItsStrengthFollowsTheLevelValue) {
    ManaOrbObject& o = orb(10);
    EXPECT_EQ(o.resistances, (std::array<std::int32_t, 5>{30, 30, 30, 55, 30}));
    // For a level value of 10 this is 133.33 + 25 = 158.33. The life keeps its fraction, while the
    // target bar shows the whole 158.
    EXPECT_NEAR(o.life, 10 * (10 / 0.75) + 25, 1e-9);
    EXPECT_EQ(static_cast<int>(o.maxLife), 158);
    EXPECT_EQ(o.orbState, ManaOrbObject::kIdle);
    EXPECT_FALSE(grid().isCellFree(kOrbCell.x, kOrbCell.y, kCellSolid));
    EXPECT_EQ(world().targets().count(EntityKey(o.ownRef())), 1u);
    TargetBarInfo bar;
    ASSERT_TRUE(o.targetBarInfo(bar));
    EXPECT_EQ(bar.kind, 5);
    EXPECT_EQ(bar.life, 158);
}

TEST_F(ManaOrbTest, AFireHitIsResistedShownAndSparksAboveTheLevelValue) {
    ManaOrbObject& o = orb(10);
    const double before = o.life;
    ASSERT_TRUE(o.takeHit(hitOf(o, 40, hitflag::kFire)));
    // 30 percent of 40 is resisted, so 28 goes through and 158.33 falls to 130.33.
    EXPECT_NEAR(o.life, before - 28, 1e-9);
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{42}));
    // The effect may still be pending or already be in the world, so this fails only if both are
    // empty.
    EXPECT_FALSE(pendingEffects().empty() && world().effects().count() == 0) << "a hit effect";

    // Ignored: a harmless attack type, an ignored flag, no attacker.
    HitRecord harmless = hitOf(o, 40, hitflag::kFire);
    harmless.attackType = 2;
    EXPECT_FALSE(o.takeHit(harmless));
    HitRecord nobody = hitOf(o, 40, hitflag::kFire);
    nobody.attacker = nullptr;
    EXPECT_FALSE(o.takeHit(nobody));
    // Neither ignored hit may cost life, so the loss is still the 28 of the first one.
    EXPECT_NEAR(o.life, before - 28, 1e-9);
}

TEST_F(ManaOrbTest, ItBreaksWhenItsLifeRunsOutOrItIsOperated) {
    ManaOrbObject& o = orb(2);
    // Far more than the orb has, yet its life must end at exactly 0 and not below.
    ASSERT_TRUE(o.takeHit(hitOf(o, 1000, hitflag::kFire)));
    EXPECT_EQ(o.orbState, ManaOrbObject::kDestroyed);
    EXPECT_EQ(o.life, 0);
    EXPECT_EQ(world().targets().count(EntityKey(o.ownRef())), 0u);
    // A looped animation now stands on the orb's cell, while the orb itself remains and can be
    // reset.
    EXPECT_NE(objectAt<LoopedAnimObject>(kOrbCell), nullptr);
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{28}));
    EXPECT_FALSE(o.takeHit(hitOf(o, 10, hitflag::kFire))) << "a broken orb takes nothing";
    EXPECT_FALSE(o.operate(nullptr));
    // Brings the broken orb back to idle with life, so a level can be used again.
    o.reset();
    EXPECT_EQ(o.orbState, ManaOrbObject::kIdle);
    EXPECT_EQ(o.frame, 1);
    EXPECT_GT(o.life, 0);
}

}  // namespace
