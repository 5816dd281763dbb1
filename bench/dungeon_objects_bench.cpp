// One world update of a random level-1 cathedral level with every dungeon object its spawn
// records and its trap list make, bound to the level with their pictures, the hero standing in
// the middle of the level: World::update with 16 ms of logic time. The objects' own updates,
// their visibility and their labels are what it weighs. Run under Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1: the objects' sheets are textures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "KitLevelFrame.h"
#include "app/wiring/GameLevelServices.h"
#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "hero/Player.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/KitLevelPlay.h"
#include "render/base/ScreenOffsets.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/LevelPopulation.h"
#include "world/LightMap.h"
#include "world/MapObject.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/assets/ResourceManager.h"

namespace {

constexpr std::int32_t kObjectsFrameMs = 16;
constexpr unsigned kObjectsLevelSeed = 1234;

// The kit's palettes, level files and the pictures of the objects and missiles, written once
// and opened as the archive set.
bool openObjectKit() {
    static testsupport::TempDir dir(false);
    static const bool written = [] {
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addLevelPalettes(kit);
        datakit::addLevelTiles(kit);
        datakit::addLevelLayouts(kit);
        // Objects drawn from sheets build them in their colour mix.
        datakit::addColourMixes(kit);
        datakit::addObjectGraphics(kit);
        datakit::addMissileGraphics(kit);
        return kit.write(dir.path());
    }();
    if (!written) return false;
    ArchiveSet::instance().closeAll();
    return ArchiveSet::instance().openAll(
        {dir.path() + "/Data/game_data/data.mpq", dir.path() + "/zarvdat.mpq"});
}

struct ObjectLevel {
    GameLevelServices services;
    LightSource heroLight;
    std::unique_ptr<Level> level;
    World* world = nullptr;
};

// Level 1 of the seed with the hero in its middle and the objects of its records, bound.
std::unique_ptr<ObjectLevel> makeObjectLevel(const LevelMap& map) {
    auto play = std::make_unique<ObjectLevel>();
    play->level = rendertest::levelFromMap(map, 1);
    if (!play->level) return nullptr;
    Level& level = *play->level;
    level.levelValue = 1;
    level.createLightAndSight();
    level.createPathFinder();
    Player& hero = Player::instance();
    hero.cell = rendertest::middleFloorCell(level.grid(), 0);
    play->heroLight.initAt({1.0f, 0.9f, 0.7f}, 10, TileGrid::centreX(hero.cell),
                           TileGrid::centreY(hero.cell), hero.cell.x, hero.cell.y, 0);
    level.lights()->addFixedLight(play->heroLight);
    level.sight()->update(hero.cell);
    play->world = &level.createWorld(nullptr, play->services.entityFactory());
    World& world = *play->world;
    world.bindHero(hero.presence);
    world.registerHeroTarget();
    PopulationSource source = populationSourceOf(map);
    source.spawns.erase(std::remove_if(source.spawns.begin(), source.spawns.end(),
                                       [](const SpawnRecord& r) { return r.kind != 4; }),
                        source.spawns.end());
    std::int32_t count = 0;
    spawnFromRecords(level, world, source, 0, 0, 1, count);
    placeLayoutObjects(source, world, 1);
    world.mergePending();
    return play;
}

void BM_LevelOneWorldWithItsObjects(benchmark::State& state) {
    // The objects' sheets are textures: a window under Xvfb (LIBGL_ALWAYS_SOFTWARE=1).
    if (!benchkit::openWindow()) {
        state.SkipWithError("no window for the objects' sheets");
        return;
    }
    if (!openObjectKit()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    CalculationModule::buildTables();
    ScreenOffsets::setUp(800, 600, 800, 600);
    const std::unique_ptr<LevelMap> map = rendertest::randomCathedralMap(kObjectsLevelSeed, 1);
    std::unique_ptr<ObjectLevel> play = map ? makeObjectLevel(*map) : nullptr;
    if (!play) {
        state.SkipWithError("the level and its objects could not be made");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        play->world->update(kObjectsFrameMs);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_us"] = 1000 * times[times.size() / 2];
        state.counters["p99_us"] = 1000 * times[times.size() * 99 / 100];
    }
    state.counters["objects"] = play->world->objects().count();
    state.counters["objects_seen"] = play->world->objects().visible().count();
    play->world->unbindHero();
    play.reset();
    ResourceManager::destroyInstance();
    ScreenOffsets::release();
}
BENCHMARK(BM_LevelOneWorldWithItsObjects)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
