// The Fallen: a pack that pauses often between steps, attacks only when the hero stands next
// to it, rallies itself with a cry that emboldens and heals, and scatters when one of the pack
// dies close by.
#pragma once
#include "actors/Monster.h"

class FallenMonster : public Monster {
  public:
    static constexpr std::int32_t kCalm = 0;
    static constexpr std::int32_t kFleeing = 1;
    static constexpr std::int32_t kEmboldened = 2;

    using Monster::Monster;

    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool tryThirdAction(std::int32_t& standMs) override;
    bool mayTakeStep() override;
    void updateKind(std::int32_t ms) override;
    void onAreaEvent(std::int32_t& kind, std::int32_t& eventFlags, std::int32_t& a,
                     std::int32_t& b) override;
    void rally();

    std::int32_t lastMove = 8;
    std::int32_t mood = kCalm;
    std::int32_t fleeSteps = 0;
    std::int32_t boldTimer = 0;

  private:
    std::int32_t pauseMs();
    void endFlight();
};
