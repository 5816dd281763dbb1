// The flesh clan: a melee fighter that, seen by the hero from afar, closes in with short
// strafing runs of single steps, walks up along a path after standing a while, and at low life
// mixes heavy blows into its attacks.
#pragma once
#include "actors/Monster.h"

class FleshClanMonster : public Monster {
  public:
    FleshClanMonster(std::int32_t type, TilePoint cell) : Monster(type, cell) {}

    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool mayTakeStep() override;
    // The heavy blow, at the action frame of the special animation.
    void performSpecial() override;

    bool walkStarted = false;  // the first step of every walk is taken without a roll
    TilePoint strafeCell;      // the cell its last strafe step left; (0, 0) when none
    std::int32_t strafeSteps = 0;
    std::int32_t strafeCooldown = 0;  // steps before a strafe may start again

  protected:
    void endStrafe();
};
