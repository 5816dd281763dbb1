// The program's world services: each level's own transitions (a town portal's way back lands in
// the level it was opened on, whatever level is in play), the interface sound set with its
// kept, muted and stopped sounds, the screen's label boxes, the options the world follows, and a
// transition's fade and level request reaching the game manager.
#include <gtest/gtest.h>

#include <memory>

#include "app/ContainerFixture.h"
#include "app/wiring/GameLevelBuilders.h"
#include "app/wiring/GameLevelServices.h"
#include "app/wiring/GameWorldServices.h"
#include "app/wiring/LevelInPlay.h"
#include "audio/AudioRig.h"
#include "audio/SoundSet.h"
#include "audio/SoundTables.h"
#include "ports/GameOptions.h"
#include "render/MapLabels.h"
#include "support/GridTables.h"
#include "support/WorldDoubles.h"
#include "ui/PanelManager.h"
#include "world/EffectFixture.h"
#include "world/LevelTransitionTable.h"
#include "world/Portal.h"
#include "world/TownPortalManager.h"
#include "world/World.h"

namespace {

constexpr TilePoint kDungeonCell{8, 9};

// A town and a dungeon level, each world with the program's services on one recording mixer
// and one label list.
class GameWorldServicesTest : public testsupport::EffectFixture {
  protected:
    void SetUp() override {
        EffectFixture::SetUp();
        TownPortalManager::destroyInstance();
        labels.viewWidth = 800;
        labels.viewHeight = 600;
        town = std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10)));
        town->number = 0;
        town->createLightAndSight();
        townServices = std::make_unique<GameWorldServices>(*town, &sounds, &labels);
        townWorld = &town->createWorld(townServices.get(), &factory);
        dungeon = std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10)));
        dungeon->number = 5;
        dungeon->createLightAndSight();
        dungeonServices = std::make_unique<GameWorldServices>(*dungeon, &sounds, &labels);
        dungeonWorld = &dungeon->createWorld(dungeonServices.get(), &factory);
    }
    void TearDown() override {
        TownPortalManager::destroyInstance();
        dungeon.reset();
        town.reset();
        EffectFixture::TearDown();
    }

    static LabelBox boxAt(std::int32_t x, std::int32_t y, EntityRef target) {
        LabelBox box;
        box.rect = {x, y, 40, 16, x + 20, y + 8};
        box.target = target;
        return box;
    }

    audiotest::AudioRig rig;
    SoundSet sounds{rig.mixer};
    MapLabels labels;
    std::unique_ptr<Level> town, dungeon;
    std::unique_ptr<GameWorldServices> townServices, dungeonServices;
    World* townWorld = nullptr;
    World* dungeonWorld = nullptr;
};

// The world's default answers give every level the same row-0 entry and drop what is set; the
// program's services keep each level's entries apart.
TEST_F(GameWorldServicesTest, EachLevelKeepsItsOwnTransitions) {
    LevelTransition entry;
    entry.record = &transitions::row(71);
    entry.x = 4;
    entry.y = 7;
    entry.enabled = 1;
    dungeonServices->setTransition(9, entry);

    const LevelTransition found = dungeon->findTransition(9);
    EXPECT_EQ(found.record, &transitions::row(71));
    EXPECT_EQ((TilePoint{found.x, found.y}), (TilePoint{4, 7}));
    EXPECT_EQ(dungeonServices->findTransition(9).x, 4);
    // The town does not have it: row 0 on cell (0, 0), enabled.
    const LevelTransition none = townServices->findTransition(9);
    EXPECT_EQ(none.record, &transitions::row(0));
    EXPECT_EQ((TilePoint{none.x, none.y}), (TilePoint{0, 0}));
    EXPECT_EQ(none.enabled, 1);

    dungeonServices->removeTransition(9);
    EXPECT_EQ(dungeon->findTransition(9).record, &transitions::row(0));
}

// The hero arrives in the town through the portal and closes it there: the way back is taken
// from the dungeon level it was opened on, not from the town in play.
TEST_F(GameWorldServicesTest, ATownPortalsWayBackLivesInItsDungeonLevel) {
    LevelTransition townSide;
    townSide.record = &transitions::row(71);
    townSide.x = 2;
    townSide.y = 3;
    townSide.enabled = 1;
    town->setTransition(9, townSide);
    TownPortalManager& portals = TownPortalManager::instance();
    portals.bindTown(*town);
    EXPECT_EQ(portals.slot(0).townCell, (TilePoint{2, 3}));

    ASSERT_TRUE(portals.open(500, *dungeon, kDungeonCell));
    EXPECT_EQ((TilePoint{dungeon->findTransition(9).x, dungeon->findTransition(9).y}),
              kDungeonCell);
    EXPECT_EQ(town->findTransition(9).x, 2) << "the town's own entry stays";
    EXPECT_EQ(townWorld->portals().count(500), 1u);
    EXPECT_EQ(dungeonWorld->portals().count(500), 1u);

    ASSERT_TRUE(portals.close(500));
    EXPECT_EQ(dungeon->findTransition(9).record, &transitions::row(0));
    EXPECT_EQ(town->findTransition(9).x, 2);
}

TEST_F(GameWorldServicesTest, SoundsGoThroughTheInterfaceSetWithItsRules) {
    rig.addSound(soundtables::miscSoundPath(66));
    rig.addSound(soundtables::miscSoundPath(81));
    rig.addSound(soundtables::itemSoundPath(0));

    // A portal's opening sound is kept loaded; an effect's expires.
    dungeonServices->playMiscSound(66, 320, 160, true);
    dungeonServices->playMiscSound(81, 320, 160, false);
    EXPECT_EQ(sounds.miscSlot(66).state, SlotState::Kept);
    EXPECT_EQ(sounds.miscSlot(81).state, SlotState::Expiring);
    EXPECT_TRUE(dungeonServices->isMiscSoundPlaying(81));
    dungeonServices->stopMiscSound(81);
    EXPECT_FALSE(dungeonServices->isMiscSoundPlaying(81));
    EXPECT_TRUE(dungeonServices->isMiscSoundPlaying(66));
    // Ids outside the table are ignored.
    dungeonServices->stopMiscSound(-1);
    dungeonServices->stopMiscSound(soundtables::kMiscSoundCount);
    EXPECT_FALSE(dungeonServices->isMiscSoundPlaying(soundtables::kMiscSoundCount));

    // The world's item sounds stay silent while the set is muted.
    sounds.setMuted(true);
    dungeonServices->playItemSound(0, 320, 160);
    EXPECT_EQ(sounds.itemSlot(0).sound, nullptr);
    sounds.setMuted(false);
    dungeonServices->playItemSound(0, 320, 160);
    ASSERT_NE(sounds.itemSlot(0).sound, nullptr);
    EXPECT_TRUE(sounds.itemSlot(0).sound->isPlaying());
}

TEST_F(GameWorldServicesTest, LabelBoxesArePickedForgottenAndResetOnTheScreensList) {
    const EntityRef item{4, 10, false}, monster{1, 3, false}, chest{5, 7, false};
    labels.boxes.append(boxAt(100, 100, item));
    labels.boxes.append(boxAt(100, 100, monster));  // under the first: the first is picked
    labels.boxes.append(boxAt(300, 100, chest));
    EXPECT_EQ(dungeonServices->labelAt(110, 105), item);

    // The item is picked up: its box goes, the others keep their order.
    dungeonServices->forgetLabels(item);
    ASSERT_EQ(labels.boxes.count(), 2);
    EXPECT_EQ(labels.boxes[0].target, monster);
    EXPECT_EQ(labels.boxes[1].target, chest);
    EXPECT_EQ(labels.boxes[2].target, (EntityRef{0, -1, false})) << "the freed box is cleared";
    EXPECT_EQ(dungeonServices->labelAt(110, 105), monster);
    EXPECT_EQ(dungeonServices->labelAt(310, 105), chest);
    dungeonServices->forgetLabels(EntityRef{4, 99, false});
    EXPECT_EQ(labels.boxes.count(), 2);

    dungeonServices->resetLabels();
    EXPECT_EQ(labels.boxes.count(), 0);
    EXPECT_EQ(dungeonServices->labelAt(110, 105), (EntityRef{0, -1, false}));
}

// The world's update empties the screen's list: labels live for one frame.
TEST_F(GameWorldServicesTest, TheWorldsUpdateEmptiesTheScreensLabels) {
    labels.boxes.append(boxAt(100, 100, EntityRef{4, 10, false}));
    dungeonWorld->update(16);
    EXPECT_EQ(labels.boxes.count(), 0);
}

TEST_F(GameWorldServicesTest, TheWorldFollowsTheGamesFlagsAndOptions) {
    GameOptions& options = GameOptions::instance();
    const GameOptions saved = options;
    struct Case {
        bool allLabels;
        bool worldEffects;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        ShowAllItemLabels = c.allLabels;
        options.worldEffects = c.worldEffects;
        EXPECT_EQ(dungeonServices->showAllItemLabels(), c.allLabels);
        EXPECT_EQ(dungeonServices->monsterOnHitEffects(), c.worldEffects);
    }
    ShowAllItemLabels = false;
    options = saved;
}

// The program's level services make a world's services for each level they build.
TEST(GameLevelServicesTest, EachLevelGetsWorldServicesOfItsOwn) {
    GameLevelServices services;
    Level a(testsupport::makeGrid(testsupport::floorMap(4, 4)));
    Level b(testsupport::makeGrid(testsupport::floorMap(4, 4)));
    std::unique_ptr<WorldServices> forA = services.makeWorldServices(a);
    std::unique_ptr<WorldServices> forB = services.makeWorldServices(b);
    ASSERT_NE(dynamic_cast<GameWorldServices*>(forA.get()), nullptr);
    LevelTransition entry;
    entry.record = &transitions::row(72);
    entry.x = 3;
    forA->setTransition(10, entry);
    EXPECT_EQ(a.findTransition(10).x, 3);
    EXPECT_EQ(forB->findTransition(10).record, &transitions::row(0));
}

// The builders bind the slots to a newly built town, and the hero's arrival through its portal
// closes the pair: the dungeon twin closes, the town twin goes, and so does the way back.
TEST_F(GameWorldServicesTest, TheBuildersBindTheTownAndCloseAHerosPortal) {
    LevelTransition townSide;
    townSide.record = &transitions::row(72);
    townSide.x = 3;
    townSide.y = 5;
    town->setTransition(10, townSide);
    Level* townLevel = town.get();
    LevelInPlay townInPlay(std::move(town));
    GameLevelBuilders builders;
    builders.bindTownPortals(townInPlay);
    TownPortalManager& portals = TownPortalManager::instance();
    EXPECT_EQ(portals.town(), townLevel);
    EXPECT_EQ(portals.slot(1).townCell, (TilePoint{3, 5}));

    ASSERT_TRUE(portals.open(500, *dungeon, kDungeonCell));
    ASSERT_TRUE(portals.open(501, *dungeon, TilePoint{2, 2}));
    builders.closeTownPortal(501);
    EXPECT_EQ(dungeonWorld->portals().at(501)->state, Portal::kClosing);
    EXPECT_EQ(townWorld->portals().count(501), 0u);
    EXPECT_EQ(dungeon->findTransition(10).record, &transitions::row(0));
    // The other hero's pair stays open.
    EXPECT_EQ(townWorld->portals().count(500), 1u);
    EXPECT_EQ(dungeon->findTransition(9).x, kDungeonCell.x);
    builders.closeTownPortal(777);  // no slot has it: nothing happens
    EXPECT_EQ(townWorld->portals().count(500), 1u);
    townWorld = nullptr;
}

// A level's onload event opens a quest portal at the level's own transition of that portal.
TEST_F(GameWorldServicesTest, LevelPortalsOpenAtTheLevelsTransition) {
    LevelTransition cellar;
    cellar.record = &transitions::row(19);
    cellar.x = 6;
    cellar.y = 4;
    cellar.enabled = 1;
    dungeon->setTransition(27, cellar);
    GameLevelServices services;
    services.openLevelPortal(*dungeonWorld, -4);
    ASSERT_EQ(dungeonWorld->portals().count(-4), 1u);
    const Portal* portal = dungeonWorld->portals().at(-4);
    EXPECT_EQ(portal->cell(), (TilePoint{6, 4}));
    EXPECT_EQ(portal->type, Portal::kLevelPortalType);
    EXPECT_EQ(portal->entry.record, &transitions::row(19));

    services.openLevelPortal(*dungeonWorld, -7);
    services.openLevelPortal(*dungeonWorld, 0);
    EXPECT_EQ(dungeonWorld->portals().size(), 1u);
}

class WorldLevelRequestTest : public ContainerFixture {};

// A stair or a portal: the screen fades to black and the game manager leaves the level after
// the request's delay, for the record's level and arrival.
TEST_F(WorldLevelRequestTest, ATransitionFadesAndAsksTheGameManagerForItsLevel) {
    startAtTitle();
    Level level(testsupport::makeGrid(testsupport::floorMap(4, 4)));
    GameWorldServices services(level);
    LevelRequest request;
    request.delayMs = 1000;
    request.level = 2;
    request.arrivalId = 0;
    request.extra = 1;
    request.arrivalKind = 1;  // through a town portal
    request.seed = 0;
    services.requestLevelChange(request);

    EXPECT_EQ(factory.journal.back(), "screen tint 1");
    GameManager& game = GameManager::instance();
    EXPECT_EQ(game.pendingLevel, 2);
    EXPECT_EQ(game.arrivalKind, 0) << "the arrival transition";
    EXPECT_EQ(game.extraValue, 1);
    EXPECT_EQ(game.moveKind, 1) << "the way of arrival";
    EXPECT_EQ(game.seed, 0u);
    EXPECT_EQ(game.exitAction, GameManager::ToHeroSelection);
    EXPECT_EQ(game.exitDelay, 1000);
    EXPECT_EQ(game.exitTimer, 0);
}

}  // namespace
