#include "render/PlaySprites.h"

#include "app/base/Errors.h"
#include "gfx/Image.h"
#include "gfx/ImageLoader.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/WorldServices.h"

HeroDrawState heroDrawState(const Player& hero, bool worldSlowed) {
    HeroDrawState state;
    state.look.chillTimer = hero.chillTimer;
    state.look.slowDown = worldSlowed;
    state.movementMode = hero.movementMode;
    state.direction = hero.direction;
    state.pixelX = hero.pixelX;
    state.pixelY = hero.pixelY;
    return state;
}

DebugCellInfo debugCellInfo(const TileGrid& grid, int x, int y) {
    DebugCellInfo info;
    const TileCell* cell = grid.cellAt(x, y);
    if (!cell) return info;
    info.occupied = cell->occupant != nullptr;
    info.pathState = cell->pathState;
    info.canPlace = grid.canPlaceAt(x, y);
    info.flags = cell->flags;
    return info;
}

PlaySprites::PlaySprites(LevelRenderer& renderer, LevelScene& scene, Level& level, Player& hero)
    : drawing_(renderer, scene, canvas_) {
    LevelScene* s = &scene;
    Player* h = &hero;
    drawing_.setHeroSource([s, h] { return heroDrawState(*h, s->worldSlowed()); });
    TileGrid* grid = &level.grid();
    drawing_.setDebugCellSource([grid](int x, int y) { return debugCellInfo(*grid, x, y); });
    drawing_.setPreviewSource(
        [] { return static_cast<int>(PlayerController::instance().previewTile); },
        [grid](int tile, int quarter) {
            std::uint16_t pieces[4];
            if (!grid->tilePieces(tile, pieces)) return -1;
            return static_cast<int>(pieces[quarter & 3]);
        });
    Level* l = &level;
    drawing_.setItemLabelsSource([l] {
        World* world = l->world();
        return world && world->services().showAllItemLabels();
    });
    renderer.setSpriteDrawer(&drawing_);
    loadPictures();
}

void PlaySprites::loadPictures() {
    try {
        square_ = ImageLoader::instance().createAcelImage(0, true, "data\\square.cel", 0, 0);
    } catch (const gfxerror::gfxError&) {
        square_.reset();
    }
    try {
        marker_ = ImageLoader::instance().createPngImage(true, "data\\exclaim.png");
    } catch (const gfxerror::gfxError&) {
        marker_.reset();
    }
    drawing_.setSquareImage(square_.get());
    drawing_.setMarkerImage(marker_.get());
}
