// The menu screens' input guard, leaving, and their shared picture cache and sounds.
#include "ui/MenuScreen.h"

#include "app/GameHost.h"
#include "audio/SoundSet.h"
#include "world/ResourceManager.h"
#include "world/UiArtCache.h"
#include "world/UiArtTable.h"

namespace {

constexpr std::int32_t kFadeToBlack = 1;

}  // namespace

MenuScreen::MenuScreen(std::int32_t originX, std::int32_t originY)
    : sounds_(&SoundSet::globalInstance()), originX_(originX), originY_(originY) {}

MenuScreen::~MenuScreen() = default;

void MenuScreen::runInputGuard(std::int32_t milliseconds) {
    if (inputState_ == kWaiting) {
        inputTimer_ += milliseconds;
        if (inputTimer_ >= kGuardMs) {
            inputTimer_ = 0;
            inputState_ = kTakingInput;
        }
    } else if (inputState_ == kLeaving) {
        inputTimer_ += milliseconds;
        if (inputTimer_ >= kGuardMs) {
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
    inputState_ = kLeaving;
    if (GameHost* host = GameHost::current()) host->setTintMode(kFadeToBlack);
}

UiArtCache& MenuScreen::art() {
    return ResourceManager::instance().uiArtCache();
}

void loadMenuArtwork() {
    UiArtCache& cache = ResourceManager::instance().uiArtCache();
    for (int id : {uiart::kTitle, uiart::kHeroSelect, uiart::kCredits, uiart::kMainMenu,
                   uiart::kScrollBackground, uiart::kScrollThumb}) {
        cache.loadImage(id);
    }
    for (int id : {uiart::kLogo, uiart::kScrollArrow, uiart::kSmallLogo, uiart::kFocus16,
                   uiart::kKutas, uiart::kFocus42}) {
        cache.getSheet(id);
    }
}

void releaseMenuArtwork() {
    if (ResourceManager* resources = ResourceManager::existing()) resources->releaseUiArtCache();
}
