// The hero's bolt against a real monster: a cast through the action manager, the bolt the world
// flies and strikes with, and the monster's life that falls.
#include <gtest/gtest.h>

#include "SpellFixture.h"
#include "actors/MonsterFixture.h"
#include "hero/AbilityIds.h"
#include "hero/Player.h"
#include "world/LightMap.h"
#include "world/MapMissile.h"
#include "world/assets/ResourceManager.h"

namespace {

using testsupport::RecordingMonsterServices;
using testsupport::SpellFixture;

constexpr TilePoint kHeroCell{10, 10};

class SpellFightTest : public SpellFixture {
  protected:
    void SetUp() override {
        Player::instance().cell = kHeroCell;
        SpellFixture::SetUp();
        level->createPathFinder();
        world->registerHeroTarget();
        LightSource lamp;
        lamp.initAt({1.0f, 1.0f, 1.0f}, 8, cellCentreX(kHeroCell), cellCentreY(kHeroCell), 10, 10,
                    0);
        level->addFixedLight(lamp);
        MonsterServices::install(&recorded);
        hero.target = &Player::instance().presence;
        hero.ref = Player::instance().presence.entityRef();
        hero.spellToHit = 120;
        caster.levelValue = 10;
        caster.magicValue = 50;
        caster.spellLevelValue = 5;
    }
    void TearDown() override {
        MonsterServices::install(nullptr);
        SpellFixture::TearDown();
    }

    RecordingMonsterServices recorded;
};

TEST_F(SpellFightTest, TheHerosFireBoltFliesToAMonsterAndItsLifeFalls) {
    auto* zombie = new Monster(18, {10, 14});
    world->add(World::kBind, zombie);
    // Binding made the resource manager; without archives the missiles fly without graphics.
    ResourceManager::destroyInstance();
    zombie->maxLife = 100;
    zombie->life = 100;
    int casts = 0;
    for (; casts < 10 && zombie->life >= 100; ++casts) {
        ASSERT_TRUE(cast(spellid::kFireBolt, kHeroCell, zombie->cell(), 6));
        for (int frame = 0; frame < 400 && (world->missiles().count() > 0 ||
                                            world->missiles().pending().count() > 0);
             ++frame) {
            world->update(25);
        }
    }
    EXPECT_LT(zombie->life, 100);
    EXPECT_EQ(caster.manaSpent, 6.0 * casts);
}

}  // namespace
