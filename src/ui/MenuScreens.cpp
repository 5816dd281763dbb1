// What the out-of-game screens do when entered and chosen.
#include "ui/MenuScreens.h"

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "app/ManagerPorts.h"
#include "app/MenuController.h"

namespace {

// Lets the out-of-game screens react to being entered, clicked or typed at. Handlers ask the
// MenuController for the next screen at once, with no wait in between. Sound and music go through
// the mixer of the current GameHost, and both are checked for null, so the screens also work
// without them. Starting a hero prepares the GameManager first and closes the menus afterwards.
constexpr std::int32_t kEscape = 27;

void unmuteInterfaceSounds() {
    GameHost* host = GameHost::current();
    if (host && host->mixer()) host->mixer()->setInterfaceMuted(false);
}

}  // namespace

void loadMenuArtwork() {
    // The menu pictures join here with the image loader; nothing is cached before that.
}

void TitleScreen::onMouseDown(const MouseEvent&) {
    MenuController::instance().showScreen(MenuController::kMainMenu);
}

void TitleScreen::onKeyDown(const KeyEvent&) {
    MenuController::instance().showScreen(MenuController::kMainMenu);
}

void MainMenuScreen::onEnter() {
    GameHost* host = GameHost::current();
    MixerPort* mixer = host ? host->mixer() : nullptr;
    if (!mixer) return;
    mixer->setInterfaceMuted(false);
    // The menu track is selected only when another one is current; otherwise just its stream is
    // asked to play.
    if (mixer->currentTrack() == kMenuMusicTrack) {
        mixer->playMusicStream();
    } else {
        mixer->playMusic(kMenuMusicTrack);
    }
}

void MainMenuScreen::choose(Entry entry) {
    switch (entry) {
        case Entry::HeroSelection:
            MenuController::instance().showScreen(MenuController::kHeroSelection);
            break;
        case Entry::Credits:
            MenuController::instance().showScreen(MenuController::kCredits);
            break;
        case Entry::IntroMovie:
            // The movie and quitting go to the host and request no other screen; without a host
            // these two entries do nothing.
            if (GameHost* host = GameHost::current()) host->playMovieSequence(2);
            break;
        case Entry::Quit:
            if (GameHost* host = GameHost::current()) host->requestQuit();
            break;
    }
}

void CreditsScreen::onMouseDown(const MouseEvent&) {
    MenuController::instance().showScreen(MenuController::kMainMenu);
}

void CreditsScreen::onKeyDown(const KeyEvent&) {
    MenuController::instance().showScreen(MenuController::kMainMenu);
}

void HeroSelectScreen::onEnter() {
    unmuteInterfaceSounds();
}

void HeroSelectScreen::onKeyDown(const KeyEvent& event) {
    if (event.key == kEscape) MenuController::instance().showScreen(MenuController::kMainMenu);
}

void HeroSelectScreen::startHero(const HeroChoice& choice) {
    GameManager& game = GameManager::instance();
    // The reset has to come first, since the difficulty and the hero set below belong to the new
    // game and must not be exposed to it.
    game.reset();
    // A new hero starts at difficulty 0 whatever the choice holds; only a saved one brings its
    // own.
    game.difficulty = choice.saved ? choice.difficulty : 0;
    if (choice.saved) {
        game.startSavedHero(choice.slot, choice.classIndex);
    } else {
        game.startNewHero(choice.slot, choice.classIndex, choice.name);
    }
    game.requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
    // The menus close last, when the hero and the level request are already in place.
    MenuController::instance().showScreen(MenuController::kNone);
}
