// The console's link to the game with what only the roof reaches: the game manager's monster
// power.
#include "app/ConsoleGameAdapter.h"

#include "app/GameManager.h"

std::int32_t ConsoleGameAdapter::monsterPower() const {
    return GameManager::instance().monsterPower;
}

void ConsoleGameAdapter::setMonsterPower(std::int32_t power) {
    GameManager::instance().setMonsterPower(power);
}
