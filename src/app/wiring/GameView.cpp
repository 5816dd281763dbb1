// The in-game view port over the render manager, the screen offsets, the camera and the resources.
#include "app/wiring/GameView.h"

#include "app/wiring/HeroOnScreen.h"
#include "common/Log.h"
#include "common/LogicTime.h"
#include "render/LoadingScreen.h"
#include "render/RenderManager.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "ui/HudView.h"
#include "world/assets/ResourceManager.h"

// Forwards the container's view calls to the render manager, the camera, the screen offsets and
// the resource manager. Calls that look the manager up with existing() do nothing while there is
// none, so they may come before createRenderManager(); those that use instance() get a manager in
// any case. The movie player and the screen are borrowed pointers that attach() replaces and the
// destructor does not free.
GameView::GameView(MenuDrawing drawMenus) : drawMenus_(std::move(drawMenus)) {}
GameView::~GameView() = default;

void GameView::attach(MovieManager* player, GameScreen* screen) {
    player_ = player;
    screen_ = screen;
    // The pointers are kept even when no manager exists yet; createRenderManager() and render()
    // pass the screen on later.
    if (RenderManager* manager = RenderManager::existing()) {
        manager->setScreen(screen);
        // A departing player is unbound at once, so the manager keeps no pointer to it. A new
        // player is not bound here but in bindMovieView().
        if (!player) manager->bindMovieView(nullptr, nullptr);
    }
}

// The two origin values are accepted for the port's sake and ignored; only the canvas and
// interface sizes count.
void GameView::setUpScreenOffsets(std::int32_t, std::int32_t, std::int32_t canvasWidth,
                                  std::int32_t canvasHeight, std::int32_t interfaceWidth,
                                  std::int32_t interfaceHeight) {
    ScreenOffsets::setUp(canvasWidth, canvasHeight, interfaceWidth, interfaceHeight);
}

void GameView::releaseScreenOffsets() {
    ScreenOffsets::release();
}

void GameView::ensureCamera() {
    Camera::instance();
}

void GameView::setCamera(std::int32_t x, std::int32_t y) {
    Camera& camera = Camera::instance();
    camera.x = x;
    camera.y = y;
}

void GameView::releaseResourceManager() {
    ResourceManager::destroyInstance();
}

void GameView::createRenderManager() {
    RenderManager& manager = RenderManager::instance();
    manager.setScreen(screen_);
    manager.setLevelDrawingFactory(makeLevelInPlayDrawing);
    manager.setHeroSource(automapHero);
    manager.setInterfaceFactory([] { return std::make_unique<HudView>(); });
    // An empty function is not handed over, so the loading screen keeps its own setting.
    if (drawMenus_) manager.loadingScreen().setMenuDrawing(drawMenus_);
}

// Without a manager the answer is false, the same as for a manager in another mode.
bool GameView::showsGame() const {
    const RenderManager* manager = RenderManager::existing();
    return manager && manager->mode() == RenderManager::kPlaying;
}

void GameView::render(RenderContext* context) {
    RenderManager& manager = RenderManager::instance();
    // Set again before each render, so the manager draws to the screen last given to attach().
    manager.setScreen(screen_);
    manager.render(context);
}

void GameView::bindMovieView() {
    // Both must be attached; with either missing the call does nothing.
    if (!player_ || !screen_) return;
    RenderManager::instance().bindMovieView(player_, screen_);
}

void GameView::startTransition(std::int32_t currentLevel, std::int32_t destination,
                               std::int32_t moveKind) {
    // The manager gets only whether a level was being left: level 0 gives false, level 3 gives
    // true.
    RenderManager::instance().startTransition(currentLevel > 0, destination, moveKind);
}

void GameView::changeLevel(PlayLevel& level) {
    Level* played = level.playedLevel();
    // A level with nothing to draw is logged and skipped before the manager is touched, so its
    // current level stays.
    if (!played) {
        Log::writeLine("RENDER: GameView: the loaded level has nothing to draw.");
        return;
    }
    RenderManager::instance().changeLevel(*played);
}

void GameView::clearLevel() {
    if (RenderManager* manager = RenderManager::existing()) manager->clearLevel();
}

void GameView::onNewGame() {
    if (RenderManager* manager = RenderManager::existing()) manager->onNewGame();
}

void GameView::setLoadingProgress(std::int32_t percent) {
    RenderManager::instance().setLoadingProgress(percent);
}

void GameView::advanceWorld() {
    if (RenderManager* manager = RenderManager::existing()) {
        manager->advanceWorld(logictime::delta());
    }
}

void GameView::drawWorld(RenderContext* context) {
    if (RenderManager* manager = RenderManager::existing()) manager->drawWorld(context);
}

void GameView::endFrame() {
    if (RenderManager* manager = RenderManager::existing()) manager->endFrame();
}

void GameView::fitToScreen() {
    if (RenderManager* manager = RenderManager::existing()) manager->fitToScreen();
}

void GameView::setRendererOption(std::uint8_t option) {
    if (RenderManager* manager = RenderManager::existing()) manager->setRendererOption(option);
}
