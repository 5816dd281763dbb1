// The loot manager's random items: createItemOfBase of a random base of its level window (the
// whole unique, set, rare, magic, basic cascade), and a monster's whole drop onto the clear floor
// of a 40 x 40 level, an ordinary monster's roll and a unique monster's drop of three rolls. The
// spells of staffs, scrolls and books come from the game's spell table; the ground animations
// are not loaded. median_us is the single calls' time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/wiring/GameItemServices.h"
#include "common/Random.h"
#include "items/ItemDatabase.h"
#include "items/LootManager.h"
#include "support/GridTables.h"
#include "world/Level.h"
#include "world/World.h"

namespace {

constexpr int kItemLevel = 20;
constexpr int kOrdinary = 2;
// The floor is cleared, outside the measurement, after every drop.
constexpr int kDropsPerFloor = 1;
const TilePoint kDropCell{20, 20};

// The game's spells without its ground animations, which need the archives.
class SpellsOnly : public ItemServices {
  public:
    bool spell(int spellId, ItemSpellFacts& out) const override {
        return GameItemServices::instance().spell(spellId, out);
    }
    int spellOfGroup(int group) const override {
        return GameItemServices::instance().spellOfGroup(group);
    }
};

// A 40 x 40 floor level whose world is made again, empty, after every drop.
class Floor {
  public:
    Floor() : level_(testsupport::makeGrid(testsupport::floorMap(40, 40))) {
        level_.number = 5;
        clear();
    }
    ~Floor() { LootManager::instance().setDropWorld(nullptr); }

    // The items go with their world; the cells they took are free again.
    void clear() {
        std::vector<TilePoint> taken;
        if (world_) {
            for (std::int32_t i = 0; i < world_->groundItems().count(); ++i)
                taken.push_back(world_->groundItems()[i]->cell());
        }
        world_ = std::make_unique<World>(level_);
        for (TilePoint c : taken) level_.grid().clearCellOccupied(c.x, c.y);
        LootManager::instance().setDropWorld(world_.get());
    }

  private:
    Level level_;
    std::unique_ptr<World> world_;
};

void reportMedian(benchmark::State& state, std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
}

template <class Call>
double timed(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_CreateItemOfBase(benchmark::State& state) {
    SpellsOnly spells;
    ItemServices::install(&spells);
    LootManager& loot = LootManager::instance();
    crt::srand(7);
    std::vector<double> times;
    for (auto _ : state) {
        const int base = itemdb::pickBaseForLevel(0x7FFF, 1, kItemLevel, loot.difficulty);
        ItemPtr item;
        times.push_back(
            timed([&] { item = loot.createItemOfBase(base, kItemLevel, kOrdinary, 0); }));
        benchmark::DoNotOptimize(item.get());
        // Each unique may be made once a stay; the next call is a fresh one.
        loot.droppedUniques.clear();
        loot.droppedSetItems.clear();
    }
    reportMedian(state, times);
    ItemServices::install(nullptr);
}

// rolls 0: an ordinary monster's single roll; otherwise a unique monster's drop of that many.
void runDrops(benchmark::State& state, int rolls) {
    SpellsOnly spells;
    ItemServices::install(&spells);
    LootManager& loot = LootManager::instance();
    crt::srand(7);
    Floor floor;
    std::vector<double> times;
    std::int64_t placed = 0;
    int drops = 0;
    for (auto _ : state) {
        if (++drops > kDropsPerFloor) {
            state.PauseTiming();
            floor.clear();
            loot.droppedUniques.clear();
            loot.droppedSetItems.clear();
            drops = 1;
            state.ResumeTiming();
        }
        times.push_back(timed([&] {
            placed += rolls == 0
                          ? loot.dropMonsterLoot(kDropCell, kItemLevel, kItemLevel, 1)
                          : loot.dropUniqueMonsterLoot(kDropCell, kItemLevel, kItemLevel, rolls);
        }));
    }
    reportMedian(state, times);
    state.counters["items_per_drop"] =
        times.empty() ? 0 : static_cast<double>(placed) / static_cast<double>(times.size());
    ItemServices::install(nullptr);
}

void BM_OrdinaryMonsterDrop(benchmark::State& state) {
    runDrops(state, 0);
}
void BM_UniqueMonsterDrop(benchmark::State& state) {
    runDrops(state, 3);
}

BENCHMARK(BM_CreateItemOfBase)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_OrdinaryMonsterDrop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_UniqueMonsterDrop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
