// The hidden: invisible while its goal is far, it shows itself in its special animation when
// the hero comes near, retreats with side steps after each hit and heals faster unseen.
#pragma once
#include "actors/Monster.h"

class HiddenMonster : public Monster {
  public:
    using Monster::Monster;

    bool mayTakeStep() override;
    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool tryThirdAction(std::int32_t& standMs) override;
    void idleFor(std::int32_t ms) override;
    void reactToHit(TilePoint attackerCell) override;
    void dropLoot() override;
    void setMode(std::int32_t newMode, std::int32_t playFlagsIn) override;
    void onAnimationEnd() override;
    void regenerate(std::int32_t ms) override;
    // Emerges when invisible, vanishes when visible, through its special animation.
    void toggleVisibility();

    bool stepFlag = false;
    std::int32_t retreating = 0;
    std::int32_t retreatSteps = 0;
    bool vanishing = false;

  private:
    bool wantsToggle() const;
};
