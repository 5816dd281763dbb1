// The scavengers: paced hunters that, below half their life, seek the nearest corpse, eat it in
// their special animation and heal fast until three quarters of their life are back.
#pragma once
#include <vector>

#include "actors/PacedMonster.h"

class ScavengerMonster : public PacedMonster {
  public:
    using PacedMonster::PacedMonster;

    bool senseTarget() override;
    bool trackTarget() override;
    bool hasLiveTarget() const override;
    bool mayTakeStep() override;
    bool tryMelee(std::int32_t& standMs) override;
    // Eating makes no sound.
    void performSpecial() override {}
    void regenerate(std::int32_t ms) override;
    void onAreaEvent(std::int32_t& kind, std::int32_t& eventFlags, std::int32_t& a,
                     std::int32_t& b) override;

    std::int32_t fleeing = 0;

  private:
    // The corpses within its reach, nearest ring first.
    std::vector<TilePoint> corpsesAround() const;
};
