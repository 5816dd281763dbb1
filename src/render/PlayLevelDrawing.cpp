/*
 * Ties a level's scene, renderer and optional sprites together and passes the drawing calls on to
 * the renderer. makePlayLevelDrawing checks the family and the tile sheets before building
 * anything. The calls skip their work when there is no renderer, and drawSprites has to run before
 * sprites take part in drawWorld.
 */
#include "render/PlayLevelDrawing.h"

#include <utility>

#include "common/Log.h"
#include "render/TileDrawer.h"
#include "render/TypeRenderers.h"
#include "render/base/TileSheets.h"
#include "world/Level.h"
#include "world/assets/ResourceManager.h"

// The renderer refers to the scene, so scene_ must stay declared before renderer_: it is then
// built first and destroyed after it.
PlayLevelDrawing::PlayLevelDrawing(Level& level, std::unique_ptr<LevelScene> scene,
                                   const TileSheets& sheets, TileDrawer& drawer)
    : level_(level),
      scene_(std::move(scene)),
      renderer_(makeLevelRenderer(*scene_, sheets, drawer)) {}

PlayLevelDrawing::~PlayLevelDrawing() = default;

void PlayLevelDrawing::drawSprites(HeroSpriteSources hero) {
    if (!renderer_) return;
    // The constructor registers the new sprites with the renderer, so no further hookup is needed.
    sprites_ = std::make_unique<PlaySprites>(*renderer_, *scene_, level_, std::move(hero));
}

void PlayLevelDrawing::drawWorld(RenderContext* context) {
    if (!renderer_) return;
    // Must precede the renderer's pass, during which the sprites draw through this context.
    if (sprites_) sprites_->setContext(context);
    renderer_->drawWorld();
}

void PlayLevelDrawing::rehearseLooks() {
    if (renderer_) renderer_->rehearseMasks();
}

void PlayLevelDrawing::fitToScreen(std::int32_t canvasWidth, std::int32_t canvasHeight) {
    if (renderer_) renderer_->fitToScreen(canvasWidth, canvasHeight);
}

void PlayLevelDrawing::advance(std::int32_t milliseconds) {
    if (renderer_) renderer_->advanceAnimation(milliseconds);
}

std::unique_ptr<PlayLevelDrawing> makePlayLevelDrawing(Level& level, std::int32_t family,
                                                       std::unique_ptr<LevelScene> scene) {
    if (family < 0) return nullptr;
    const TileSheets* sheets = ResourceManager::instance().getTilesetTexture(
        static_cast<int>(level.dungeonType), level.paletteVariant);
    if (!sheets) {
        Log::writeLine("RENDER: the tiles of level " + std::to_string(level.number) +
                       " are not loaded; the world is not drawn.");
        return nullptr;
    }
    // The scene is handed over only here; on the null returns above it is destroyed with the
    // parameter.
    return std::make_unique<PlayLevelDrawing>(level, std::move(scene), *sheets, glTileDrawer());
}
