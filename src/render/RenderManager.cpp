#include "render/RenderManager.h"

#include <GL/glew.h>

#include "audio/MovieManager.h"
#include "common/EntityId.h"
#include "common/Log.h"
#include "common/Singletons.h"
#include "gfx/GameScreen.h"
#include "gfx/NamedColors.h"
#include "render/Automap.h"
#include "render/FloatingTexts.h"
#include "render/LoadingPictures.h"
#include "render/LoadingScreen.h"
#include "render/MapLabels.h"
#include "render/MovieView.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "world/Level.h"

namespace {

constexpr float kNearestScale = 2.0f;
constexpr float kFarthestScale = 8.0f;

}  // namespace

RenderManager& RenderManager::instance() {
    return singletons::Holder<RenderManager>::instance();
}

RenderManager* RenderManager::existing() {
    return singletons::Holder<RenderManager>::existing();
}

RenderManager::RenderManager(LevelDrawingFactory factory)
    : factory_(std::move(factory)),
      entityUnderCursor_(&EntityId::instance()),
      floatingTexts_(&FloatingTextList::instance()),
      loading_(std::make_unique<LoadingScreen>()),
      movieView_(std::make_unique<MovieView>()),
      canvasWidth_(ScreenOffsets::canvasWidth),
      canvasHeight_(ScreenOffsets::canvasHeight) {
    Camera::instance();
}

RenderManager::~RenderManager() = default;

void RenderManager::bindMovieView(const MovieManager* player, const GameScreen* screen) {
    player_ = player;
    if (player && screen) movieView_->bind(*player, *screen);
}

bool RenderManager::moviePlaying() const {
    return player_ && player_->state() == MovieManager::Playing;
}

void RenderManager::render(RenderContext* context) {
    if (moviePlaying()) {
        movieView_->draw();
        return;
    }
    switch (mode_) {
        case kStart:
        case kTransition:
            loading_->draw(context);
            break;
        case kPlaying:
            if (loadingHeld_) {
                // The frame that rehearsed the level still shows the loading screen. The
                // interface may be drawn more than once a frame: the frame's end ends it.
                loading_->draw(context);
                break;
            }
            if (automapShown && automap_) {
                automap_->draw(context, ScreenOffsets::canvasWidth,
                               screen_ ? screen_->viewShift() : 0);
            }
            if (hud_) hud_->draw(context);
            break;
    }
}

void RenderManager::drawWorld(RenderContext* context) {
    // The held loading frame covers the level: nothing of it is drawn under the picture.
    if (!worldView_ || loadingHeld_) return;
    if (drawing_) drawing_->drawWorld(context);
    floatingTexts_->draw(context);
}

void RenderManager::endFrame() {
    if (!loadingHeld_ || mode_ != kPlaying) return;
    loadingHeld_ = false;
    loading_->releasePictures();
}

void RenderManager::advanceWorld(std::int32_t milliseconds) {
    advanceLevelAnimation(milliseconds);
    floatingTexts_->update();
}

void RenderManager::advanceLevelAnimation(std::int32_t value) {
    if (drawing_) drawing_->advance(value);
}

void RenderManager::fitToScreen() {
    canvasWidth_ = ScreenOffsets::canvasWidth;
    canvasHeight_ = ScreenOffsets::canvasHeight;
    if (drawing_) drawing_->fitToScreen(canvasWidth_, canvasHeight_);
}

void RenderManager::startTransition(bool leavingDungeon, std::int32_t destination,
                                    std::int32_t kind) {
    mode_ = kTransition;
    loadingHeld_ = false;
    if (screen_) {
        screen_->setFadeTint(colorDefault);
        screen_->setTintMode(0);
    }
    loadingPicture_ = loadingpictures::forTransition(leavingDungeon, destination, kind);
    loading_->setBackground(loadingPicture_);
}

bool RenderManager::changeLevel(Level& level) {
    const std::int32_t type = static_cast<std::int32_t>(level.dungeonType);
    const std::int32_t family = rendererFamilyFor(type);
    // Checked before the world view goes on: a view with no renderer would draw nothing
    // while the game plays.
    if (family < 0) {
        Log::writeLine("RENDER: RenderManager: no renderer for dungeon type " +
                       std::to_string(type) + "; the level view is not changed.");
        return false;
    }
    worldView_ = true;
    loadingHeld_ = false;
    drawing_ = factory_ ? factory_(level, family) : nullptr;
    automap_ = std::make_unique<Automap>(level, heroSource_);
    automap_->scale = keptScale_;
    hud_ = interfaceFactory_ ? interfaceFactory_() : nullptr;
    mode_ = kPlaying;
    if (drawing_) {
        drawing_->fitToScreen(canvasWidth_, canvasHeight_);
        drawing_->setOption(rendererOption);
    }
    loadingHeld_ = rehearseFirstFrame();
    if (!loadingHeld_) loading_->releasePictures();
    return true;
}

void RenderManager::setRendererOption(std::uint8_t option) {
    rendererOption = option;
    if (drawing_) drawing_->setOption(option);
}

bool RenderManager::rehearseFirstFrame() {
    RenderContext* context = screen_ ? screen_->context() : nullptr;
    if (!context || screen_->noFramebuffers()) return false;
    // The first frame of a level has the renderer build its state variants for the level's
    // sprites and the HUD decode its pictures, some 200 ms on a software renderer: drawn here,
    // unseen, it is a frame of the loading screen that pays for it, not the first one shown.
    screen_->beginWorld();
    if (drawing_ && worldView_) drawing_->rehearseLooks();
    drawWorld(context);
    screen_->endWorld();
    screen_->beginInterface();
    if (hud_) hud_->draw(context);
    screen_->endInterface();
    glFinish();
    return true;
}

void RenderManager::clearLevel() {
    // A transition whose level never loaded leaves the loading picture up: back to the menus.
    loading_->releasePictures();
    worldView_ = false;
    loadingHeld_ = false;
    drawing_.reset();
    automap_.reset();
    floatingTexts_->clear();
    hud_.reset();
    mode_ = kStart;
}

void RenderManager::onNewGame() {
    automapShown = false;
    keptScale_ = Automap::kStartScale;
    // Nothing of the last game's level stays under the pointer.
    entityUnderCursor_->underPointer = EntityRef{};
    if (MapLabels* labels = MapLabels::existing()) labels->boxes.reset();
    floatingTexts_->clear();
}

void RenderManager::zoomInAutomap() {
    if (!automap_) return;
    if (automap_->scale > kNearestScale) automap_->scale /= 2.0f;
    keptScale_ = automap_->scale;
}

void RenderManager::zoomOutAutomap() {
    if (!automap_) return;
    if (automap_->scale < kFarthestScale) automap_->scale *= 2.0f;
    keptScale_ = automap_->scale;
}

void RenderManager::resetAutomap() {
    if (!automap_) return;
    automap_->panX = 0.0f;
    automap_->panY = 0.0f;
    automap_->scale = keptScale_;
}

void RenderManager::setLoadingProgress(std::int32_t percent) {
    loading_->progress = percent;
}
