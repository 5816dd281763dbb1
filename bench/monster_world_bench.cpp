// One world update of a random level-1 cathedral level with 200 monsters of the level's kinds,
// all awake and chasing the hero, who stands in the middle of the level: World::update with
// 16 ms of logic time. The monsters close in, crowd round the hero and strike at him (he takes
// no harm); every three seconds of play the level starts again, outside the measurement.
// And one frame of that level at 800 x 600 with the crowd drawn round the hero, drawn by the
// cathedral renderer into the world target and presented (run under Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 and LP_NUM_THREADS=0). median_ms and worst_ms are the single frames'
// times; p99_cpu_ms and worst_cpu_ms the update's own thread time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "KitLevelFrame.h"
#include "actors/ActorKinds.h"
#include "actors/Monster.h"
#include "actors/MonsterTables.h"
#include "app/wiring/GameLevelServices.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "render/KitLevelPlay.h"
#include "render/base/ScreenOffsets.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

constexpr int kMonsterCount = 200;
// Every third free cell nearest the hero: the crowd stands up to some 14 cells away and has room
// to walk in.
constexpr int kSpacing = 2;
constexpr std::int32_t kFrameMs = 16;
constexpr unsigned kLevelSeed = 1234;
// Three seconds of play: the chase of a fresh crowd, measured again and again.
constexpr std::int32_t kChaseFrames = 180;
constexpr int kWarmUpFrames = 30;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The monster types the generator may plan on dungeon level 1.
std::vector<std::int32_t> levelOneTypes() {
    std::vector<std::int32_t> types;
    for (int row = 0; row < actors::kPlannedMonsterTypeCount; ++row) {
        const actors::MonsterType& t = actors::monsterType(row);
        if (t.minDungeonLevel <= 1 && t.maxDungeonLevel >= 1) types.push_back(row);
    }
    return types;
}

// The free floor cells of the level, nearest the hero first.
std::vector<TilePoint> freeCellsAround(const TileGrid& grid, TilePoint hero) {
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

// The level's monsters: every type's graphics (when they are to be drawn) and the kinds' classes
// come from the game's own level services.
struct MonsterCrowd {
    GameLevelServices services;
    World* world = nullptr;
};

// The hero on his cell of the level, its world and the monsters on the free cells around him,
// every one alerted and tracking him; false when the level has too few free cells.
bool addCrowd(Level& level, MonsterCrowd& crowd, bool withGraphics) {
    level.createPathFinder();
    Player& hero = Player::instance();
    crowd.world = &level.createWorld(nullptr, crowd.services.entityFactory());
    World& world = *crowd.world;
    world.bindHero(hero.presence);
    world.registerHeroTarget();

    const std::vector<std::int32_t> types = levelOneTypes();
    const std::vector<TilePoint> cells = freeCellsAround(level.grid(), hero.cell);
    if (types.empty() || cells.size() < static_cast<std::size_t>(kSpacing * kMonsterCount)) {
        return false;
    }
    if (withGraphics) {
        for (std::int32_t type : types) crowd.services.loadMonsterGraphics(type);
    }
    const EntityFactory& factory = *crowd.services.entityFactory();
    crt::srand(kLevelSeed);
    for (int i = 0; i < kMonsterCount; ++i) {
        const std::int32_t type = types[static_cast<std::size_t>(i) % types.size()];
        const TilePoint cell = cells[static_cast<std::size_t>(kSpacing * i)];
        MapMonster* made = factory.createMonster(factory.monsterAiKind(type), type, cell, nullptr);
        auto* monster = dynamic_cast<Monster*>(made);
        if (!monster) return false;
        world.add(World::kBind, monster);
    }
    world.mergePending();
    // Placing a monster clears its target: the chase starts once all stand on the level.
    for (std::int32_t i = 0; i < world.monsters().count(); ++i) {
        auto* monster = static_cast<Monster*>(world.monsters()[i]);
        monster->takeTarget(world.hero());
        monster->goalCell = hero.cell;
        monster->flags |= Monster::kAlerted;
    }
    return true;
}

struct MonsterLevel {
    LightSource heroLight;
    std::unique_ptr<Level> level;
    MonsterCrowd crowd;
};

// The level of the map with the hero in its middle, lit by his light, and the crowd.
std::unique_ptr<MonsterLevel> makeMonsterLevel(const LevelMap& map) {
    auto play = std::make_unique<MonsterLevel>();
    play->level = rendertest::levelFromMap(map, 1);
    if (!play->level) return nullptr;
    Level& level = *play->level;
    level.createLightAndSight();
    Player& hero = Player::instance();
    hero.cell = rendertest::middleFloorCell(level.grid(), 0);
    level.sight()->update(hero.cell);
    // The dungeon is dark but for the hero's light, which lets the monsters see him.
    play->heroLight.initAt({1.0f, 0.9f, 0.7f}, 10, TileGrid::centreX(hero.cell),
                           TileGrid::centreY(hero.cell), hero.cell.x, hero.cell.y, 0);
    level.lights()->addFixedLight(play->heroLight);
    if (!addCrowd(level, play->crowd, false)) return nullptr;
    return play;
}

// The mean distance of the monsters to the hero's cell, in cells.
double meanDistance(const World& world, TilePoint hero) {
    const EntityList<MapMonster>& monsters = world.monsters();
    double sum = 0;
    for (std::int32_t i = 0; i < monsters.count(); ++i) {
        const TilePoint c = static_cast<const Monster*>(monsters[i])->cell();
        sum += std::max(std::abs(c.x - hero.x), std::abs(c.y - hero.y));
    }
    return monsters.count() > 0 ? sum / monsters.count() : 0;
}

std::int32_t chasingCount(const World& world) {
    std::int32_t chasing = 0;
    for (std::int32_t i = 0; i < world.monsters().count(); ++i) {
        if (static_cast<const Monster*>(world.monsters()[i])->target) ++chasing;
    }
    return chasing;
}

void BM_MonstersChasingTheHero(benchmark::State& state) {
    if (!benchkit::openKit()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    CalculationModule::buildTables();
    ScreenOffsets::setUp(800, 600, 800, 600);
    const std::unique_ptr<LevelMap> map = rendertest::randomCathedralMap(kLevelSeed, 1);
    std::unique_ptr<MonsterLevel> play = map ? makeMonsterLevel(*map) : nullptr;
    if (!play) {
        state.SkipWithError("the level and its monsters could not be made");
        return;
    }
    const TilePoint heroCell = Player::instance().cell;
    state.counters["start_cells"] = meanDistance(*play->crowd.world, heroCell);
    double endCells = 0;
    std::int32_t chasing = 0;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::int32_t frame = 0;
    for (auto _ : state) {
        if (++frame > kChaseFrames) {
            // The chase is over (the crowd stands round the hero, those left behind have lost
            // him): the level starts again with every monster awake and far from him.
            state.PauseTiming();
            play->crowd.world->unbindHero();
            play = makeMonsterLevel(*map);
            frame = 1;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        play->crowd.world->update(kFrameMs);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        cpuTimes.push_back(threadCpuMs() - cpuStart);
        if (frame == kChaseFrames) {
            endCells = meanDistance(*play->crowd.world, heroCell);
            chasing = chasingCount(*play->crowd.world);
        }
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
        state.counters["worst_ms"] = times.back();
        // The thread's own time: on a shared machine the wall clock's worst is often another
        // program's.
        std::sort(cpuTimes.begin(), cpuTimes.end());
        state.counters["p99_cpu_ms"] = cpuTimes[cpuTimes.size() * 99 / 100];
        state.counters["worst_cpu_ms"] = cpuTimes.back();
    }
    state.counters["monsters"] = play->crowd.world->monsters().count();
    // Where the chase stood at its last frame: the mean distance and the monsters still on it.
    state.counters["end_cells"] = endCells;
    state.counters["chasing"] = chasing;
    play->crowd.world->unbindHero();
    play.reset();
    ScreenOffsets::release();
}
BENCHMARK(BM_MonstersChasingTheHero)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CathedralFrameWithMonsters(benchmark::State& state) {
    using namespace benchkit;
    GameScreen* screen = openFrameScreen(state);
    if (!screen) return;
    std::unique_ptr<LevelFrame> frame = makeFrame(rendertest::randomCathedralMap(kLevelSeed, 1), 1);
    auto crowd = std::make_unique<MonsterCrowd>();
    if (!frame || !addCrowd(*frame->level, *crowd, true) || !addWalkingHero(*frame)) {
        state.SkipWithError("the level, its monsters or the hero could not be made");
        return;
    }
    // Half a second of the chase: the crowd walks, closer, in the hero's sight.
    for (int i = 0; i < kWarmUpFrames; ++i) crowd->world->update(kFrameMs);
    measureFrames(state, *screen, *frame, true);
    state.counters["monsters_drawn"] = crowd->world->monsters().visible().count();
    crowd->world->unbindHero();
    frame.reset();
    crowd.reset();
    Player::instance().presence.sheet = nullptr;
    ResourceManager::destroyInstance();
    ScreenOffsets::release();
}
BENCHMARK(BM_CathedralFrameWithMonsters)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
