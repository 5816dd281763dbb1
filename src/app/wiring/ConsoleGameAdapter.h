// The console's link to the game with what only the roof reaches: the game manager's monster
// power.
#pragma once
#include "ui/ConsoleLiveGame.h"

class ConsoleGameAdapter : public ConsoleLiveGame {
  public:
    std::int32_t monsterPower() const override;
    void setMonsterPower(std::int32_t power) override;
};
