// What the hero selection screen does so far: its background, sounds on, the way back, and
// starting a hero.
#include "ui/HeroSelectScreen.h"

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "app/MenuController.h"
#include "audio/SoundSet.h"
#include "gfx/Image.h"
#include "world/UiArtCache.h"
#include "world/UiArtTable.h"

namespace {

constexpr std::int32_t kEscape = 27;
constexpr int kSelectSound = 66;  // "titlslct.wav"

}  // namespace

void HeroSelectScreen::onEnter() {
    if (GameHost* host = GameHost::current()) host->setCursorShown(true);
    sounds_->setMuted(false);
    art().loadImage(uiart::kHeroSelect);
    waitForInput();
}

void HeroSelectScreen::onKeyDown(const KeyEvent& event) {
    if (!takingInput() || event.key != kEscape) return;
    sounds_->playItemFlat(kSelectSound, 1.0f);
    leave();
}

void HeroSelectScreen::onActivate() {
    if (GameHost* host = GameHost::current()) host->setCursorShown(false);
    MenuController::instance().showScreen(MenuController::kMainMenu);
}

void HeroSelectScreen::render(RenderContext*) {
    if (Image* background = art().loadImage(uiart::kHeroSelect)) {
        background->draw(originX(), originY(), false);
    }
}

void HeroSelectScreen::startHero(const HeroChoice& choice) {
    GameManager& game = GameManager::instance();
    game.reset();
    game.difficulty = choice.saved ? choice.difficulty : 0;
    if (choice.saved) {
        game.startSavedHero(choice.slot, choice.classIndex);
    } else {
        game.startNewHero(choice.slot, choice.classIndex, choice.name);
    }
    game.requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
    MenuController::instance().showScreen(MenuController::kNone);
    releaseMenuArtwork();
}
