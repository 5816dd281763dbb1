// One frame of the hero walking the kit's town: Player::update with 16 ms of logic time while
// the hero walks back and forth along a street, stepping, turning and updating its sight.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "common/Geometry.h"
#include "common/LogicTime.h"
#include "hero/LevelHeroMap.h"
#include "hero/Player.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/KitLevelPlay.h"
#include "render/base/ScreenOffsets.h"
#include "support/TempDir.h"
#include "world/Level.h"

namespace {

constexpr int kWalkCells = 8;
constexpr std::int32_t kFrameMs = 16;

// The kit's palettes and level files, written once and opened as the archive set.
bool openKit() {
    static testsupport::TempDir dir(false);
    static const bool written = [] {
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addLevelPalettes(kit);
        datakit::addLevelTiles(kit);
        datakit::addLevelLayouts(kit);
        return kit.write(dir.path());
    }();
    if (!written) return false;
    ArchiveSet::instance().closeAll();
    return ArchiveSet::instance().openAll(
        {dir.path() + "/Data/game_data/data.mpq", dir.path() + "/zarvdat.mpq"});
}

// A walk along the row of free cells from the hero's cell and back again.
void queueWalk(Player& hero, HeroMap& map) {
    static int way = 1;
    TilePoint at = hero.cell;
    for (int i = 0; i < kWalkCells; ++i) {
        const TilePoint next = stepPoint(at, way > 0 ? 1 : 5);
        if (!map.isCellFree(next, Player::kStandFlag)) break;
        hero.commands.push_back(PathFinder::walkCommand(next));
        at = next;
    }
    way = -way;
}

void BM_WalkingHeroUpdate(benchmark::State& state) {
    if (!openKit()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    CalculationModule::buildTables();
    ScreenOffsets::setUp(800, 600, 800, 600);
    std::unique_ptr<LevelMap> map = rendertest::kitTownMap();
    if (!map) {
        state.SkipWithError("the town could not be built");
        return;
    }
    Level level(*map, 0, 0, 0);
    level.createLightAndSight();
    LevelHeroMap heroMap(level);
    Player& hero = Player::instance();
    hero.setUp("WALKER", {1, 0});
    hero.bindMap(&heroMap);
    hero.cell = rendertest::middleFloorCell(level.grid(), 0);
    hero.resetActionState();
    for (auto _ : state) {
        if (hero.commands.empty() && !hero.busy) queueWalk(hero, heroMap);
        logictime::TickScope tick(kFrameMs);
        hero.update();
    }
    hero.bindMap(nullptr);
    ScreenOffsets::release();
}
BENCHMARK(BM_WalkingHeroUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
