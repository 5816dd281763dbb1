// The switch between out-of-game screens.
#include "app/MenuController.h"

#include "app/GameManager.h"
#include "common/Singletons.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/MenuScreens.h"

// Keeps one current menu screen and replaces it on request. A request made while no screen call is
// running switches at once; one made from inside a counted call is stored and carried out when the
// outermost call has returned. The switch itself prepares the host and the artwork, deletes the
// old screen, builds the new one and lets it enter. The shared depth counter and the pending
// fields keep these paths in step.
std::unique_ptr<MenuScreen> MenuController::buildScreen(std::int32_t number, std::int32_t x,
                                                        std::int32_t y) {
    switch (number) {
        case kTitle:
            return std::make_unique<TitleScreen>(x, y, *this);
        case kMainMenu:
            return std::make_unique<MainMenuScreen>(x, y, *this);
        case kCredits:
            return std::make_unique<CreditsScreen>(x, y, *this);
        case kHeroSelection:
            return std::make_unique<HeroSelectScreen>(x, y, *this, GameManager::instance());
        default:
            return nullptr;
    }
}

MenuController& MenuController::instance() {
    return singletons::Holder<MenuController>::instance();
}

MenuController* MenuController::existing() {
    return singletons::Holder<MenuController>::existing();
}

MenuController::MenuController() = default;
MenuController::~MenuController() = default;

namespace {

// Counts a screen call for as long as it runs, also when it throws.
class DispatchScope {
  public:
    explicit DispatchScope(std::int32_t& depth) : depth_(depth) { ++depth_; }
    ~DispatchScope() { --depth_; }
    // A copy would lower the counter a second time, so copying is ruled out.
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

  private:
    std::int32_t& depth_;
};

}  // namespace

void MenuController::showScreen(std::int32_t number) {
    if (dispatchDepth_ > 0) {
        pending_ = true;
        // There is one slot, so the last request wins: asking for two screens during one call
        // opens just the second.
        pendingNumber_ = number;
        return;
    }
    switchNow(number);
    // The new screen's onEnter may itself have asked for another screen; that request is served
    // here.
    runPendingSwitch();
}

void MenuController::dispatch(const std::function<void(MenuScreen&)>& call) {
    if (!screen_) return;
    {
        // The inner block ends the count before runPendingSwitch, which does nothing while the
        // depth is above 0. In a nested dispatch the switch is therefore left to the outermost
        // one.
        DispatchScope scope(dispatchDepth_);
        call(*screen_);
    }
    runPendingSwitch();
}

void MenuController::drawCurrentScreen(RenderContext* context) {
    if (screen_) screen_->render(context);
}

void MenuController::runPendingSwitch() {
    while (pending_ && dispatchDepth_ == 0) {
        // Cleared before the switch, so that a request made by the new screen's onEnter sets it
        // again and the loop picks it up.
        pending_ = false;
        switchNow(pendingNumber_);
    }
}

void MenuController::switchNow(std::int32_t number) {
    GameHost* host = GameHost::current();
    if (host && host->view()) host->view()->ensureCamera();
    if (host) host->setTintMode(2);
    // No menu shows under a movie or the game: loading the pictures there would only undo the
    // release that follows the start of a game.
    if (number != kNone) loadMenuArtwork();

    std::int32_t canvasWidth = 800;
    std::int32_t canvasHeight = 600;
    if (host && host->screen()) {
        canvasWidth = static_cast<std::int32_t>(host->screen()->canvasWidth());
        canvasHeight = static_cast<std::int32_t>(host->screen()->canvasHeight());
    }
    // Centres a 640 x 480 area on the canvas: 800 x 600, also the fallback without a host or
    // screen, gives the origin 80, 60.
    std::int32_t originX = (canvasWidth - 640) >> 1;
    std::int32_t originY = (canvasHeight - 480) >> 1;

    // The old screen goes before the new one is built, so the two never exist together.
    screen_.reset();
    // The number and the counter change even when buildScreen returns null, as it does for kNone.
    number_ = number;
    ++screensOpened_;
    if (number != kNone && host) host->resetDisplayAndVolume();
    if (number == kNone && host) host->setCursorShown(false);
    screen_ = buildScreen(number, originX, originY);
    if (screen_) {
        // Counting onEnter as a call makes a showScreen from inside it wait, instead of deleting
        // the screen that is still running.
        DispatchScope scope(dispatchDepth_);
        screen_->onEnter();
    }
}
