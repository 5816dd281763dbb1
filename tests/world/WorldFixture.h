// A world on a 20 x 20 cell floor level with recording services and factory, its sight map
// computed from the centre so every cell of the room is seen.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "common/CalculationModule.h"
#include "hero/Player.h"
#include "items/ItemServices.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "support/WorldDoubles.h"
#include "world/Level.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace testsupport {

class WorldFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The items lie on the ground through the silent services, whatever services a game
        // made earlier in the process left installed.
        ItemServices::install(nullptr);
        CalculationModule::buildTables();
        ScreenOffsets::setUp(800, 600, 800, 600);
        Camera::instance() = Camera{};
        level = std::make_unique<Level>(makeGrid(floorMap(10, 10)));
        level->number = 1;
        level->createLightAndSight();
        level->sight()->update({10, 10});
        world = std::make_unique<World>(*level, &services, &factory);
    }
    void TearDown() override {
        world.reset();
        level.reset();
        ScreenOffsets::release();
    }

    // The sight flags of a cell set by hand.
    void setSight(std::uint16_t x, std::uint16_t y, std::uint8_t flags) {
        level->sight()->setFlagsAt(x, y, flags);
    }

    // A world bound to a hero, as during play.
    void bindHero() { world->bindHero(Player::instance().presence); }

    RecordingServices services;
    RecordingFactory factory;
    std::unique_ptr<Level> level;
    std::unique_ptr<World> world;
};

// The same world with the hero bound to it, standing at (10, 10).
class HeroWorldFixture : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Player::instance().cell = {10, 10};
        bindHero();
    }
    void TearDown() override {
        world->unbindHero();
        WorldFixture::TearDown();
    }
};

}  // namespace testsupport
