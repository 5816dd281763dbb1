// The overlords: they walk with pauses and now and then follow a blow with a second one in
// their special animation.
#pragma once
#include "actors/Monster.h"

class OverlordMonster : public Monster {
  public:
    using Monster::Monster;

    bool mayTakeStep() override;
    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    void onAnimationEnd() override;
    // The second blow strikes like the first.
    void performSpecial() override { strikeMelee(); }

    std::int32_t pauseFlag = 1;
};
