// The hero as the sprite drawing and the automap read it.
#include "app/wiring/HeroOnScreen.h"

#include "app/wiring/PlayLevelScene.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "render/PlayLevelDrawing.h"
#include "render/base/Camera.h"
#include "world/Level.h"

// Turns the hero into the small values that the renderers draw from. heroDrawState copies the
// hero's fields at the moment of the call, and heroSpriteSources wraps that copy in a callback, so
// a drawing that calls it again gets the hero's new state. makeLevelInPlayDrawing joins a scene,
// the camera and those callbacks into the drawing of one level.
HeroDrawState heroDrawState(const Player& hero) {
    HeroDrawState state;
    state.look.chillTimer = hero.chillTimer;
    state.movementMode = hero.movementMode;
    state.direction = hero.direction;
    state.pixelX = hero.pixelX;
    state.pixelY = hero.pixelY;
    return state;
}

HeroSpriteSources heroSpriteSources(const Player& hero) {
    // The callback keeps this pointer, so the hero must outlive whatever holds the returned
    // sources.
    const Player* h = &hero;
    return HeroSpriteSources{
        [h] { return heroDrawState(*h); },
        [] { return static_cast<int>(PlayerController::instance().previewTile); }};
}

AutomapHero automapHero() {
    const Player& hero = Player::instance();
    return AutomapHero{hero.pixelX, hero.pixelY, hero.direction};
}

std::unique_ptr<LevelDrawing> makeLevelInPlayDrawing(Level& level, std::int32_t family) {
    auto scene = std::make_unique<PlayLevelScene>(level, Camera::instance(), level.hero());
    std::unique_ptr<PlayLevelDrawing> drawing =
        makePlayLevelDrawing(level, family, std::move(scene));
    // The level is bound to the game's hero while it has one.
    if (drawing && level.hero()) drawing->drawSprites(heroSpriteSources(Player::instance()));
    return drawing;
}
