// The ranged kinds that dodge around the cell where they last saw the hero, shoot when the line
// to him is clear and otherwise walk toward him: the flesh clan archer with its arrows, and the
// acid spitter of AI kind 15, which leaves an acid pool where it dies.
#pragma once
#include "actors/Monster.h"

class FleshClanArcherMonster : public Monster {
  public:
    static constexpr std::int32_t kReady = 2;
    static constexpr std::int32_t kHasShot = 1;

    FleshClanArcherMonster(std::int32_t type, TilePoint cell) : Monster(type, cell) {}

    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    bool mayTakeStep() override;
    // The arrow shot, at the action frame of the attack animation.
    void strikeMelee() override;

    // How far it shoots, in pixels.
    std::int32_t shotRange() const { return (grade + 5) * 250; }

    std::int32_t shotState = kReady;
};

class AiKind15Monster : public Monster {
  public:
    AiKind15Monster(std::int32_t type, TilePoint cell);

    bool tryMelee(std::int32_t& standMs) override;
    bool tryApproach(std::int32_t& standMs) override;
    void dropLoot() override;
    // The acid bolt, at the action frame of the special animation.
    void performSpecial() override;

    std::int32_t shotRange() const { return (grade + 5) * 250; }
};
