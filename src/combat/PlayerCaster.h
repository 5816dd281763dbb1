// The hero as the spell and skill code sees a caster: his levels, attributes and maxima from his
// stats, his facing, and his mana and life paying the costs.
#pragma once
#include "combat/Caster.h"

class CharacterStats;
class Player;

class PlayerCaster : public Caster {
  public:
    // With a hero, costs are paid from him and his facing is read; without one (the formulas
    // asked about stats alone) the facing is 0 and nothing is paid.
    explicit PlayerCaster(const CharacterStats& stats, Player* hero = nullptr)
        : stats_(stats), hero_(hero) {}

    std::int32_t spellLevel(std::int32_t spellId) const override;
    std::int32_t level() const override;
    std::int32_t heroClass() const override;
    std::int32_t strength() const override;
    std::int32_t magic() const override;
    std::int32_t dexterity() const override;
    std::int32_t vitality() const override;
    std::int32_t maxLifeInt() const override;
    std::int32_t maxManaInt() const override;
    std::int32_t entry53Total() const override;
    std::int32_t propertyTotal(std::int32_t entry) const override;
    std::int32_t direction() const override;
    void spendMana(double cost) override;
    void loseLife(double cost) override;

  private:
    const CharacterStats& stats_;
    Player* hero_;
};
