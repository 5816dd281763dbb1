// The installed game in play.
#include "ports/GameInPlay.h"

namespace {
GameInPlay* installedGameInPlay = nullptr;
}

GameInPlay* GameInPlay::current() {
    return installedGameInPlay;
}

void GameInPlay::install(GameInPlay* game) {
    installedGameInPlay = game;
}
