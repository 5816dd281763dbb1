// The skeleton archers: they keep their distance with side steps, never follow a target out of
// sight, and shoot one arrow when the line is clear.
#pragma once
#include "actors/Monster.h"

class SkeletonArcherMonster : public Monster {
  public:
    SkeletonArcherMonster(std::int32_t type, TilePoint cell);

    bool searchLastSeen() override { return false; }
    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool startStep() override;
    void onPlaced() override;
    void strikeMelee() override;

    std::int32_t lastAction = 8;
};
