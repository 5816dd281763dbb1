// One world update of a random level-1 cathedral level with 200 awake monsters of mixed kinds
// round the hero, who stands in its middle: skeletons and their archers, the fallen, zombies,
// scavengers, fiends, the flesh clan and its archers, wyrms and cave slugs. World::update with
// 16 ms of logic time; the archers' arrows and the wyrms' acid fly as missiles through the
// action manager bound to the level. Every three seconds of play the level starts again,
// outside the measurement. median_ms, p99_ms and worst_ms are the single frames' times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "KitLevelFrame.h"
#include "actors/Monster.h"
#include "actors/MonsterServices.h"
#include "app/wiring/GameLevelServices.h"
#include "app/wiring/GameMonsterServices.h"
#include "combat/ActionManager.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "render/KitLevelPlay.h"
#include "render/base/ScreenOffsets.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/MapMissile.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

constexpr int kMixedCount = 200;
constexpr int kMixedSpacing = 2;
constexpr std::int32_t kMixedFrameMs = 16;
constexpr unsigned kMixedSeed = 1234;
constexpr std::int32_t kMixedChaseFrames = 180;

// One row of each kind: skeleton, skeleton archer, fallen, zombie, scavenger, fiend, flesh
// clan, flesh clan archer, wyrm, cave slug; the archers twice, so a fifth of the crowd shoots.
const std::int32_t kMixedTypes[] = {0, 2, 26, 18, 22, 34, 42, 43, 56, 57, 2, 43};

std::vector<TilePoint> freeCellsNearest(const TileGrid& grid, TilePoint hero) {
    std::vector<TilePoint> cells;
    for (int x = 1; x < grid.widthCells() - 1; ++x) {
        for (int y = 1; y < grid.heightCells() - 1; ++y) {
            const TilePoint c{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
            if (c != hero && grid.isCellFree(x, y, kCellSolid | kCellOccupied)) cells.push_back(c);
        }
    }
    auto distance = [hero](TilePoint c) {
        const int dx = c.x - hero.x;
        const int dy = c.y - hero.y;
        return dx * dx + dy * dy;
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&](TilePoint a, TilePoint b) { return distance(a) < distance(b); });
    return cells;
}

struct MixedLevel {
    LightSource heroLight;
    std::unique_ptr<Level> level;
    GameLevelServices services;
    World* world = nullptr;
};

std::unique_ptr<MixedLevel> makeMixedLevel(const LevelMap& map) {
    auto play = std::make_unique<MixedLevel>();
    play->level = rendertest::levelFromMap(map, 1);
    if (!play->level) return nullptr;
    Level& level = *play->level;
    level.createLightAndSight();
    level.createPathFinder();
    Player& hero = Player::instance();
    hero.cell = rendertest::middleFloorCell(level.grid(), 0);
    level.sight()->update(hero.cell);
    play->heroLight.initAt({1.0f, 0.9f, 0.7f}, 10, TileGrid::centreX(hero.cell),
                           TileGrid::centreY(hero.cell), hero.cell.x, hero.cell.y, 0);
    level.lights()->addFixedLight(play->heroLight);
    play->world = &level.createWorld(nullptr, play->services.entityFactory());
    World& world = *play->world;
    world.bindHero(hero.presence);
    world.registerHeroTarget();
    MonsterServices::install(&GameMonsterServices::instance());
    ActionManager::instance().attachLevel(level);

    const std::vector<TilePoint> cells = freeCellsNearest(level.grid(), hero.cell);
    if (cells.size() < static_cast<std::size_t>(kMixedSpacing * kMixedCount)) return nullptr;
    const EntityFactory& factory = *play->services.entityFactory();
    constexpr std::size_t kinds = sizeof kMixedTypes / sizeof kMixedTypes[0];
    crt::srand(kMixedSeed);
    for (int i = 0; i < kMixedCount; ++i) {
        const std::int32_t type = kMixedTypes[static_cast<std::size_t>(i) % kinds];
        const TilePoint cell = cells[static_cast<std::size_t>(kMixedSpacing * i)];
        auto* monster = dynamic_cast<Monster*>(
            factory.createMonster(factory.monsterAiKind(type), type, cell, nullptr));
        if (!monster) return nullptr;
        world.add(World::kBind, monster);
    }
    world.mergePending();
    for (std::int32_t i = 0; i < world.monsters().count(); ++i) {
        auto* monster = static_cast<Monster*>(world.monsters()[i]);
        monster->takeTarget(world.hero());
        monster->goalCell = hero.cell;
        monster->flags |= Monster::kAlerted;
    }
    return play;
}

void releaseMixedLevel(std::unique_ptr<MixedLevel>& play) {
    if (!play) return;
    ActionManager::instance().detachLevel();
    play->world->unbindHero();
    play.reset();
}

void BM_MixedMonstersWithArchersShooting(benchmark::State& state) {
    if (!benchkit::openKit()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    CalculationModule::buildTables();
    ScreenOffsets::setUp(800, 600, 800, 600);
    const std::unique_ptr<LevelMap> map = rendertest::randomCathedralMap(kMixedSeed, 1);
    std::unique_ptr<MixedLevel> play = map ? makeMixedLevel(*map) : nullptr;
    if (!play) {
        state.SkipWithError("the level and its monsters could not be made");
        return;
    }
    std::vector<double> times;
    std::int32_t frame = 0;
    std::int64_t missileFrames = 0;
    std::int32_t mostMissiles = 0;
    for (auto _ : state) {
        if (++frame > kMixedChaseFrames) {
            state.PauseTiming();
            releaseMixedLevel(play);
            play = makeMixedLevel(*map);
            frame = 1;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        play->world->update(kMixedFrameMs);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        const std::int32_t flying = play->world->missiles().count();
        if (flying > 0) ++missileFrames;
        mostMissiles = std::max(mostMissiles, flying);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
        state.counters["worst_ms"] = times.back();
        // The share of frames with missiles in flight, and the most at once: the shots.
        state.counters["missile_frames"] = static_cast<double>(missileFrames) / times.size();
    }
    state.counters["most_missiles"] = mostMissiles;
    state.counters["monsters"] = play->world->monsters().count();
    releaseMixedLevel(play);
    MonsterServices::install(nullptr);
    ScreenOffsets::release();
}
BENCHMARK(BM_MixedMonstersWithArchersShooting)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
