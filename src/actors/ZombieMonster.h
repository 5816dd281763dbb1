// The zombies: they approach only near their goal and wander in a straight line farther away;
// the "BLACK DEATH"'s blows drain a stat of the one they strike.
#pragma once
#include "actors/Monster.h"

class ZombieMonster : public Monster {
  public:
    ZombieMonster(std::int32_t type, TilePoint cell);

    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool tryThirdAction(std::int32_t& standMs) override;
    // It stands without turning toward its goal.
    void idleFor(std::int32_t ms) override;
    const OnHitStatEffect* onHitStatEffects(std::int32_t& count) const override;
    bool wanderStep();

    std::int32_t wanderDirection = 0;
    OnHitStatEffect hitStatEffect;
};
