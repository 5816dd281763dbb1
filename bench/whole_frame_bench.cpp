// The whole frame the player sees on dungeon level 1, drawn as the game container draws it
// (GameScreen::drawGameFrame): the interface (the HUD with the inventory open) kept in its
// target and drawn again only where it changed, then the world pass (the level, its sprites
// through the game's sprite drawing, the floating texts) and the presents.
// Level 1 of a fixed seed is built and loaded by the game's own builders on the data kit; the
// hero stands among 30 monsters of the level's kinds in his view, a third of them attacking
// (their frames advancing as in play), with 25 items on the floor and a few texts floating.
// 800 x 600, run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 and LP_NUM_THREADS=1 (or 0);
// median_ms, p99_ms and worst_ms are the single frames' times, glFinish included;
// median_cpu_ms and p99_cpu_ms their thread time. With the
// first argument 0 the monsters and items are drawn as points, 1 as their baked frames; the
// second picks the passes (3 both, the whole frame); the third what stands on the level: 1 the
// crowd and the items, 0 the level as it was loaded, 2 nothing drawn on it at all (the bare
// pass of the same level and view: its tiles, walls, lights and sight, no sprites), the
// yardstick the whole frame is measured against; the interface over that bare level is the
// whole frame but for the sprites, and shows their share of it. level_change_ms is the screen
// manager's taking of the level, first_frame_N_ms the frames after it, the first of them the
// loading screen's last; death_frame_N_ms the first frames after the hero dies (of the first run).
#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FullKit.h"
#include "actors/ActorKinds.h"
#include "actors/Monster.h"
#include "actors/MonsterTables.h"
#include "app/LevelRules.h"
#include "app/wiring/GameLevelBuilders.h"
#include "app/wiring/GameLevelServices.h"
#include "app/wiring/HeroOnScreen.h"
#include "app/wiring/LevelInPlay.h"
#include "app/wiring/PlayLevelScene.h"
#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "common/Singletons.h"
#include "gfx/GameScreen.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "items/LootManager.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitItems.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "panels/GamePanels.h"
#include "render/FloatingTexts.h"
#include "render/PlayLevelDrawing.h"
#include "render/PlaySprites.h"
#include "render/RenderManager.h"
#include "render/SpriteCanvas.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/TempDir.h"
#include "ui/HudView.h"
#include "ui/Panel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/assets/ResourceManager.h"

namespace {

using fullkit::kHeight;
using fullkit::kWidth;
using fullkit::openFullKit;
using fullkit::openWindow;
constexpr std::uint32_t kSeed = 4;
constexpr int kMonstersInView = 30;
constexpr int kItemsOnFloor = 25;
constexpr int kFloatingTexts = 6;
// Frames a monster's animation frame lasts at 60 frames a second.
constexpr int kFramesPerAnimationStep = 4;
// The passes drawn (the second argument): both make the frame; each alone shows its share.
constexpr int kWorldPass = 1;
constexpr int kInterfacePass = 2;
// What stands on the level (the third argument).
constexpr int kAsLoaded = 0;
constexpr int kCrowded = 1;
constexpr int kBareLevel = 2;

// The level in play drawn without its sprites: the level renderer alone over the game's scene.
std::unique_ptr<LevelDrawing> makeBareLevelDrawing(Level& level, std::int32_t family) {
    return makePlayLevelDrawing(
        level, family, std::make_unique<PlayLevelScene>(level, Camera::instance(), level.hero()));
}

// The monster types the generator may plan on dungeon level 1.
std::vector<std::int32_t> levelOneTypes() {
    std::vector<std::int32_t> types;
    for (int row = 0; row < actors::kPlannedMonsterTypeCount; ++row) {
        const actors::MonsterType& t = actors::monsterType(row);
        if (t.minDungeonLevel <= 1 && t.maxDungeonLevel >= 1) types.push_back(row);
    }
    return types;
}

// Free floor cells within the view round the hero, nearest first.
std::vector<TilePoint> freeCellsAround(const TileGrid& grid, TilePoint hero, int reach) {
    std::vector<TilePoint> cells;
    for (int x = hero.x - reach; x <= hero.x + reach; ++x)
        for (int y = hero.y - reach; y <= hero.y + reach; ++y) {
            if (x < 1 || y < 1 || x >= grid.widthCells() - 1 || y >= grid.heightCells() - 1)
                continue;
            const TilePoint c{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
            if (c != hero && grid.isCellFree(x, y, kCellSolid | kCellOccupied)) cells.push_back(c);
        }
    auto distance = [hero](TilePoint c) {
        return (c.x - hero.x) * (c.x - hero.x) + (c.y - hero.y) * (c.y - hero.y);
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&](TilePoint a, TilePoint b) { return distance(a) < distance(b); });
    return cells;
}

// The level 1 of the seed in play with the hero in the middle of its largest open floor.
struct PlayedLevel {
    GameLevelBuilders builders;
    GameLevelServices services;
    std::unique_ptr<PlayLevel> played;
    std::vector<Monster*> crowd;
    Level* level = nullptr;
};

std::unique_ptr<PlayedLevel> loadLevelOne() {
    auto play = std::make_unique<PlayedLevel>();
    crt::srand(kSeed);
    play->played = play->builders.buildRandom(levelrules::builderFor(1).randomIndex, 1, 0).level;
    if (!play->played) return nullptr;
    play->played->beginLoading(1, Player::instance(), kSeed);
    for (int step = 0; step < 1000 && play->played->loadStep() < 100; ++step) {
    }
    play->level = &static_cast<LevelInPlay&>(*play->played).level();
    if (!play->level->isLoaded() || !play->level->world()) return nullptr;
    return play;
}

// The hero on the floor cell with the most free cells round it; when crowded, the crowd and
// the items round him, otherwise the level as it was loaded.
bool populate(PlayedLevel& play, bool crowded) {
    Level& level = *play.level;
    World& world = *level.world();
    const TileGrid& grid = level.grid();
    Player& hero = Player::instance();
    std::size_t best = 0;
    for (int x = 8; x < grid.widthCells() - 8; x += 2)
        for (int y = 8; y < grid.heightCells() - 8; y += 2) {
            const TilePoint c{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
            if (!grid.isCellFree(x, y, kCellSolid | kCellOccupied)) continue;
            const std::size_t n = freeCellsAround(grid, c, 5).size();
            if (n > best) {
                best = n;
                hero.cell = c;
            }
        }
    world.bindHero(hero.presence);
    world.registerHeroTarget();
    level.sight()->update(hero.cell);
    if (!crowded) {
        world.update(16);
        return true;
    }

    const std::vector<std::int32_t> types = levelOneTypes();
    std::vector<TilePoint> cells = freeCellsAround(grid, hero.cell, 6);
    if (types.empty() || cells.size() < kMonstersInView + kItemsOnFloor) return false;
    for (std::int32_t type : types) play.services.loadMonsterGraphics(type);
    const EntityFactory& factory = *play.services.entityFactory();
    crt::srand(kSeed);
    // Every other cell a monster, those between for the items.
    for (int i = 0; i < kMonstersInView; ++i) {
        const std::int32_t type = types[static_cast<std::size_t>(i) % types.size()];
        auto* monster = dynamic_cast<Monster*>(factory.createMonster(
            factory.monsterAiKind(type), type, cells[static_cast<std::size_t>(2 * i)], nullptr));
        if (!monster) return false;
        world.add(World::kBind, monster);
        play.crowd.push_back(monster);
    }
    world.mergePending();
    for (int i = 0; i < kItemsOnFloor; ++i) {
        ItemPtr item = LootManager::instance().randomItemOfLevel(1, 2, creation::kOnGround);
        if (!item) return false;
        LootManager::instance().dropItemNear(cells[static_cast<std::size_t>(2 * i + 1)],
                                             std::move(item), false, true);
    }
    // One update places them and lists what is in view; the crowd is then posed frame by frame.
    world.update(16);
    return true;
}

// The thread's own time: with LP_NUM_THREADS=0 the renderer rasterises on it, and on a shared
// machine the wall clock also counts other programs' turns.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// A third of the crowd attacking, the rest standing, each frame advancing as the animation
// would at 60 frames a second.
void poseCrowd(PlayedLevel& play, int frameNumber) {
    for (std::size_t i = 0; i < play.crowd.size(); ++i) {
        Monster& m = *play.crowd[i];
        m.mode = i % 3 == 0 ? Monster::kAttackMode : Monster::kStandMode;
        const int frames = m.graphics ? m.graphics->framesPerDirection(m.mode) : 1;
        m.frame =
            (frameNumber / kFramesPerAnimationStep + static_cast<int>(i)) % std::max(1, frames);
    }
}

void BM_WholeFrameOnLevelOne(benchmark::State& state) {
    if (!openWindow()) {
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        return;
    }
    if (!openFullKit()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    CalculationModule::buildTables();
    ScreenOffsets::setUp(kWidth, kHeight, kWidth, kHeight);
    ResourceManager::destroyInstance();
    auto screen = std::make_unique<GameScreen>(kWidth, kHeight, false);
    // As the game's screen: each world pass presented once, right after it.
    screen->drawWorldInWindow(true);
    std::unique_ptr<PlayedLevel> play = loadLevelOne();
    const int onLevel = static_cast<int>(state.range(2));
    const bool crowded = onLevel == kCrowded;
    if (!play || !populate(*play, crowded)) {
        state.SkipWithError("level 1, its crowd or its items could not be made");
        return;
    }
    auto manager = std::make_unique<RenderManager>(onLevel == kBareLevel ? makeBareLevelDrawing
                                                                         : makeLevelInPlayDrawing);
    manager->setScreen(screen.get());
    manager->setInterfaceFactory([] { return std::make_unique<HudView>(); });
    // The game's panels as a new game makes them (the HUD among them), the inventory open.
    PanelManager& panels = PanelManager::instance();
    panels.setPanelMaker(makeGamePanel);
    panels.rebuildHeroPanels();
    panels.togglePanel(kInventoryPanel);
    Player& hero = Player::instance();
    Camera::instance().centreOn(TileGrid::centreX(hero.cell), TileGrid::centreY(hero.cell), kWidth,
                                kHeight);
    const auto changing = std::chrono::steady_clock::now();
    if (!manager->changeLevel(*play->level)) {
        state.SkipWithError("the level has no renderer");
        return;
    }
    manager->fitToScreen();
    const double changeMs = msSince(changing);
    auto* drawing = static_cast<PlayLevelDrawing*>(manager->levelDrawing());
    if (drawing && drawing->sprites()) drawing->sprites()->canvas().bakeFrames(state.range(0) != 0);

    RenderContext* context = screen->context();
    const int parts = static_cast<int>(state.range(1));
    int frameNumber = 0;
    auto frame = [&] {
        poseCrowd(*play, frameNumber++);
        // Texts rise and go: a few always in flight.
        if (frameNumber % 20 == 0 && FloatingTextList::instance().size() < kFloatingTexts)
            FloatingTextList::instance().add("123", 2, 0, TileGrid::centreX(hero.cell),
                                             TileGrid::centreY(hero.cell) - 40);
        FloatingTextList::instance().update();
        std::function<void()> world;
        if (parts & kWorldPass) world = [&] { manager->drawWorld(context); };
        std::function<void()> interface;
        if (parts & kInterfacePass) interface = [&] { manager->render(context); };
        screen->drawGameFrame(world, interface);
        manager->endFrame();
        glFinish();
    };
    // The first frames after the level change, as the player sees them after the loading
    // screen: the renderer's state variants and the HUD's pictures are made by then.
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        state.counters["first_frame_" + std::to_string(i) + "_ms"] = msSince(start);
    }
    state.counters["level_change_ms"] = changeMs;
    for (int i = 0; i < 5; ++i) frame();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    const std::uint64_t bakesBefore = context->frameSheets().bakes();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        frame();
        times.push_back(msSince(start));
        cpuTimes.push_back(threadCpuMs() - cpuStart);
    }
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("OpenGL error during the frame");
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
        state.counters["worst_ms"] = times.back();
        std::sort(cpuTimes.begin(), cpuTimes.end());
        state.counters["median_cpu_ms"] = cpuTimes[cpuTimes.size() / 2];
        state.counters["p99_cpu_ms"] = cpuTimes[cpuTimes.size() * 99 / 100];
    }
    // Point frames baked during the measured frames, a frame: new frames, or new colours.
    state.counters["bakes_per_frame"] =
        times.empty() ? 0.0
                      : static_cast<double>(context->frameSheets().bakes() - bakesBefore) /
                            static_cast<double>(times.size());
    // The hero dies: the world is drawn in red alone from the next frame on. The benchmark's
    // later runs find the renderer's state for it made: the first run's frames are reported.
    static std::vector<double> deathFrames;
    if (deathFrames.empty()) {
        const std::int32_t aliveMode = hero.animationMode;
        hero.animationMode = Player::kDeadState;
        for (int i = 0; i < 2; ++i) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            deathFrames.push_back(msSince(start));
        }
        hero.animationMode = aliveMode;
    }
    for (std::size_t i = 0; i < deathFrames.size(); ++i)
        state.counters["death_frame_" + std::to_string(i) + "_ms"] = deathFrames[i];
    state.counters["monsters_in_view"] = play->level->world()->monsters().visible().count();
    state.counters["items_in_view"] = play->level->world()->groundItems().visible().count();
    manager.reset();
    // The panels hold pictures of this run's resources: the next run makes its own.
    singletons::Holder<PanelManager>::install(nullptr);
    play->level->world()->unbindHero();
    play.reset();
    ResourceManager::destroyInstance();
    screen.reset();
    ScreenOffsets::release();
}
BENCHMARK(BM_WholeFrameOnLevelOne)
    ->Args({0, kWorldPass | kInterfacePass, kCrowded})
    ->Args({1, kWorldPass | kInterfacePass, kCrowded})
    ->Args({1, kWorldPass, kCrowded})
    ->Args({1, kInterfacePass, kCrowded})
    ->Args({1, kWorldPass, kAsLoaded})
    ->Args({1, kWorldPass, kBareLevel})
    ->Args({1, kWorldPass | kInterfacePass, kBareLevel})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace
