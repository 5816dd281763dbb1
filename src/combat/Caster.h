// What the spell and skill code reads of the hero who casts: his levels, attributes and maxima,
// his facing, and the two ways of paying a cost. The hero's own class answers it.
#pragma once
#include <cstdint>

class Caster {
  public:
    virtual ~Caster() = default;

    // The effective level of a spell: learned level and bonuses together.
    virtual std::int32_t spellLevel(std::int32_t spellId) const = 0;
    virtual std::int32_t level() const = 0;
    virtual std::int32_t heroClass() const = 0;
    virtual std::int32_t strength() const = 0;
    virtual std::int32_t magic() const = 0;
    virtual std::int32_t dexterity() const = 0;
    virtual std::int32_t vitality() const = 0;
    virtual std::int32_t maxLifeInt() const = 0;
    virtual std::int32_t maxManaInt() const = 0;
    // The spell power percent (stat entry 53).
    virtual std::int32_t entry53Total() const = 0;
    // A reduction of the target's resistances, stat entry 55..59, limited to -100..100.
    virtual std::int32_t propertyTotal(std::int32_t entry) const = 0;
    // Facing 0..7.
    virtual std::int32_t direction() const = 0;

    virtual void spendMana(double cost) = 0;
    virtual void loseLife(double cost) = 0;
};
