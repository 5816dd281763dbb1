// The factory makes the class of each family from one order and hands it to the world.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "MissileFixture.h"
#include "combat/BoltMissiles.h"
#include "combat/GuidedMissiles.h"
#include "combat/MissileFactory.h"
#include "combat/OrbMissiles.h"
#include "combat/SentryMissile.h"
#include "support/DynamicType.h"
#include "world/World.h"

namespace {

using testsupport::MissileFixture;

class MissileFactoryTest : public MissileFixture {};

TEST_F(MissileFactoryTest, EachFamilyMakesItsClassWithTheOrdersKindAndCell) {
    // Each row gives the order's kind and the kind the missile must end up with. The two differ
    // where the class settles its own kind: a Guided or Arrow order of kind 0 comes out as 42 or
    // 1, and a Trail order of kind 1 comes out as 19.
    struct Case {
        MissileFamily family;
        std::int32_t kind;
        // A reference is enough here, because the object typeid yields lives until the program
        // ends.
        const std::type_info& type;
        std::int32_t madeKind;
    };
    const Case cases[] = {
        {MissileFamily::Bolt, 9, typeid(BoltMissile), 9},
        {MissileFamily::Wave, 12, typeid(WaveMissile), 12},
        {MissileFamily::Falling, 44, typeid(FallingMissile), 44},
        {MissileFamily::Rain, 9, typeid(RainMissile), 9},
        {MissileFamily::Guided, 0, typeid(GuidedMissile), 42},
        {MissileFamily::Homing, 32, typeid(HomingMissile), 32},
        {MissileFamily::Orb, 50, typeid(OrbMissile), 50},
        {MissileFamily::Arrow, 0, typeid(ArrowMissile), 1},
        {MissileFamily::Trail, 1, typeid(TrailMissile), 19},
        {MissileFamily::ChargedBolt, 19, typeid(ChargedBoltMissile), 19},
        {MissileFamily::Sentry, 31, typeid(SentryMissile), 31},
    };
    for (const Case& c : cases) {
        MissileOrder order;
        order.family = c.family;
        order.kind = c.kind;
        order.cell = {10, 10};
        order.target = {10, 14};
        order.range = 160;
        order.speed = 0.2;
        // The test owns this missile and deletes it at the end of each pass, since createMissile
        // only builds it. A launch through launchMissile leaves the missile with the world
        // instead.
        std::unique_ptr<Missile> m(createMissile(*level, order));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(testsupport::dynamicType(*m), c.type);
        EXPECT_EQ(m->kind, c.madeKind);
        EXPECT_EQ(m->cell(), (TilePoint{10, 10}));
    }
}

TEST_F(MissileFactoryTest, ALaunchGoesToTheWorldsPendingMissiles) {
    // The family is left at the order's default, as this test is about where the missile goes and
    // not which class it has.
    MissileOrder order;
    order.kind = 13;
    order.cell = {10, 10};
    order.range = 300;
    order.speed = 0.2;
    ASSERT_TRUE(launchMissile(*level, order));
    // No world update has run since the launch, so the missile is still waiting in the pending
    // list.
    EXPECT_EQ(pendingMissiles().size(), 1u);
}

}  // namespace
