// The skill and spell tables and value formulas of the combat code, as the hero's stats and
// actions read them.
#pragma once
#include "hero/AbilityTables.h"

class GameAbilityTables : public AbilityTables {
  public:
    // The one set of tables of the run becomes the hero's: before any hero is set up, so that a
    // new hero's first class skill is found available.
    static void installForTheHero();

    bool skillAvailable(std::int32_t skill) const override;
    bool skillListed(std::int32_t skill) const override;
    bool spellListed(std::int32_t spell) const override;
    std::int32_t spellMagicRequirement(std::int32_t spell) const override;
    double skillEffectValue(std::int32_t skill, const CharacterStats& hero) const override;
    double skillValue(std::int32_t skill, std::int32_t which,
                      const CharacterStats& hero) const override;
    double spellExtraValue(std::int32_t spell, const CharacterStats& hero) const override;
    double skillCost(std::int32_t skill, const CharacterStats& hero) const override;
    double spellCost(std::int32_t spell, const CharacterStats& hero) const override;
    std::int32_t skillFlags(std::int32_t skill) const override;
    std::int32_t spellFlags(std::int32_t spell) const override;
};
