// The hero's answers as a caster, read from his stats and paid from his mana and life.
#include "combat/PlayerCaster.h"

#include "hero/Player.h"

std::int32_t PlayerCaster::spellLevel(std::int32_t spellId) const {
    // A spell neither learned nor raised (read from a scroll, cast from a charge) still casts:
    // at level 1 and the levels added to every spell.
    const auto learned = static_cast<std::int8_t>(stats_.abilityValue(spellId));
    if (learned > 0) return learned;
    return stats_.total(CharacterStats::AllSpellLevels) + 1;
}
std::int32_t PlayerCaster::level() const {
    return stats_.level();
}
std::int32_t PlayerCaster::heroClass() const {
    return stats_.heroClass;
}
std::int32_t PlayerCaster::strength() const {
    return stats_.attributeTotal(CharacterStats::Strength);
}
std::int32_t PlayerCaster::magic() const {
    return stats_.attributeTotal(CharacterStats::Magic);
}
std::int32_t PlayerCaster::dexterity() const {
    return stats_.attributeTotal(CharacterStats::Dexterity);
}
std::int32_t PlayerCaster::vitality() const {
    return stats_.attributeTotal(CharacterStats::Vitality);
}
std::int32_t PlayerCaster::maxLifeInt() const {
    return static_cast<std::int32_t>(stats_.maxLife());
}
std::int32_t PlayerCaster::maxManaInt() const {
    return static_cast<std::int32_t>(stats_.maxMana());
}
std::int32_t PlayerCaster::entry53Total() const {
    return stats_.total(CharacterStats::SpellPower);
}
std::int32_t PlayerCaster::propertyTotal(std::int32_t entry) const {
    return stats_.targetResistanceReduction(entry);
}
std::int32_t PlayerCaster::direction() const {
    return hero_ ? hero_->facing : 0;
}

void PlayerCaster::spendMana(double cost) {
    if (hero_) hero_->spendMana(cost);
}

void PlayerCaster::loseLife(double cost) {
    if (hero_) hero_->loseLife(cost);
}
