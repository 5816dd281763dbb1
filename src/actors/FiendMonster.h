// The fiends: they strike, step aside and come back by another way; the "GLOOM" rushes at
// targets more than three cells away.
#pragma once
#include "actors/Monster.h"

class FiendMonster : public Monster {
  public:
    using Monster::Monster;

    bool mayTakeStep() override;
    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    void reactToHit(TilePoint attackerCell) override;
    // A blocked rush ends with a grunt, without a blow or a reaction.
    void onRushBlocked(TilePoint blocking) override;

    std::int32_t lastAction = 8;
    TilePoint sideStepFrom;

  private:
    bool isGloom() const;
};
