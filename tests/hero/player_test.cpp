// The hero's set-up, the save every 30 s, placement and revival.
#include "hero/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/EntityId.h"
#include "common/LogicTime.h"
#include "common/Singletons.h"
#include "hero/HeroSaver.h"
#include "items/RecordItem.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "saves/SaveManager.h"
#include "support/TempDir.h"

namespace {

struct CountingPlayer : Player {
    void giveStartingItems() override { ++startingItemsGiven; }
    int startingItemsGiven = 0;
};

// The hero as the game has it, with its class's starting kit.
struct KitHero : Player {};

// Takes the saves in place of the save files.
struct SaverDouble : HeroSaver {
    bool saveHero(Player& player) override {
        saved.push_back(player.heroCode);
        return answer;
    }
    std::vector<std::int32_t> saved;  // the hero's code at each save
    bool answer = true;
};

class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        singletons::destroyAll();
        // The save manager lives as long as the process: it lists this test's own empty
        // folder, so slots an earlier test claimed do not turn a new hero to another slot.
        SaveManager::instance().scanSlots();
        HeroSaver::install(&SaveManager::instance());
    }
    void TearDown() override {
        HeroSaver::install(nullptr);
        singletons::destroyAll();
    }
    testsupport::TempDir dir;
};

TEST_F(PlayerTest, TakesItsEntityIdFromTheCounter) {
    EntityId::instance().nextId = 1234;
    CountingPlayer hero;
    EXPECT_EQ(hero.entityId, 1234);
    EXPECT_EQ(EntityId::instance().nextId, 1235);
}

TEST_F(PlayerTest, SetUpTakesTheClassFromTheCodeAndNothingOfTheHeroBefore) {
    CountingPlayer hero;
    hero.quests.quests[0][3].state = 16;
    hero.stats.base[CharacterStats::Level].value = 40;
    hero.sharedStash[2].place(std::make_unique<RecordItem>(2, RecordItem::Body{}), 0, 0);
    hero.setUp("A", {3, 0});
    EXPECT_EQ(hero.heroClass, 2);
    EXPECT_EQ(hero.stats.heroClass, 2);
    EXPECT_EQ(hero.quests.quests[0][3].state, 0);
    EXPECT_EQ(hero.stats.level(), CharacterStats{}.level());
    EXPECT_EQ(hero.sharedStash[2].itemAt(0, 0), nullptr);
    hero.setUp("LOAD", {12, 0});
    EXPECT_EQ(hero.heroClass, 5);
    // A code that names no class makes a sorceror, whatever the hero before was.
    for (std::int32_t code : {0, 13, 40}) {
        hero.setUp("LOAD", {12, 0});
        hero.setUp("ODD", {code, 0});
        EXPECT_EQ(hero.heroClass, 2) << code;
        EXPECT_EQ(hero.stats.heroClass, 2) << code;
    }
}

TEST_F(PlayerTest, ANewHerosFirstSaveWritesItsClassesStartingKit) {
    KitHero hero;
    hero.setUp("KIT", {1, 4});  // a new warrior
    hero.giveStartingItems();
    ASSERT_TRUE(hero.save());
    EXPECT_EQ(hero.heroCode, 0);
    ASSERT_NE(hero.inventory.belt[0], nullptr);
    ASSERT_NE(hero.inventory.belt[1], nullptr);
    ASSERT_NE(hero.inventory.equipment[PlayerInventory::kMainHand], nullptr);
    EXPECT_EQ(hero.inventory.equipment[PlayerInventory::kMainHand]->baseId, 114);
    EXPECT_TRUE(testsupport::fileExists("Data/player_save/save4.chr"));
}

TEST_F(PlayerTest, SavesEveryThirtySecondsOfPlay) {
    CountingPlayer hero;
    hero.setUp("WALKER", {1, 3});  // a new hero: its first save claims slot 3
    for (int i = 0; i < 399; ++i) {
        logictime::TickScope tick(75);
        hero.update();
    }
    EXPECT_FALSE(testsupport::fileExists("Data/player_save/save3.chr")) << "29925 ms";
    logictime::TickScope tick(75);
    hero.update();
    EXPECT_TRUE(testsupport::fileExists("Data/player_save/save3.chr"));
    EXPECT_EQ(hero.heroCode, 0);
}

TEST_F(PlayerTest, SavesGoThroughTheInstalledSaverAndGiveNoStartingItems) {
    SaverDouble saver;
    saver.answer = false;
    HeroSaver::install(&saver);
    CountingPlayer hero;
    hero.setUp("NEW", {2, 0});
    EXPECT_FALSE(hero.save()) << "the saver's answer";
    hero.setUp("LOADED", {8, 0});
    saver.answer = true;
    EXPECT_TRUE(hero.save());
    EXPECT_EQ(saver.saved, (std::vector<std::int32_t>{2, 8}));
    EXPECT_EQ(hero.startingItemsGiven, 0) << "given where a new hero is made, never by a save";

    HeroSaver::install(nullptr);
    EXPECT_FALSE(hero.save()) << "nowhere to save to";
    EXPECT_EQ(saver.saved.size(), 2u);
    EXPECT_FALSE(testsupport::fileExists("Data/player_save/save0.chr"));
}

TEST_F(PlayerTest, PlacementMovesPixelPositionRecordAndCamera) {
    CountingPlayer hero;
    hero.placeAt({10, 4});
    EXPECT_EQ(hero.pixelX, 32 * (4 - 10));
    EXPECT_EQ(hero.pixelY, 16 * 14 + 16);
    EXPECT_EQ(EntityId::instance().heroX, hero.pixelX);
    EXPECT_EQ(EntityId::instance().heroY, hero.pixelY);
    // The hero stands 64 pixels above the centre of the canvas.
    EXPECT_EQ(Camera::instance().x, hero.pixelX - ScreenOffsets::canvasWidth / 2);
    EXPECT_EQ(Camera::instance().y, hero.pixelY - ScreenOffsets::canvasHeight / 2 + 64);
}

TEST_F(PlayerTest, RevivalRestoresLifeAndClearsDeath) {
    CountingPlayer hero;
    hero.stats.life = 0;
    hero.animationMode = Player::kDeadState;
    hero.dead = true;
    hero.deathTimer = 900;
    hero.queueWalkAndSpeak(1, 5);
    hero.revive();
    EXPECT_TRUE(hero.isAlive());
    EXPECT_FALSE(hero.dead);
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_TRUE(hero.revived);
}

}  // namespace
