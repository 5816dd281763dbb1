// The skeletons and their captains: paced walkers that rise from the ground when placed; the
// "COLD DEATH" now and then chills where it strikes.
#pragma once
#include "actors/PacedMonster.h"

class SkeletonMonster : public PacedMonster {
  public:
    using PacedMonster::PacedMonster;

    void onPlaced() override;
    void onMeleeHit(const HitRecord& hit) override;
};
