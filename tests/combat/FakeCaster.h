// A caster of chosen levels and attributes that records what it pays.
#pragma once
#include <cstdint>

#include "combat/Caster.h"

// Answers the Caster queries from plain fields, so a test sets the levels, attributes and life or
// mana limits it needs and passes the object to combat code. Costs are only added up in manaSpent
// and lifeLost: maxLife and maxMana stay as set, and no payment is refused.
struct FakeCaster : Caster {
    std::int32_t spellLevelValue = 1;  // every spell's level
    std::int32_t levelValue = 1;
    std::int32_t classValue = 2;
    std::int32_t strengthValue = 0;
    std::int32_t magicValue = 0;
    std::int32_t dexterityValue = 0;
    std::int32_t vitalityValue = 0;
    std::int32_t maxLife = 100;
    std::int32_t maxMana = 100;
    std::int32_t spellPower = 0;
    std::int32_t facing = 0;
    // Sums over all payments, so a test that reuses a caster has to reset them or compare
    // differences.
    double manaSpent = 0;
    double lifeLost = 0;

    std::int32_t spellLevel(std::int32_t) const override { return spellLevelValue; }
    std::int32_t level() const override { return levelValue; }
    std::int32_t heroClass() const override { return classValue; }
    std::int32_t strength() const override { return strengthValue; }
    std::int32_t magic() const override { return magicValue; }
    std::int32_t dexterity() const override { return dexterityValue; }
    std::int32_t vitality() const override { return vitalityValue; }
    std::int32_t maxLifeInt() const override { return maxLife; }
    std::int32_t maxManaInt() const override { return maxMana; }
    std::int32_t entry53Total() const override { return spellPower; }
    // Zero for any property id, so properties add nothing to a result.
    std::int32_t propertyTotal(std::int32_t) const override { return 0; }
    std::int32_t direction() const override { return facing; }
    void spendMana(double cost) override { manaSpent += cost; }
    void loseLife(double cost) override { lifeLost += cost; }
};
