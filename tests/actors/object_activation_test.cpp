// The effects a dungeon object attacks with: which the level value allows for each kind of
// caller (told by what the call leaves in the world, with scripted draws), where they aim, and
// the hit records they carry.
#include <gtest/gtest.h>

#include <vector>

#include "actors/DoorObject.h"
#include "actors/ObjectActivation.h"
#include "actors/ObjectFixture.h"
#include "combat/BoltMissiles.h"
#include "combat/DamageRolls.h"
#include "combat/OrbMissiles.h"
#include "common/Random.h"
#include "world/MapEffects.h"

namespace {

using namespace testsupport;

class ObjectActivationTest : public ObjectFixture {
  protected:
    // A door at (5, 5) as the attacker, the hero at (6, 6), on a level of the value.
    DungeonObject& attacker(std::uint32_t levelValue) {
        put(34, {5, 5});
        play(levelValue);
        return *objectAt({5, 5});
    }
    // The effect a call built, told by what it added to the world's pending lists; -1 for none
    // or for anything unexpected.
    int builtEffect(std::size_t missilesBefore, std::size_t effectsBefore) {
        const std::vector<MapMissile*> missiles = pendingMissiles();
        const std::vector<MapEffect*> effects = pendingEffects();
        const std::size_t newMissiles = missiles.size() - missilesBefore;
        const std::size_t newEffects = effects.size() - effectsBefore;
        if (newMissiles == 0 && newEffects == 2 &&
            dynamic_cast<ExpiringEffect*>(effects[effectsBefore]))
            return 9;
        if (newMissiles == 0 && newEffects == 1 &&
            dynamic_cast<SoundingEffect*>(effects[effectsBefore]))
            return 10;
        if (newEffects != 0) return -1;
        if (newMissiles == 48) return 11;
        if (newMissiles != 1) return -1;
        MapMissile* m = missiles[missilesBefore];
        if (auto* arrow = dynamic_cast<ArrowMissile*>(m)) {
            const bool fire = arrow->fireHit.damageArg0 > 0 && arrow->fireHit.has(hitflag::kFire);
            const bool lightning =
                arrow->lightningHit.damageArg0 > 0 && arrow->lightningHit.has(hitflag::kLightning);
            if (fire && lightning) return 3;
            if (fire) return 1;
            if (lightning) return 2;
            return arrow->hit.damageArg0 > 0 ? 0 : -1;
        }
        if (auto* trail = dynamic_cast<TrailMissile*>(m)) {
            return trail->trailKind == 2 ? 4 : trail->trailKind == 0 ? 8 : -1;
        }
        if (auto* bolt = dynamic_cast<BoltMissile*>(m)) {
            if (bolt->kind == 13) return 7;
            if (bolt->hit.callback == damage::fireBoltDamage) return 5;
            if (bolt->hit.callback == damage::fireballDamage) return 6;
        }
        return -1;
    }
    // The effect one activation builds with the effect draw scripted.
    int activateWith(DungeonObject& object, int draw, std::int32_t mode, std::int32_t flag,
                     TilePoint target = {0, 0}) {
        const std::size_t missiles = pendingMissiles().size();
        const std::size_t effects = pendingEffects().size();
        crt::ScriptedDraws draws({draw, 3, 3});
        if (!object.activate(mode, target, flag)) return -2;
        return builtEffect(missiles, effects);
    }
};

TEST_F(ObjectActivationTest, TheEffectTableHoldsTheLevelValuesOfEachEffect) {
    const objecttrap::EffectRange expected[] = {{1, 127}, {1, 127}, {1, 127}, {16, 127},
                                                {1, 127}, {1, 127}, {5, 127}, {13, 127},
                                                {1, 127}, {3, 127}, {3, 127}, {8, 127}};
    for (int e = 0; e < objecttrap::kEffectCount; ++e) {
        EXPECT_EQ(objecttrap::kEffectRanges[e].lowest, expected[e].lowest) << e;
        EXPECT_EQ(objecttrap::kEffectRanges[e].highest, expected[e].highest) << e;
    }
}

TEST_F(ObjectActivationTest, TrapDamageGrowsWithTheLevelValueAndDrawsOnce) {
    struct DamageCase {
        std::int32_t L;
        int draw;
        std::int32_t damage;
    };
    const DamageCase cases[] = {{1, 0, 5},   {1, 10, 15}, {1, 11, 5},  {6, 0, 17},
                                {6, 16, 33}, {6, 17, 17}, {0, 10, 15}, {30, 0, 305}};
    for (const DamageCase& c : cases) {
        crt::ScriptedDraws draws({c.draw, 999});
        EXPECT_EQ(objecttrap::trapDamage(c.L), c.damage) << c.L << " " << c.draw;
        EXPECT_EQ(draws.remaining(), 1u);
    }
}

struct CandidateCase {
    std::int32_t mode;
    std::uint32_t levelValue;
    std::vector<int> effects;
};

TEST_F(ObjectActivationTest, EachCallerDrawsAmongTheEffectsItsLevelValueAllows) {
    const CandidateCase cases[] = {
        {1, 1, {0, 1, 2, 4, 5}},
        {1, 5, {0, 1, 2, 4, 5, 6}},
        {1, 13, {0, 1, 2, 4, 5, 6, 7}},
        {1, 16, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0, 2, {0, 1, 2, 4, 5, 8}},
        {0, 3, {0, 1, 2, 4, 5, 8, 9, 10}},
        {0, 5, {0, 1, 2, 4, 5, 6, 8, 9, 10}},
        {0, 8, {0, 1, 2, 4, 5, 6, 8, 9, 10, 11}},
        {0, 13, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
        {0, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const CandidateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level value " << c.levelValue);
        TearDown();
        SetUp();
        DungeonObject& object = attacker(c.levelValue);
        const int n = static_cast<int>(c.effects.size());
        for (int i = 0; i < n; ++i) EXPECT_EQ(activateWith(object, i, c.mode, 0), c.effects[i]);
        // The draw is taken modulo the length of the list.
        EXPECT_EQ(activateWith(object, n, c.mode, 0), c.effects[0]);
    }
}

TEST_F(ObjectActivationTest, TheOrbFlashesAtAnAdjacentHeroAndAlsoSendsATrailFurtherOff) {
    DungeonObject& orb = attacker(10);
    EXPECT_EQ(activateWith(orb, 0, 2, 1, {6, 6}), 4);
    EXPECT_EQ(activateWith(orb, 0, 2, 0, {6, 6}), 9);
    const std::size_t missiles = pendingMissiles().size();
    const std::size_t effects = pendingEffects().size();
    std::int32_t mode = 2;
    std::int32_t flag = 0;
    crt::ScriptedDraws draws({0, 0});
    ASSERT_TRUE(orb.activate(mode, {8, 5}, flag));
    ASSERT_EQ(pendingMissiles().size(), missiles + 1);
    EXPECT_NE(dynamic_cast<TrailMissile*>(pendingMissiles().back()), nullptr);
    ASSERT_EQ(pendingEffects().size(), effects + 2);
    // The orb's hits are of the harmless attack type.
    EXPECT_EQ(pendingEffects().back()->hit.attackType, attacktype::kHarmless);
}

TEST_F(ObjectActivationTest, TheWallTrapShootsAlongItsAxisAndOthersAimAtTheHero) {
    DungeonObject& object = attacker(1);
    struct AimCase {
        std::int32_t mode, flag;
        TilePoint target;
        double angle;
    };
    // Screen angles: +y runs right and down the screen (333), +x left and down (206); the
    // hero at (6, 6) stands straight below (270), and (7, 3) lies left of the object (180).
    const AimCase cases[] = {{1, 1, {0, 0}, 333},
                             {1, 0, {0, 0}, 206},
                             {0, 0, {0, 0}, 270},
                             {0, 0, {7, 3}, 180},
                             {1, 1, {7, 3}, 333}};
    for (const AimCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.flag);
        ASSERT_EQ(activateWith(object, 0, c.mode, c.flag, c.target), 0);
        auto* arrow = static_cast<Missile*>(pendingMissiles().back());
        EXPECT_EQ(arrow->angle, c.angle);
        EXPECT_EQ(arrow->currentCell, (TilePoint{5, 5}));
    }
}

TEST_F(ObjectActivationTest, TheEffectsCarryTheObjectsHitRecordsAndSpellArguments) {
    DungeonObject& object = attacker(16);
    const std::int32_t L = 16;
    // An arrow: the fixed trap damage on the physical record.
    ASSERT_EQ(activateWith(object, 0, 0, 0), 0);
    const HitRecord& arrow = static_cast<Missile*>(pendingMissiles().back())->hit;
    EXPECT_EQ(arrow.attacker, static_cast<HitTarget*>(&object));
    EXPECT_EQ(arrow.attackerKind, 4);
    EXPECT_EQ(arrow.attackerId, object.refId);
    EXPECT_EQ(arrow.attackType, attacktype::kAreaMissile);
    EXPECT_EQ(arrow.attackerLevel, L);
    EXPECT_EQ(arrow.damageKind, hitflag::kPhysical | hitflag::kBlockable);
    EXPECT_EQ(arrow.callback, damage::fixedDamage);
    EXPECT_EQ(arrow.damageArg0, L * (L / 3) + 5 + 3);
    EXPECT_EQ(static_cast<Missile*>(pendingMissiles().back())->range, 1000);
    // The lightning trail: chain lightning of level L and its trail values.
    ASSERT_EQ(activateWith(object, 4, 0, 0), 4);
    auto* trail = static_cast<TrailMissile*>(pendingMissiles().back());
    EXPECT_EQ(trail->hit.damageKind, hitflag::kLightning | hitflag::kArea);
    EXPECT_EQ(trail->hit.callback, damage::chainLightningDamage);
    EXPECT_EQ(trail->hit.damageArg0, L + 2);
    EXPECT_EQ(trail->hit.damageArg1, 2 * L + 3);
    EXPECT_EQ(trail->hit.damageArg2, 5 * L + 50);
    EXPECT_EQ(trail->effectParamA, (L / 3 + 6) * 50);
    EXPECT_EQ(trail->effectParamB, 50);
    EXPECT_EQ(trail->maxTrailCells, 128);
    // The magic bolt: the trap's share of life on the magic kind, spell level L/2.
    ASSERT_EQ(activateWith(object, 7, 0, 0), 7);
    auto* bolt = static_cast<BoltMissile*>(pendingMissiles().back());
    EXPECT_EQ(bolt->hit.damageKind, hitflag::kMagic);
    EXPECT_EQ(bolt->hit.callback, damage::trapFractionDamage);
    EXPECT_EQ(bolt->hit.damageArg0, L / 2 + 2);
    // The short fire trail.
    ASSERT_EQ(activateWith(object, 8, 0, 0), 8);
    auto* fireTrail = static_cast<TrailMissile*>(pendingMissiles().back());
    EXPECT_EQ(fireTrail->range, 96);
    EXPECT_EQ(fireTrail->hit.callback, damage::infernoDamage);
    EXPECT_EQ(fireTrail->effectParamA, 1000);
    EXPECT_EQ(fireTrail->maxTrailCells, 3);
    // The flash: modes 0 and 1 on the object's cell, spell level int(0.8 L).
    ASSERT_EQ(activateWith(object, 9, 0, 0), 9);
    const std::vector<MapEffect*> flash = pendingEffects();
    const auto* first = static_cast<ExpiringEffect*>(flash[flash.size() - 2]);
    const auto* second = static_cast<ExpiringEffect*>(flash.back());
    EXPECT_EQ(first->mode, 0);
    EXPECT_EQ(second->mode, 1);
    EXPECT_EQ(first->location, (TilePoint{5, 5}));
    EXPECT_EQ(first->hit.damageArg0, static_cast<std::int32_t>(0.8 * L) + 2);
    EXPECT_EQ(first->hit.callback, damage::flashDamage);
    // The burning patch: on the hero's cell next to the object, on its own cell further off.
    ASSERT_EQ(activateWith(object, 10, 0, 0), 10);
    EXPECT_EQ(pendingEffects().back()->location, (TilePoint{6, 6}));
    EXPECT_EQ(pendingEffects().back()->hit.callback, damage::firewallDamage);
    ASSERT_EQ(activateWith(object, 10, 0, 0, {9, 9}), 10);
    EXPECT_EQ(pendingEffects().back()->location, (TilePoint{5, 5}));
    // The ring: 48 flat waves from 5 degrees in steps of 7.5, and the nova's sound.
    ASSERT_EQ(activateWith(object, 11, 0, 0), 11);
    const std::vector<MapMissile*> ring = pendingMissiles();
    for (int i = 0; i < 48; ++i) {
        auto* wave = static_cast<WaveMissile*>(ring[ring.size() - 48 + i]);
        EXPECT_EQ(wave->angle, 5 + 7.5 * i);
        EXPECT_EQ(wave->verticalScale, 0.5);
        EXPECT_EQ(wave->strikeInterval, 50);
        EXPECT_EQ(wave->hit.callback, damage::novaDamage);
    }
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{58}));
}

}  // namespace
