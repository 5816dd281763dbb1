// What the hero selection screen does so far: sounds on, the way back, and starting a hero.
#include "ui/HeroSelectScreen.h"

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "app/MenuController.h"
#include "audio/SoundSet.h"

namespace {

constexpr std::int32_t kEscape = 27;

}  // namespace

void HeroSelectScreen::onEnter() {
    if (GameHost* host = GameHost::current()) host->setCursorShown(true);
    sounds_->setMuted(false);
}

void HeroSelectScreen::onKeyDown(const KeyEvent& event) {
    if (event.key == kEscape) MenuController::instance().showScreen(MenuController::kMainMenu);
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
    releaseMenuArtwork();
    MenuController::instance().showScreen(MenuController::kNone);
}
