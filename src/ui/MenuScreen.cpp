// The menu screens' input guard, leaving, and their shared picture cache and sounds.
#include "ui/MenuScreen.h"

#include "audio/SoundSet.h"
#include "common/Log.h"
#include "ports/GameHost.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/UiArtCache.h"

namespace {

// Times the stretches in which a menu screen ignores input, and gives the screens their shared
// picture cache. waitForInput and leave only set the state; a derived screen's update has to keep
// calling runInputGuard, or input never opens and onActivate never follows.
constexpr std::int32_t kFadeToBlack = 1;

}  // namespace

MenuScreen::MenuScreen(std::int32_t originX, std::int32_t originY, MenuSwitcher& menus)
    : sounds_(&SoundSet::globalInstance()), menus_(menus), originX_(originX), originY_(originY) {}

MenuScreen::~MenuScreen() = default;

void MenuScreen::runInputGuard(std::int32_t milliseconds) {
    if (inputState_ == kWaiting) {
        inputTimer_ += milliseconds;
        if (inputTimer_ >= kGuardMs) {
            inputTimer_ = 0;
            inputState_ = kTakingInput;
            // A key pressed from here on is taken; one pressed before was dropped.
            if (Log::isOpen())
                Log::writeLine(std::string("MENU: the ") + screenName() + " takes input.");
        }
    } else if (inputState_ == kLeaving) {
        inputTimer_ += milliseconds;
        if (inputTimer_ >= kGuardMs) {
            // The state stays at leaving after this, so a screen that remains in use must call
            // waitForInput, or onActivate runs again 250 ms later.
            inputTimer_ = 0;
            onActivate();
        }
    }
}

void MenuScreen::waitForInput() {
    inputState_ = kWaiting;
    inputTimer_ = 0;
}

void MenuScreen::leave() {
    // The timer is not reset here: it is already zero when the screen was taking input, as that
    // state does not count.
    inputState_ = kLeaving;
    if (GameHost* host = GameHost::current()) host->setTintMode(kFadeToBlack);
}

UiArtCache& MenuScreen::art() {
    return ResourceManager::instance().uiArtCache();
}

void loadMenuArtwork() {
    UiArtCache& cache = ResourceManager::instance().uiArtCache();
    for (int id : kMenuArtworkPictures) cache.loadImage(id);
    for (int id : kMenuArtworkSheets) cache.getSheet(id);
}

void releaseMenuArtwork() {
    if (ResourceManager* resources = ResourceManager::existing()) resources->releaseUiArtCache();
}
