// The wyrms: they bite when adjacent, spit acid now and then, advance in runs of single steps
// while the hero sees them from his flooded area, and leave an acid pool where they die. The
// Warmaggot is a wyrm whose death moves quest 14 on.
#pragma once
#include "actors/Monster.h"

class WyrmMonster : public Monster {
  public:
    WyrmMonster(std::int32_t type, TilePoint cell) : Monster(type, cell) {}

    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool tryThirdAction(std::int32_t& standMs) override;
    bool mayTakeStep() override;
    void dropLoot() override;
    // The spit, at the action frame of the special animation.
    void performSpecial() override;

    bool stepFlag = false;  // the next queued step is taken without a roll
    TilePoint lastCell;     // the cell its last run step left; (0, 0) when none
    std::int32_t runCount = 0;

  protected:
    void clearRun();
    // The wait of a decision that does nothing: 0-500 ms.
    static std::int32_t waitMs();
    bool onFloodedCell() const;
    // Its chance out of 10000 to spit at a decision.
    std::int32_t spitChance() const { return (grade + 1) * 250; }
    // Its target's nearer cell, from its own.
    std::int32_t targetDistance() const;
};

class WarmaggotMonster : public WyrmMonster {
  public:
    static constexpr std::int32_t kQuest = 14;

    WarmaggotMonster(std::int32_t type, TilePoint cell);

    void dropLoot() override;
};
