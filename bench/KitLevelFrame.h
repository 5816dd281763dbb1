// The kit's level frames the drawing benchmarks share: an 800 x 600 OpenGL window, the data
// kit written once and opened as the archive set, and a level in play with its renderer and the
// hero on its middle floor cell.
#pragma once
#include <GL/glew.h>
#include <SDL.h>

#include <memory>
#include <utility>

#include "app/PlayLevelScene.h"
#include "app/base/ArchiveSet.h"
#include "app/base/CalculationModule.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GameScreen.h"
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
#include "support/TempDir.h"
#include "world/LightMap.h"
#include "world/VisionMap.h"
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

// The kit's palettes, level files and hero figures, written once and opened as the archive set.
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

}  // namespace benchkit
