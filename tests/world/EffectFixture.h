// A lit 20 x 20 floor level whose own world has recording services, for the map effects and
// portals that reach the world through their level; and a hit target that counts its hits.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/CalculationModule.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "support/WorldDoubles.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace testsupport {

// The open cell in the middle of the fixture's level where the tests start their effects and
// missiles.
inline constexpr TilePoint kStartCell{10, 10};

class CountingTarget : public HitTarget {
  public:
    explicit CountingTarget(TilePoint at = {}) : at(at) {}
    bool takeHit(const HitRecord& hit) override {
        damage.push_back(hit.damageArg0);
        return true;
    }
    std::uint32_t targetCategory() const override { return 0; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return dead; }

    TilePoint at;
    bool dead = false;
    std::vector<std::int32_t> damage;
};

class EffectFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        CalculationModule::buildTables();
        ScreenOffsets::setUp(800, 600, 800, 600);
        Camera::instance() = Camera{};
        level = std::make_unique<Level>(makeGrid(floorMap(10, 10)));
        level->number = 1;
        level->createLightAndSight();
        world = &level->createWorld(&services, &factory);
    }
    void TearDown() override {
        level.reset();
        ScreenOffsets::release();
    }

    // Puts one counting target on every cell of the square around the centre.
    void targetsAround(TilePoint centre, std::int32_t radius) {
        for (std::int32_t dx = -radius; dx <= radius; ++dx) {
            for (std::int32_t dy = -radius; dy <= radius; ++dy) {
                const TilePoint c{static_cast<std::uint16_t>(centre.x + dx),
                                  static_cast<std::uint16_t>(centre.y + dy)};
                targets.push_back(std::make_unique<CountingTarget>(c));
                level->grid().cellAt(c)->target = targets.back().get();
            }
        }
    }
    std::size_t cellsHit() const {
        std::size_t n = 0;
        for (const auto& t : targets) n += t->damage.empty() ? 0 : 1;
        return n;
    }
    CountingTarget* targetAt(TilePoint c) {
        for (const auto& t : targets) {
            if (t->at == c) return t.get();
        }
        return nullptr;
    }

    RecordingServices services;
    RecordingFactory factory;
    std::unique_ptr<Level> level;
    World* world = nullptr;
    std::vector<std::unique_ptr<CountingTarget>> targets;
};

}  // namespace testsupport
