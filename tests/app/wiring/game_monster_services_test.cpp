// What a monster reaches through the program's monster services: its enchantments' missiles and
// map effects in the level in play (nothing while no level is bound), its loot and quest rewards
// on the level's floor, and a named unique's magic-find bonus that lasts for its own drop only.
#include <gtest/gtest.h>

#include <typeinfo>

#include "app/wiring/GameMonsterServices.h"
#include "combat/BoltMissiles.h"
#include "combat/MissileFixture.h"
#include "combat/OrbMissiles.h"
#include "common/Random.h"
#include "items/ItemBase.h"
#include "items/ItemServices.h"
#include "items/LootManager.h"
#include "items/PotionItem.h"
#include "support/DynamicType.h"
#include "world/MapEffects.h"

namespace {

class GameMonsterServicesTest : public testsupport::MissileFixture {
  protected:
    void SetUp() override {
        MissileFixture::SetUp();
        // The plain item services: no drop animations to load.
        ItemServices::install(nullptr);
        loot.setDropWorld(world);
    }
    void TearDown() override {
        loot.setDropWorld(nullptr);
        MissileFixture::TearDown();
    }

    GameMonsterServices& services = GameMonsterServices::instance();
    LootManager& loot = LootManager::instance();
    HitRecord hit;
    const TilePoint from{8, 8};
    const TilePoint toward{9, 8};
};

TEST_F(GameMonsterServicesTest, EnchantmentMissilesGoToTheLevelInPlay) {
    services.launchBolt(hit, from, toward, 450, 0.16f);
    services.shootArrow(hit, hit, hit, hit, hit, from, toward, 0.32f);
    services.launchChargedBolts(hit, from, toward, 500, 2, 0.12f);
    const std::vector<MapMissile*> missiles = pendingMissiles();
    ASSERT_EQ(missiles.size(), 4u);
    EXPECT_EQ(testsupport::dynamicType(*missiles[0]), typeid(BoltMissile));
    EXPECT_EQ(testsupport::dynamicType(*missiles[1]), typeid(ArrowMissile));
    EXPECT_EQ(testsupport::dynamicType(*missiles[2]), typeid(ChargedBoltMissile));
    EXPECT_EQ(testsupport::dynamicType(*missiles[3]), typeid(ChargedBoltMissile));

    services.launchWaveRing(hit, from, 12);
    EXPECT_EQ(pendingMissiles().size(), 4u + 12u);
}

TEST_F(GameMonsterServicesTest, TimedEffectsAreAFloorPatchOrAStrikingLight) {
    services.spawnTimedEffect(0, 0, hit, toward, 3000, 50);
    services.spawnTimedEffect(1, 19, hit, toward, 250, 200);
    services.spawnEffectPair(hit, from, 600, 100);
    const std::vector<MapEffect*> effects = leftEffects();
    ASSERT_EQ(effects.size(), 4u);
    auto* patch = dynamic_cast<SoundingEffect*>(effects[0]);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->lifetime, 3000);
    EXPECT_EQ(patch->interval, 50);
    auto* light = dynamic_cast<LitStateEffect*>(effects[1]);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->lightState, 2);
    EXPECT_EQ(light->lifetime, 250);
    EXPECT_EQ(testsupport::dynamicType(*effects[2]), typeid(ExpiringEffect));
    EXPECT_EQ(testsupport::dynamicType(*effects[3]), typeid(ExpiringEffect));
}

TEST_F(GameMonsterServicesTest, WithoutALevelNothingIsLaunched) {
    ActionManager::instance().detachLevel();
    services.launchBolt(hit, from, toward, 450, 0.16f);
    services.launchWaveRing(hit, from, 12);
    services.spawnTimedEffect(0, 0, hit, toward, 3000, 50);
    services.spawnTimedEffect(1, 19, hit, toward, 250, 200);
    services.shakeScreen(40, 0.75);
    EXPECT_TRUE(pendingMissiles().empty());
    EXPECT_TRUE(leftEffects().empty());
}

TEST_F(GameMonsterServicesTest, LootAndRewardsLandOnTheLevelsFloor) {
    services.giveQuestItem(from, 16);
    ASSERT_EQ(world->groundItems().count(), 1);
    EXPECT_EQ(static_cast<ITM_BASE&>(*world->groundItems()[0]).baseId, PotionItem::kSpectralElixir);

    loot.magicFindBonus = 7;
    crt::srand(11);
    for (int i = 0; i < 20; ++i) services.dropUniqueMonsterLoot(from, 5, 5, 2, 150);
    EXPECT_EQ(loot.magicFindBonus, 7);
    // A unique drops gold every time at an item level of 1 or more.
    EXPECT_GE(world->groundItems().count(), 1 + 20);
    loot.magicFindBonus = 0;
}

}  // namespace
