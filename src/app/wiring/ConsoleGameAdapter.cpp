// The console's link to the game with what only the roof reaches: the game manager's monster
// power.
#include "app/wiring/ConsoleGameAdapter.h"

#include "ports/GameInPlay.h"

std::int32_t ConsoleGameAdapter::monsterPower() const {
    const GameInPlay* game = GameInPlay::current();
    return game ? game->currentMonsterPower() : 0;
}

void ConsoleGameAdapter::setMonsterPower(std::int32_t power) {
    if (GameInPlay* game = GameInPlay::current()) game->setMonsterPower(power);
}
