// What each hero class starts with and the class terms of the hero's formulas.
#pragma once
#include <array>
#include <cstdint>

namespace heroclass {

constexpr std::int32_t kClassCount = 6;

struct ClassTable {
    // Strength, magic, dexterity, vitality.
    std::array<std::int32_t, 4> startingAttributes;
    std::array<std::int32_t, 4> attributeMaxima;
    std::int32_t lifeRegeneration;
    std::int32_t manaRegeneration;
    std::int32_t criticalChance;
    std::int32_t criticalDamage;
    std::int32_t resistanceCap;
    std::int32_t damageReductionCap;
    std::int32_t damageReductionFactor;
    std::int32_t toHitBonus;
    std::int32_t spellHitBonus;
    std::int32_t blockModifier;
};

// The row of class 0 to 5. Any other class (6 before set-up) has a row of zeros with the
// common caps, so the formulas stay defined for it.
const ClassTable& classTable(std::int32_t heroClass);

// Strength, magic, dexterity and vitality of a new hero of class 0 to 5; zeros for any other.
inline std::array<std::int32_t, 4> startingAttributes(std::int32_t heroClass) {
    return classTable(heroClass).startingAttributes;
}

}  // namespace heroclass
