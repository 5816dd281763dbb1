// The installed game of the exit requests.
#include "ports/GameExit.h"

namespace {
GameExit* installedGame = nullptr;
}

GameExit* GameExit::current() {
    return installedGame;
}

void GameExit::install(GameExit* game) {
    installedGame = game;
}
