// The hero's spells in the running program's wiring: a cast through the installed action
// manager spends his mana and puts the bolt in the world as his own; a spell book read through
// his item adapter raises the spell while its growing requirement is met; a scroll waits for a
// target or is cast at the hero; the spells on himself heal him, move him and switch his
// pointer.
#include <gtest/gtest.h>

#include "app/wiring/GameLevelServices.h"
#include "app/wiring/HeroItemUser.h"
#include "combat/MissileFixture.h"
#include "common/Geometry.h"
#include "hero/AbilityIds.h"
#include "hero/ActionManagerPort.h"
#include "hero/LevelHeroMap.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"
#include "world/MapMissile.h"
#include "world/VisionMap.h"

namespace {

constexpr TilePoint kCastingHeroCell{3, 3};

class HeroCastingTest : public testsupport::MissileFixture {
  protected:
    void SetUp() override {
        hero.setUp("ida", {3, 0});  // a new sorceror
        hero.cell = kCastingHeroCell;
        MissileFixture::SetUp();
        for (int x = 0; x < level->grid().widthCells(); ++x) {
            for (int y = 0; y < level->grid().heightCells(); ++y) {
                level->sight()->setFlagsAt(x, y, kSightInLine | kSightVisited);
            }
        }
        world->bindHero(hero.presence);
        hero.stats.base[CharacterStats::Level].value = 30;
        hero.stats.base[CharacterStats::Magic].value = 50;
        hero.stats.spells[spellid::kFireBolt].level = 2;
        hero.stats.mana = 40;
        PlayerController::instance().reset();
    }
    void TearDown() override {
        world->unbindHero();
        PlayerController::instance().reset();
        hero.commands.clear();
        // The wiring's handlers stay with the manager of the run otherwise.
        ActionManager::instance().setHandlers(nullptr);
        ActionManager::instance().setHeroCaster(nullptr);
        MissileFixture::TearDown();
    }

    GameLevelServices services;
    Player& hero = Player::instance();
};

TEST_F(HeroCastingTest, TheHerosCastSpendsHisManaAndPutsHisBoltInTheWorld) {
    ActionManagerPort* actions = ActionManagerPort::installed();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->castHeroSpell(spellid::kFireBolt, kCastingHeroCell, {7, 3}, 6));
    EXPECT_EQ(hero.stats.mana, 34);
    const std::vector<MapMissile*> made = pendingMissiles();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->hitRecord().attacker, &hero.presence);
    EXPECT_EQ(made[0]->hitRecord().damageArg0, hero.stats.abilityValue(spellid::kFireBolt));

    // Without a level nothing is made and nothing paid.
    ActionManager::instance().detachLevel();
    EXPECT_FALSE(actions->castHeroSpell(spellid::kFireBolt, kCastingHeroCell, {7, 3}, 6));
    EXPECT_EQ(hero.stats.mana, 34);
    ActionManager::instance().attachLevel(*level);
}

TEST_F(HeroCastingTest, SpellsOnTheHeroHealHimMoveHimAndSwitchHisPointer) {
    LevelHeroMap map(*level);
    hero.bindMap(&map);
    ActionManagerPort* actions = ActionManagerPort::installed();
    ASSERT_NE(actions, nullptr);
    hero.stats.spells[spellid::kHealing].level = 1;
    hero.stats.life = 1;
    ASSERT_TRUE(actions->castHeroSpell(spellid::kHealing, kCastingHeroCell, {7, 3}, 5));
    EXPECT_GT(hero.stats.life, 1);
    EXPECT_EQ(hero.stats.mana, 35);

    const TilePoint far{14, 15};
    ASSERT_TRUE(actions->castHeroSpell(spellid::kTeleport, kCastingHeroCell, far, 5));
    EXPECT_NE(hero.cell, kCastingHeroCell);
    EXPECT_LE(tileDistance(hero.cell, far), 10);
    EXPECT_EQ(level->grid().cellAt(hero.cell)->flags & Player::kStandFlag, Player::kStandFlag);

    ASSERT_TRUE(actions->castHeroSpell(spellid::kTelekinesis, hero.cell, far, 5));
    EXPECT_EQ(PlayerController::instance().cursorMode, PlayerController::kTelekinesisMode);
    EXPECT_EQ(PlayerController::instance().aimedAbility.id, spellid::kTelekinesis);
    hero.bindMap(nullptr);
}

TEST_F(HeroCastingTest, ABookRaisesTheSpellWhileItsGrowingRequirementIsMet) {
    HeroItemUser reader(hero);
    SpellBookItem book(ITM_BASE::kPlacedCarried, spellid::kFireball);
    struct Step {
        std::int32_t magic;
        bool read;
        std::int32_t level;  // of the spell afterwards
    } steps[] = {
        {47, false, 0}, {48, true, 1}, {56, false, 1}, {57, true, 2}, {67, false, 2}, {68, true, 3},
    };
    for (const Step& s : steps) {
        hero.stats.base[CharacterStats::Magic].value = s.magic;
        EXPECT_EQ(book.use(reader), s.read) << s.magic;
        EXPECT_EQ(hero.stats.spells[spellid::kFireball].level, s.level) << s.magic;
    }
}

TEST_F(HeroCastingTest, AScrollWaitsForItsTargetOrIsCastAtTheHero) {
    HeroItemUser reader(hero);
    PlayerController& controller = PlayerController::instance();
    // The scroll stays where it is: the cast uses it up once accepted.
    ScrollItem aimed(ITM_BASE::kPlacedCarried, spellid::kFireBolt);
    EXPECT_FALSE(aimed.use(reader));
    EXPECT_EQ(controller.cursorMode, PlayerController::kAimMode);
    EXPECT_EQ(controller.aimedAbility.type, HeroAbility::kScroll);
    EXPECT_EQ(controller.aimedAbility.id, spellid::kFireBolt);
    EXPECT_TRUE(hero.commands.empty());

    controller.clearCursorMode();
    reader.castScroll(spellid::kFireBolt, 8, false);
    ASSERT_EQ(hero.commands.size(), 1u);
    const PlayerCommand& cast = hero.commands.front();
    EXPECT_EQ(cast.kind, PlayerCommand::kCast);
    EXPECT_EQ(cast.abilityType, HeroAbility::kScroll);
    EXPECT_EQ((TilePoint{std::uint16_t(cast.cellX), std::uint16_t(cast.cellY)}), kCastingHeroCell);
}

}  // namespace
