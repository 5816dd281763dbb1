// Forwarding from the movie port to the movie player; the movie-only view.
#include "app/MovieAdapter.h"

#include "app/MenuController.h"
#include "audio/MovieManager.h"
#include "gfx/GameScreen.h"
#include "render/Camera.h"
#include "render/MovieView.h"
#include "render/ScreenOffsets.h"
#include "ui/MenuScreen.h"
#include "world/ResourceManager.h"

// Passes the movie port's calls on to an owned player and supplies a view that shows either the
// movie or the current menu screen. The view owns neither player nor screen: attach lends them,
// and bindMovieView must follow before a movie can be drawn. Each attach drops the earlier
// binding. Camera, screen offsets and resources are reached through shared objects, not kept in
// the view.
MovieAdapter::MovieAdapter(std::unique_ptr<MovieManager> player, std::function<void()> onRelease)
    : player_(std::move(player)), onRelease_(std::move(onRelease)) {}

MovieAdapter::~MovieAdapter() {
    // Members are destroyed after this body, so the player still exists while the callback runs.
    // The test is needed because calling an empty std::function throws.
    if (onRelease_) onRelease_();
}

void MovieAdapter::queue(std::int32_t movie, bool loop) {
    player_->queueMovie(movie, loop);
}
void MovieAdapter::clearQueue() {
    player_->clearQueue();
}
bool MovieAdapter::startNext() {
    return player_->startNext();
}
void MovieAdapter::stop() {
    player_->stop();
}
void MovieAdapter::update(std::int32_t milliseconds) {
    player_->update(milliseconds);
}
void MovieAdapter::skip() {
    player_->skip();
}

MovieOnlyView::MovieOnlyView() = default;
MovieOnlyView::~MovieOnlyView() = default;

void MovieOnlyView::attach(MovieManager* player, GameScreen* screen) {
    player_ = player;
    screen_ = screen;
    bound_ = false;
    // The old view was bound to the earlier player and screen, so it goes with them. After
    // attaching two nulls, render shows menus only.
    view_.reset();
}

void MovieOnlyView::bindMovieView() {
    // With either pointer missing, bound_ stays false as attach left it.
    if (!player_ || !screen_) return;
    // Made at the first bind after an attach, then bound again on later calls.
    if (!view_) view_ = std::make_unique<MovieView>();
    view_->bind(*player_, *screen_);
    bound_ = true;
}

void MovieOnlyView::render(RenderContext* context) {
    // bound_ is set only once view_ exists, so view_ needs no test of its own.
    if (bound_ && player_ && player_->state() != MovieManager::Idle) {
        view_->draw();
        return;
    }
    // Asks for the controller without insisting on one: if there is none, or it has no screen,
    // nothing is drawn.
    MenuController* menus = MenuController::existing();
    if (MenuScreen* screen = menus ? menus->currentScreen() : nullptr) screen->render(context);
}

// The first two values, the origin, are not used by this view.
void MovieOnlyView::setUpScreenOffsets(std::int32_t, std::int32_t, std::int32_t canvasWidth,
                                       std::int32_t canvasHeight, std::int32_t interfaceWidth,
                                       std::int32_t interfaceHeight) {
    ScreenOffsets::setUp(canvasWidth, canvasHeight, interfaceWidth, interfaceHeight);
}

void MovieOnlyView::releaseScreenOffsets() {
    ScreenOffsets::release();
}

void MovieOnlyView::ensureCamera() {
    Camera::instance();
}

void MovieOnlyView::setCamera(std::int32_t x, std::int32_t y) {
    Camera& camera = Camera::instance();
    camera.x = x;
    camera.y = y;
}

void MovieOnlyView::releaseResourceManager() {
    ResourceManager::destroyInstance();
}
