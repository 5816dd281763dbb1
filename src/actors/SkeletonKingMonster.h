// The Skeleton King: it strikes when adjacent, walks or runs single steps toward its target,
// calls up monsters of the level in its special animation and moves quest 4 on when it dies.
#pragma once
#include "actors/Monster.h"

class SkeletonKingMonster : public Monster {
  public:
    SkeletonKingMonster(std::int32_t type, TilePoint cell);

    bool mayTakeStep() override;
    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool tryThirdAction(std::int32_t& standMs) override;
    bool tryFourthAction(std::int32_t& standMs) override;
    void dropLoot() override;
    void performSpecial() override;
    // Its stolen life is not capped at its maximum.
    void gainLife(double amount) override { life += amount; }

    bool stepFlag = false;
    TilePoint lastCell;
    std::int32_t runCount = 0;

  private:
    void clearRun();
    // The pause it takes when it does not walk: 500 to 999 ms.
    static std::int32_t waitMs();
    bool walkAfterStanding(std::int32_t r, std::int32_t& standMs);
};
