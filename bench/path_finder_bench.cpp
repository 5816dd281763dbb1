// The path finder on a 112 x 112 cell grid: the worst case (a winding maze that keeps the
// search going until the closed list is full) and a typical hero path across dungeon rooms.
// Heap allocations made inside the searches are counted once the finder is warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "world/PathFinder.h"
#include "world/TileGrid.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The counting allocator pairs malloc with free; the compiler cannot see that the two
// replacements belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kCells = 112;

std::unique_ptr<TileGrid> emptyGrid() {
    return std::make_unique<TileGrid>(nullptr, nullptr, nullptr, kCells / 2, kCells / 2);
}

void wall(TileGrid& grid, int x, int y) {
    grid.setCell(x, y, 0, 0, kCellSolid, true);
}

// Walls on every other row, each open at alternate ends: one corridor snaking through
// every row, so the search opens row after row.
std::unique_ptr<TileGrid> serpentine() {
    auto grid = emptyGrid();
    for (int y = 1; y < kCells; y += 2) {
        const int gap = (y / 2) % 2 == 0 ? kCells - 1 : 0;
        for (int x = 0; x < kCells; ++x) {
            if (x != gap) wall(*grid, x, y);
        }
    }
    return grid;
}

// Rooms of 14 cells with two-cell doors, as the generated levels have them.
std::unique_ptr<TileGrid> rooms() {
    auto grid = emptyGrid();
    for (int i = 0; i < kCells; i += 14) {
        for (int j = 0; j < kCells; ++j) {
            if (j % 14 == 6 || j % 14 == 7) continue;
            wall(*grid, i, j);
            wall(*grid, j, i);
        }
    }
    return grid;
}

void runSearches(benchmark::State& state, TileGrid& grid, TilePoint from, TilePoint to, int range) {
    PathFinder finder(grid);
    WalkPath path;
    finder.findPath(from, to, path, range, 0x01);  // warm up: the lists grow once
    const long before = allocations.load();
    bool found = false;
    for (auto _ : state) {
        found = finder.findPath(from, to, path, range, 0x01);
        benchmark::DoNotOptimize(found);
    }
    const long after = allocations.load();
    state.counters["allocs/search"] =
        static_cast<double>(after - before) / static_cast<double>(state.iterations());
    state.counters["closed"] = finder.closedCount();
    state.counters["steps"] = static_cast<double>(path.size());
}

void BM_PathWorstCaseMaze(benchmark::State& state) {
    auto grid = serpentine();
    runSearches(state, *grid, {0, 0}, {kCells - 1, kCells - 1}, 200);
}
BENCHMARK(BM_PathWorstCaseMaze)->Unit(benchmark::kMicrosecond);

void BM_PathTypicalDungeon(benchmark::State& state) {
    auto grid = rooms();
    runSearches(state, *grid, {30, 30}, {45, 40}, 20);
}
BENCHMARK(BM_PathTypicalDungeon)->Unit(benchmark::kMicrosecond);

}  // namespace
