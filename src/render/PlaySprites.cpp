/*
 * Connects the sprite drawing to the level in play through callbacks instead of copied state. The
 * constructor installs sources for the hero, debug cells, tile preview and item labels, registers
 * the drawing with the renderer, then loads two optional pictures. The callbacks hold plain
 * pointers to the scene, grid and level, which must stay valid while drawing goes on.
 */
#include "render/PlaySprites.h"

#include "common/Errors.h"
#include "gfx/Image.h"
#include "gfx/ImageLoader.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/WorldServices.h"

DebugCellInfo debugCellInfo(const TileGrid& grid, int x, int y) {
    DebugCellInfo info;
    const TileCell* cell = grid.cellAt(x, y);
    // A position without a cell yields the default facts.
    if (!cell) return info;
    info.occupied = cell->occupant != nullptr;
    info.pathState = cell->pathState;
    info.canPlace = grid.canPlaceAt(x, y);
    info.flags = cell->flags;
    return info;
}

PlaySprites::PlaySprites(LevelRenderer& renderer, LevelScene& scene, Level& level,
                         HeroSpriteSources hero)
    : drawing_(renderer, scene, canvas_) {
    LevelScene* s = &scene;
    drawing_.setHeroSource([s, look = std::move(hero.look)] {
        HeroDrawState state = look ? look() : HeroDrawState{};
        // Set after look() so that the scene's value replaces whatever the source reported.
        state.look.slowDown = s->worldSlowed();
        return state;
    });
    TileGrid* grid = &level.grid();
    drawing_.setDebugCellSource([grid](int x, int y) { return debugCellInfo(*grid, x, y); });
    drawing_.setPreviewSource(std::move(hero.previewTile), [grid](int tile, int quarter) {
        std::uint16_t pieces[4];
        if (!grid->tilePieces(tile, pieces)) return -1;
        // The mask keeps the index within the four pieces: quarter 5 reads piece 1.
        return static_cast<int>(pieces[quarter & 3]);
    });
    Level* l = &level;
    drawing_.setItemLabelsSource([l] {
        // Fetched at every call, as the level may have no world; labels then follow the default of
        // not showing all.
        World* world = l->world();
        return world && world->services().showAllItemLabels();
    });
    renderer.setSpriteDrawer(&drawing_);
    loadPictures();
}

namespace {

// A picture the drawing can go without: none when its file is missing or does not decode.
template <typename Make>
auto pictureOrNone(Make make) -> decltype(make()) {
    // Only these two error types mean a missing picture; others pass through to the caller.
    try {
        return make();
    } catch (const gfxerror::gfxError&) {
    } catch (const fileerror::fileError&) {
    }
    return nullptr;
}

}  // namespace

void PlaySprites::loadPictures() {
    square_ = pictureOrNone(
        [] { return ImageLoader::instance().createAcelImage(0, true, "data\\square.cel", 0, 0); });
    marker_ = pictureOrNone(
        [] { return ImageLoader::instance().createPngImage(true, "data\\exclaim.png"); });
    // The drawing gets bare pointers, null for a missing picture, while ownership stays in square_
    // and marker_.
    drawing_.setSquareImage(square_.get());
    drawing_.setMarkerImage(marker_.get());
}
