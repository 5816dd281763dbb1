// Missiles in numbers: the world's update of 500 flying missiles of the common families over an
// open level (no window), and a frame of the kit's cathedral level with 200 missiles in view,
// drawn by the level renderer into the world target and presented.
// Run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 and LP_NUM_THREADS=0; median_ms and worst_ms
// are the single frames' times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "KitLevelFrame.h"
#include "combat/Missile.h"
#include "combat/MissileFactory.h"
#include "common/Random.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "world/Level.h"
#include "world/MapMissile.h"
#include "world/World.h"

namespace {

using namespace benchkit;

constexpr std::int32_t kFlying = 500;
constexpr std::int32_t kDrawn = 200;
constexpr std::int32_t kFrameMs = 16;

// The families a fight fills the air with, in the shares a busy fight has: bolts and arrows
// mostly, some waves, orbs and charged bolts, and a few trails.
MissileOrder randomOrder(TilePoint cell) {
    static constexpr MissileFamily kMix[] = {
        MissileFamily::Bolt,  MissileFamily::Bolt,        MissileFamily::Bolt,
        MissileFamily::Arrow, MissileFamily::Arrow,       MissileFamily::Wave,
        MissileFamily::Orb,   MissileFamily::ChargedBolt, MissileFamily::Trail};
    // The kit has the graphics of these (the frost kinds need a colour table it lacks).
    static constexpr std::int32_t kBoltKinds[] = {1, 9, 13, 15, 27, 29};
    MissileOrder o;
    const std::int32_t family = crt::rand() % 9;
    o.family = kMix[family];
    const std::int32_t boltKind = crt::rand() % 6;
    o.kind = kBoltKinds[boltKind];
    if (o.family == MissileFamily::Wave) o.kind = 12;
    if (o.family == MissileFamily::Orb) o.kind = 23;
    if (o.family == MissileFamily::ChargedBolt) o.kind = 19;
    if (o.family == MissileFamily::Trail) o.kind = 1;
    o.cell = cell;
    o.angle = crt::rand() % 360;
    o.range = 2000;
    const std::int32_t speed = crt::rand() % 20;
    o.speed = 0.1 + speed / 100.0;
    o.interval = 50;
    o.effectA = 20;
    o.effectB = 50;
    o.maxCells = 64;
    return o;
}

void BM_UpdateOf500Missiles(benchmark::State& state) {
    CalculationModule::buildTables();
    ScreenOffsets::setUp(800, 600, 800, 600);
    crt::srand(500);
    auto level = std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(64, 64)));
    level->number = 3;
    level->createLightAndSight();
    World& world = level->createWorld();
    const std::int32_t side = level->grid().widthCells();
    std::vector<double> times;
    for (auto _ : state) {
        // Topped up before the frame: as many join at the frame's merge as ended in the last.
        while (world.missiles().count() + world.missiles().pending().count() < kFlying) {
            const std::int32_t x = crt::rand() % (side / 2) + side / 4;
            const std::int32_t y = crt::rand() % (side / 2) + side / 4;
            launchMissile(*level, randomOrder(TilePoint{static_cast<std::uint16_t>(x),
                                                        static_cast<std::uint16_t>(y)}));
        }
        const auto start = std::chrono::steady_clock::now();
        world.update(kFrameMs);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["missiles"] = world.missiles().count();
    recordTimes(state, times);
    level.reset();
    ScreenOffsets::release();
}

// Missiles that stand still in view: each counts as having left its launch cell.
std::int32_t placeMissilesInView(Level& level, World& world, TilePoint centre) {
    std::int32_t placed = 0;
    for (std::int32_t i = 0; placed < kDrawn && i < 20 * kDrawn; ++i) {
        const std::int32_t dx = crt::rand() % 13 - 6;
        const std::int32_t dy = crt::rand() % 13 - 6;
        const TilePoint c{static_cast<std::uint16_t>(centre.x + dx),
                          static_cast<std::uint16_t>(centre.y + dy)};
        const std::uint8_t seen = kSightInView | kSightInLine;
        if ((level.sight()->flagsAt(c.x, c.y) & seen) != seen) continue;
        MissileOrder order = randomOrder(c);
        // Bolts of the kit's kinds only.
        if (order.family != MissileFamily::Bolt) continue;
        order.speed = 0.00001;
        Missile* m = createMissile(level, order);
        m->previousCell = TilePoint{0, 0};
        world.add(0, m);
        ++placed;
    }
    world.updateMissiles(1);
    return world.missiles().visible().count();
}

void BM_CathedralFrameWith200Missiles(benchmark::State& state) {
    GameScreen* screen = openFrameScreen(state);
    if (!screen) return;
    std::unique_ptr<LevelFrame> frame = makeFrame(rendertest::randomCathedralMap(1234, 2), 2);
    if (!frame) {
        state.SkipWithError("the level could not be made");
        return;
    }
    Player& hero = Player::instance();
    World& world = frame->level->createWorld();
    world.bindHero(hero.presence);
    frame->sprites = std::make_unique<PlaySprites>(
        *frame->renderer, *frame->scene, *frame->level,
        HeroSpriteSources{[] { return HeroDrawState{}; }, [] { return 0; }});
    crt::srand(200);
    const std::int32_t shown = placeMissilesInView(*frame->level, world, hero.cell);
    measureFrames(state, *screen, *frame, true);
    state.counters["missiles_shown"] = shown;
    world.unbindHero();
    frame.reset();
    ResourceManager::destroyInstance();
}

BENCHMARK(BM_UpdateOf500Missiles)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_CathedralFrameWith200Missiles)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
