// Memory over ten level changes, as the game manager makes them: the town and cathedral levels 1
// to 4 down and back up, each built by the game's builders, loaded step by step on the data kit,
// handed to the screen manager and drawn for a second of frames (world and HUD), then unloaded.
// Reports the resident set after each change (rss_N_mib), its peak (peak_mib, the kernel's
// high-water mark) and the growth from the second change to the last (growth_mib): the levels'
// caches fill at the first visits and are bounded, so later changes should not add to it.
// Run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FullKit.h"
#include "app/LevelRules.h"
#include "app/wiring/GameLevelBuilders.h"
#include "app/wiring/HeroOnScreen.h"
#include "app/wiring/LevelInPlay.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GameScreen.h"
#include "hero/Player.h"
#include "render/RenderManager.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "ui/HudView.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/ResourceManager.h"

namespace {

using fullkit::kHeight;
using fullkit::kWidth;

constexpr int kChanges = 10;
constexpr int kLevels[kChanges] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1};
constexpr int kFramesPerVisit = 60;

std::unique_ptr<PlayLevel> build(GameLevelBuilders& builders, int number) {
    const levelrules::Builder choice = levelrules::builderFor(number);
    if (choice.kind == levelrules::Builder::Random)
        return builders.buildRandom(choice.randomIndex, number, 0).level;
    return builders.buildFixed(number, 0).level;
}

void BM_TenLevelChanges(benchmark::State& state) {
    if (!fullkit::openWindow()) {
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        return;
    }
    if (!fullkit::openFullKit()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    CalculationModule::buildTables();
    ScreenOffsets::setUp(kWidth, kHeight, kWidth, kHeight);
    ResourceManager::destroyInstance();
    auto screen = std::make_unique<GameScreen>(kWidth, kHeight, false);
    screen->drawWorldInWindow(true);
    auto manager = std::make_unique<RenderManager>(makeLevelInPlayDrawing);
    manager->setScreen(screen.get());
    manager->setInterfaceFactory([] { return std::make_unique<HudView>(); });
    GameLevelBuilders builders;
    Player& hero = Player::instance();
    double afterSecond = 0, last = 0;
    for (auto _ : state) {
        std::unique_ptr<PlayLevel> played;
        for (int change = 0; change < kChanges; ++change) {
            const int number = kLevels[change];
            manager->startTransition(number != 0, number, 0);
            manager->clearLevel();
            if (played) played->unload();
            played.reset();
            const std::uint32_t seed = 100u + static_cast<std::uint32_t>(number);
            crt::srand(seed);
            played = build(builders, number);
            if (!played) {
                state.SkipWithError(("level " + std::to_string(number) + " was not built").c_str());
                return;
            }
            played->beginLoading(number, hero, seed);
            for (int step = 0; step < 1000 && played->loadStep() < 100; ++step) {
            }
            Level* level = played->playedLevel();
            if (!level || !manager->changeLevel(*level)) {
                state.SkipWithError("the level was not loaded");
                return;
            }
            manager->fitToScreen();
            Camera::instance().centreOn(TileGrid::centreX(hero.cell), TileGrid::centreY(hero.cell),
                                        kWidth, kHeight);
            for (int f = 0; f < kFramesPerVisit; ++f) {
                played->update(hero.cell);
                manager->advanceWorld(16);
                screen->beginWorld();
                resetColor();
                manager->drawWorld(screen->context());
                screen->endWorld();
                screen->presentWorld();
                screen->beginInterface();
                manager->render(screen->context());
                screen->endInterface();
                screen->presentInterface();
                SDL_GL_SwapBuffers();
            }
            glFinish();
            last = fullkit::statusMiB("VmRSS:");
            if (change == 1) afterSecond = last;
            state.counters["rss_" + std::to_string(change) + "_mib"] = last;
        }
        manager->clearLevel();
        if (played) played->unload();
    }
    state.counters["peak_mib"] = fullkit::statusMiB("VmHWM:");
    state.counters["growth_mib"] = last - afterSecond;
    manager.reset();
    ResourceManager::destroyInstance();
    screen.reset();
    ScreenOffsets::release();
}
BENCHMARK(BM_TenLevelChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
