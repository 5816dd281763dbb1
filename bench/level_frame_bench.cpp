// One frame of a level at 800 x 600: the kit's town with the camera in its middle (alone, and with
// the hero walking in the middle of the view), and a random cathedral level, each drawn by the
// renderer of its type into the world target and presented.
// Run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 and LP_NUM_THREADS=0; median_ms and worst_ms
// are the single frames' times.
#include <benchmark/benchmark.h>

#include <memory>

#include "KitLevelFrame.h"
#include "hero/Player.h"
#include "world/assets/ResourceManager.h"

namespace {

using namespace benchkit;

// Without the level the frame is the world target's pass and present alone: the part of the
// frame the level renderer does not add.
void runFrames(benchmark::State& state, bool town, bool level, bool withHero = false) {
    GameScreen* screen = openFrameScreen(state);
    if (!screen) return;
    std::unique_ptr<LevelFrame> frame = town
                                            ? makeFrame(rendertest::kitTownMap(), 0)
                                            : makeFrame(rendertest::randomCathedralMap(1234, 2), 2);
    if (!frame) {
        state.SkipWithError("the level could not be made");
        return;
    }
    if (withHero && !addWalkingHero(*frame)) {
        state.SkipWithError("the hero's figure could not be loaded");
        return;
    }
    measureFrames(state, *screen, *frame, level);
    state.counters["tiles"] = frame->renderer->tilesDrawn();
    state.counters["walls"] = frame->renderer->spritesDrawn();
    frame.reset();
    Player::instance().presence.sheet = nullptr;
    ResourceManager::destroyInstance();
}

void BM_TownFrame(benchmark::State& state) {
    runFrames(state, true, true);
}
void BM_TownFrameWithHero(benchmark::State& state) {
    runFrames(state, true, true, true);
}
void BM_CathedralFrame(benchmark::State& state) {
    runFrames(state, false, true);
}
void BM_PassAndPresentOnly(benchmark::State& state) {
    runFrames(state, true, false);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_TownFrameWithHero)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_CathedralFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PassAndPresentOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
