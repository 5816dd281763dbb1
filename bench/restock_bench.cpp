// A whole restock of the town's merchants from empty stores (boy, blacksmith, witch, healer,
// trader and the gamble page): the time of each of 100 seeds, reported as median and worst for
// heroes of levels 1, 30 and 60 at normal and doom difficulty.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/Random.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "items/LootManager.h"

namespace {

void BM_WholeRestock(benchmark::State& state) {
    Player::instance().stats.base[CharacterStats::Level].value = static_cast<int>(state.range(0));
    LootManager::instance().difficulty = static_cast<int>(state.range(1));
    ShopManager& shops = ShopManager::instance();
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            shops.clearAllStock();
            crt::srand(seed);
            auto start = std::chrono::steady_clock::now();
            shops.restockBoy();
            shops.restockBlacksmith();
            shops.restockWitch();
            shops.restockHealer();
            shops.restockTrader();
            shops.rollTraderOffer();
            auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(shops.blacksmithPage(0));
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    shops.clearAllStock();
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = (times[49] + times[50]) / 2;
    state.counters["worst_ms"] = times.back();
}

BENCHMARK(BM_WholeRestock)
    ->ArgsProduct({{1, 30, 60}, {0, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
