// A soak over a walled level: thousands of random missiles of every family and kind, launched
// from random cells (some off the grid) at random angles, ranges and speeds, fly through the
// world's own update among targets that accept or refuse, until every one has finished.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MissileFixture.h"
#include "combat/MissileFactory.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "support/WorldDoubles.h"
#include "world/Level.h"
#include "world/MapEffect.h"
#include "world/MapMissile.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

using namespace testsupport;

constexpr std::int32_t kTiles = 40;  // 80 x 80 cells
constexpr int kMissiles = 10000;
constexpr int kBatch = 250;
// Frames run from 1 to 75 ms and average 38, so 4000 of them cover about 152 seconds. The longest
// lifetime an order can ask for is 7999 ms.
constexpr int kFrameLimit = 4000;

// One draw of the game's generator: 0..n-1.
std::int32_t draw(std::int32_t n) {
    // n must be above 0, as a remainder by 0 is undefined.
    return crt::rand() % n;
}

// Fills a record with random values but leaves the attacker pointer at its default. The argument
// goes into the attacker's kind: with 3, the id drawn below matches one of the registered targets
// 0 to 3.
HitRecord randomHit(std::int32_t targetKind) {
    HitRecord hit;
    // Exactly one bit is set, giving 1, 2, 4, 8 or 16.
    hit.attackType = 1 << draw(5);
    // Any mix of the lowest 14 flag bits, including none at all.
    hit.damageKind = static_cast<std::uint32_t>(draw(0x4000));
    hit.damageArg0 = draw(20);
    hit.damageArg1 = draw(3);
    // Also the strength of an acid pool, which lasts 2 s more for each step.
    hit.damageArg2 = draw(8);
    hit.attackerKind = targetKind;
    hit.attackerId = draw(4);
    hit.attackerLevel = draw(40);
    return hit;
}

class MissileSoakTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixed seed makes walls, targets, orders and frame lengths repeat from run to run.
        // They all share one sequence, so adding or moving a single draw changes everything after
        // it.
        crt::srand(20261215);
        CalculationModule::buildTables();
        ScreenOffsets::setUp(800, 600, 800, 600);
        // The camera is shared by the whole program, so it is put back to its initial state before
        // this test uses it.
        Camera::instance() = Camera{};
        std::vector<std::pair<int, int>> walls;
        for (int i = 0; i < 60; ++i) {
            // The two coordinates are drawn in separate statements because C++ leaves the order of
            // evaluating function arguments open, and the layout would then depend on the
            // compiler. The targets and orders below do the same.
            const int wx = draw(kTiles);
            const int wy = draw(kTiles);
            walls.emplace_back(wx, wy);
        }
        level = std::make_unique<Level>(makeGrid(floorMap(kTiles, kTiles, walls)));
        level->number = 5;
        // Has to come before the loop below, which writes through level->sight().
        level->createLightAndSight();
        world = &level->createWorld(&services, &factory);
        ActionManager::instance().attachLevel(*level);
        MissileSounds::install(&sounds);
        TileGrid& grid = level->grid();
        for (int cx = 0; cx < grid.widthCells(); ++cx) {
            for (int cy = 0; cy < grid.heightCells(); ++cy) {
                // Every cell is marked visited, in line and in view.
                level->sight()->setFlagsAt(cx, cy, kSightVisited | kSightInLine | kSightInView);
            }
        }
        // Targets on one cell in nine: half accept, some are excluded categories.
        for (int i = 0; i < 700; ++i) {
            const int tx = draw(grid.widthCells());
            const int ty = draw(grid.heightCells());
            const bool accepts = draw(2) == 0;
            // One category bit out of eleven. The mask 0x220 used in the orders covers two of
            // them, bits 5 and 9, so about 2 targets in 11 fall into an excluded category.
            const std::uint32_t category = 1u << draw(11);
            targets.push_back(std::make_unique<StubTarget>(
                TilePoint{static_cast<std::uint16_t>(tx), static_cast<std::uint16_t>(ty)}, accepts,
                category));
            // The world gets a plain pointer, while the targets vector keeps ownership. The ids
            // run from 0 to 699.
            world->registerTarget(EntityRef{3, i, false}, targets.back().get());
        }
    }
    void TearDown() override {
        // The sounds and the action manager are shared, so both let go of this fixture's objects
        // before those are destroyed. The level goes next, while the targets, services and factory
        // it was given still exist.
        MissileSounds::install(nullptr);
        ActionManager::instance().detachLevel();
        level.reset();
        ScreenOffsets::release();
    }

    MissileOrder randomOrder() {
        MissileOrder o;
        // The cast relies on the eleven families being numbered 0 to 10 without a gap.
        o.family = static_cast<MissileFamily>(draw(11));
        o.kind = draw(52);
        // A trail order takes its kind from a smaller set, 0 to 6.
        if (o.family == MissileFamily::Trail) o.kind = draw(7);
        // With 80 cells a side the span is 84, and taking 2 away gives -2 to 81, two cells past
        // each edge. A negative value wraps in the 16-bit cell, so -2 becomes 65534, which is also
        // off the grid.
        const std::int32_t span = level->grid().widthCells() + 4;
        const std::int32_t cx = draw(span) - 2;
        const std::int32_t cy = draw(span) - 2;
        o.cell = TilePoint{static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy)};
        const std::int32_t tx = draw(span) - 2;
        const std::int32_t ty = draw(span) - 2;
        o.target = TilePoint{static_cast<std::uint16_t>(tx), static_cast<std::uint16_t>(ty)};
        o.hit = randomHit(3);
        o.blastHit = randomHit(0);
        o.fireHit = randomHit(3);
        o.lightningHit = randomHit(3);
        o.coldHit = randomHit(3);
        o.magicHit = randomHit(3);
        // Half-degree steps from -360 to 359.5, so angles outside a single turn are flown too.
        o.angle = draw(1440) / 2.0 - 360;
        o.range = draw(1200);
        // From 0.01 to 0.64. The + 1 rules out a speed of 0, with which a missile would make no
        // headway.
        o.speed = (draw(64) + 1) / 100.0;
        // From -20 to 279, so intervals of zero and below are covered as well.
        o.interval = draw(300) - 20;
        o.dropRadius = draw(5);
        o.dropSpacing = draw(3) + 1;
        o.dropCount = draw(30);
        o.steps = draw(40);
        o.excludeMask = draw(2) == 0 ? 0x220u : 0u;
        // From -25 to 124, which goes past both ends of a percentage.
        o.pierce = draw(150) - 25;
        o.effectA = draw(2000);
        o.effectB = draw(100);
        o.maxCells = draw(70);
        o.withSound = draw(2) == 0;
        // Targets are registered up to id 699, so about one order in eight names an owner that
        // doesn't exist.
        o.owner = EntityRef{3, draw(800), false};
        o.lifetime = draw(8000);
        return o;
    }

    // Decals stay on the floor for good, and so do the factory's stand-ins for the effects
    // the world spawns by kind.
    bool onlyDecalsLeft() const {
        for (std::int32_t i = 0; i < world->effects().count(); ++i) {
            MapEffect* e = world->effects()[i];
            if (e->state != MapEffect::kDecal && !dynamic_cast<RecordingEffect*>(e)) return false;
        }
        return true;
    }

    // Frames of random length until every missile and effect has gone.
    void flyUntilQuiet() {
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            const std::int32_t dt = draw(75) + 1;
            world->update(dt);
            // The pending lists count as well, because an update can leave new missiles or effects
            // waiting there while the main lists are already empty.
            if (world->missiles().count() == 0 && world->missiles().pending().count() == 0 &&
                world->effects().pending().count() == 0 && onlyDecalsLeft()) {
                return;
            }
        }
        std::string alive;
        for (std::int32_t i = 0; i < world->effects().count(); ++i) {
            alive += "e" + std::to_string(world->effects()[i]->graphicKind) + " ";
        }
        for (std::int32_t i = 0; i < world->missiles().count(); ++i) {
            alive += std::to_string(world->missiles()[i]->graphicsKind()) + " ";
        }
        // Records the failure without ending the test, so the later batches still run.
        ADD_FAILURE() << "still alive after " << kFrameLimit
                      << " frames, by kind (e: effects): " << alive << "and "
                      << world->effects().count() << " effects";
    }

    // The services, factory and sound recorder are handed out by address, so they are declared
    // before the level and would outlive it in any case.
    testsupport::RecordingServices services;
    RecordingFactory factory;
    SoundRecorder sounds;
    std::unique_ptr<Level> level;
    // Owned by the level, and not to be used after level.reset().
    World* world = nullptr;
    std::vector<std::unique_ptr<StubTarget>> targets;
};

TEST_F(MissileSoakTest, TenThousandRandomMissilesOfEveryKindFlyOutWithoutAFault) {
    int launched = 0;
    while (launched < kMissiles) {
        for (int i = 0; i < kBatch; ++i, ++launched) {
            ASSERT_TRUE(launchMissile(*level, randomOrder()));
        }
        // Each batch has to finish before the next is launched, which makes 40 rounds of 250 and
        // ties a stuck missile to its own batch.
        flyUntilQuiet();
    }
    EXPECT_EQ(launched, kMissiles);
    // Guards against a soak that passes with nothing connected: at least one missile must have
    // reached the installed recorder.
    EXPECT_GT(sounds.played.size(), 0u);
}

}  // namespace
