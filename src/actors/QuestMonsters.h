// The quest monsters whose deaths move the hero's quests on: the Butcher, who speaks instead of
// waking his neighbours, and the monster of AI kind 24.
#pragma once
#include "actors/Monster.h"

class ButcherMonster : public Monster {
  public:
    ButcherMonster(std::int32_t type, TilePoint cell);

    void alertNeighbours() override;
    void dropLoot() override;
};

class AiKind24Monster : public Monster {
  public:
    using Monster::Monster;

    void dropLoot() override;
};
