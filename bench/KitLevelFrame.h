// The kit's level frames the drawing benchmarks share: an 800 x 600 OpenGL window, the data
// kit written once and opened as the archive set, a level in play with its renderer and the
// hero on its middle floor cell, and the measurement of its frames.
#pragma once
#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "WindowHash.h"
#include "app/wiring/PlayLevelScene.h"
#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GameScreen.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "hero/Player.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitHeroes.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "mkdata/KitSprites.h"
#include "render/KitLevelPlay.h"
#include "render/PlaySprites.h"
#include "render/TypeRenderers.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/TempDir.h"
#include "world/LightMap.h"
#include "world/VisionMap.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/PlayerGraphicsTable.h"
#include "world/assets/ResourceManager.h"

namespace benchkit {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

inline bool openWindow() {
    static bool open = false;
    if (open) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(kWidth, kHeight, 32, SDL_OPENGL)) return false;
    if (glewInit() != GLEW_OK) return false;
    open = true;
    return true;
}

// The kit's palettes, level files, hero figures, missile graphics and monster graphics, written
// once and opened as the archive set.
inline bool openKit() {
    static testsupport::TempDir dir(false);
    static const bool written = [] {
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addLevelPalettes(kit);
        datakit::addLevelTiles(kit);
        datakit::addLevelLayouts(kit);
        datakit::addHeroFigures(kit);
        datakit::addMissileGraphics(kit);
        // The monsters' frame draws the kit's monsters in their plain colours.
        datakit::addColourMixes(kit);
        datakit::addMonsterGraphics(kit);
        // The sprite drawing loads the debug view's cell diamond with the level.
        kit.add(datakit::KitArchive::Base, "data\\square.cel",
                datakit::plainCel("data\\square.cel", 1, 64, 32));
        return kit.write(dir.path());
    }();
    if (!written) return false;
    ArchiveSet::instance().closeAll();
    return ArchiveSet::instance().openAll(
        {dir.path() + "/Data/game_data/data.mpq", dir.path() + "/zarvdat.mpq"});
}

struct LevelFrame {
    std::unique_ptr<LevelMap> map;
    std::unique_ptr<Level> level;
    LightSource light;
    Camera camera;
    std::unique_ptr<PlayLevelScene> scene;
    std::unique_ptr<LevelRenderer> renderer;
    std::unique_ptr<ImageSheet> heroSheet;
    std::unique_ptr<PlaySprites> sprites;
};

// The window and the kit opened, the screen offsets set for the window and the world target's
// screen; null, with the benchmark skipped, when either could not be opened.
inline GameScreen* openFrameScreen(benchmark::State& state) {
    if (!openWindow()) {
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        return nullptr;
    }
    if (!openKit()) {
        state.SkipWithError("the data kit could not be written");
        return nullptr;
    }
    ScreenOffsets::setUp(kWidth, kHeight, kWidth, kHeight);
    static auto screen = [] {
        auto made = std::make_unique<GameScreen>(kWidth, kHeight, false, ScreenContext::None);
        // As the game draws its frames: each world pass presented once, right after it.
        made->drawWorldInWindow(true);
        return made;
    }();
    return screen.get();
}

// The walking warrior with sword and buckler, facing right, mid-stride, on the hero's cell: the
// sprite drawing reads its draw state through the hero source as in play.
inline bool addWalkingHero(LevelFrame& frame) {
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

// The level of a map in play with the hero on its middle floor cell.
inline std::unique_ptr<LevelFrame> makeFrame(std::unique_ptr<LevelMap> map, int number) {
    auto frame = std::make_unique<LevelFrame>();
    frame->map = std::move(map);
    if (!frame->map) return nullptr;
    frame->level = rendertest::levelFromMap(*frame->map, number);
    if (!frame->level) return nullptr;
    frame->level->createLightAndSight();
    const int type = static_cast<int>(frame->map->dungeonType());
    const int variant = frame->map->paletteVariant();
    ResourceManager& manager = ResourceManager::instance();
    manager.loadTilesetTexture(type, variant);
    Player& hero = Player::instance();
    hero.cell = rendertest::middleFloorCell(frame->level->grid(), 0);
    frame->level->sight()->update(hero.cell);
    // A dungeon is dark but for the hero's light: the corner colours of the cells in its
    // reach differ, as in play.
    if (number != 0) {
        CalculationModule::buildTables();
        frame->light.initAt({1.0f, 0.9f, 0.7f}, 10, TileGrid::centreX(hero.cell),
                            TileGrid::centreY(hero.cell), hero.cell.x, hero.cell.y, 0);
        frame->level->lights()->addFixedLight(frame->light);
    }
    frame->camera.centreOn(TileGrid::centreX(hero.cell), TileGrid::centreY(hero.cell), kWidth,
                           kHeight);
    frame->scene = std::make_unique<PlayLevelScene>(*frame->level, frame->camera, &hero.presence);
    frame->renderer =
        makeLevelRenderer(*frame->scene, *manager.getTilesetTexture(type, variant), glTileDrawer());
    if (!frame->renderer) return nullptr;
    frame->renderer->fitToScreen(kWidth, kHeight);
    return frame;
}

inline void drawFrame(GameScreen& screen, LevelFrame& frame, bool level) {
    screen.beginWorld();
    resetColor();
    if (level) frame.renderer->drawWorld();
    screen.endWorld();
    screen.presentWorld();
}

// The measured frame alone, for a profiler to collect (callgrind --toggle-collect=*measuredFrame*):
// with one renderer thread the frame is rasterised in glFinish.
__attribute__((noinline)) inline void measuredFrame(GameScreen& screen, LevelFrame& frame,
                                                    bool level) {
    drawFrame(screen, frame, level);
    glFinish();
}

// The median and the worst of the single frames' times.
inline void recordTimes(benchmark::State& state, std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

// The benchmark's frames, each timed alone, and the window's pixels after the last. The renderer
// compiles its shader variants over the first frames (one is not enough): outside the measurement.
inline void measureFrames(benchmark::State& state, GameScreen& screen, LevelFrame& frame,
                          bool level) {
    for (int i = 0; i < 3; ++i) measuredFrame(screen, frame, level);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        measuredFrame(screen, frame, level);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("OpenGL error during the frame");
    recordTimes(state, times);
    state.counters["pixels_hash"] = benchsupport::windowPixelsHash(kWidth, kHeight);
}

}  // namespace benchkit
