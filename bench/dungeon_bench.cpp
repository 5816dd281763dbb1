// Random level generation, the monster plan included: the time of each of 100 seeds, reported
// as median and worst for levels 1-4 at normal and doom difficulty.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "actors/MonsterNameRegistry.h"
#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"

namespace {

void BM_RandomLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int difficulty = static_cast<int>(state.range(1));
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            actors::MonsterNameRegistry::instance().reset();
            crt::srand(seed);
            auto start = std::chrono::steady_clock::now();
            auto map = DungeonGenerator::buildRandomLevel(level, difficulty);
            auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(map.get());
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = (times[49] + times[50]) / 2;
    state.counters["worst_ms"] = times.back();
}

BENCHMARK(BM_RandomLevel)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
