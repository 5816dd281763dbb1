// One frame of a level at 800 x 600: the kit's town with the camera in its middle (alone, and with
// the hero walking in the middle of the view), and a random cathedral level, each drawn by the
// renderer of its type into the world target and presented.
// Run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 and LP_NUM_THREADS=0; median_ms and worst_ms
// are the single frames' times.
#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "KitLevelFrame.h"
#include "WindowHash.h"
#include "gfx/ImageLoader.h"
#include "hero/Player.h"
#include "mkdata/KitSprites.h"
#include "render/base/ScreenOffsets.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/PlayerGraphicsTable.h"
#include "world/assets/ResourceManager.h"

namespace {

using namespace benchkit;

// The walking warrior with sword and buckler, facing right, mid-stride, on the hero's cell: the
// sprite drawing reads its draw state through the hero source as in play.
bool addWalkingHero(LevelFrame& frame) {
    constexpr int kDirection = 6;
    constexpr int kFrame = 3;
    Player& hero = Player::instance();
    hero.pixelX = TileGrid::centreX(hero.cell);
    hero.pixelY = TileGrid::centreY(hero.cell);
    frame.heroSheet =
        loaderGraphicsSource().cl2Sheet(playergfx::filePath({0, 0, 2}, playergfx::TownWalk), false);
    if (!frame.heroSheet) return false;
    hero.presence.sheet = frame.heroSheet.get();
    hero.presence.frame = kDirection * datakit::kHeroWalkFrames + kFrame;
    hero.presence.moving = true;
    HeroDrawState state;
    state.direction = kDirection;
    state.pixelX = hero.pixelX;
    state.pixelY = hero.pixelY;
    frame.sprites = std::make_unique<PlaySprites>(
        *frame.renderer, *frame.scene, *frame.level,
        HeroSpriteSources{[state] { return state; }, [] { return 0; }});
    return true;
}

// The measured frame alone, for a profiler to collect (callgrind --toggle-collect=*measuredFrame*):
// with one renderer thread the frame is rasterised in glFinish.
__attribute__((noinline)) void measuredFrame(GameScreen& screen, LevelFrame& frame, bool level) {
    drawFrame(screen, frame, level);
    glFinish();
}

// Without the level the frame is the world target's pass and present alone: the part of the
// frame the level renderer does not add.
void runFrames(benchmark::State& state, bool town, bool level, bool withHero = false) {
    if (!openWindow()) {
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        return;
    }
    if (!openKit()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    ScreenOffsets::setUp(kWidth, kHeight, kWidth, kHeight);
    static auto screen = std::make_unique<GameScreen>(kWidth, kHeight, false, ScreenContext::None);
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
    // The renderer compiles its shader variants over the first frames (one is not enough):
    // outside the measurement.
    for (int i = 0; i < 3; ++i) {
        drawFrame(*screen, *frame, level);
        glFinish();
    }
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        measuredFrame(*screen, *frame, level);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("OpenGL error during the frame");
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["worst_ms"] = times.back();
    }
    state.counters["tiles"] = frame->renderer->tilesDrawn();
    state.counters["walls"] = frame->renderer->spritesDrawn();
    state.counters["pixels_hash"] = benchsupport::windowPixelsHash(kWidth, kHeight);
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
