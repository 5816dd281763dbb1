// A monster that alternates walking and pausing and, next to its target, strikes at once
// after a pause and only now and then after a blow: the skeletons' and the scavengers' pace.
#pragma once
#include <cstdint>

#include "actors/Monster.h"

class PacedMonster : public Monster {
  public:
    static constexpr std::int32_t kAttacked = 1;
    static constexpr std::int32_t kIdled = 8;
    static constexpr std::int32_t kWalked = 32;

    using Monster::Monster;

    bool mayTakeStep() override;
    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;

    std::int32_t lastAction = kIdled;
};
