// What the character stats read of the skill and spell tables, which live with the combat code
// above the hero: the game's wiring installs the tables; without them nothing is available or
// listed, no spell needs magic and every skill value is 0.
#pragma once
#include <cstdint>

class CharacterStats;

class AbilityTables {
  public:
    virtual ~AbilityTables() = default;
    // The skill table row marks the skill available to its class.
    virtual bool skillAvailable(std::int32_t /*skill*/) const { return false; }
    // The row carries the flag that shows it in the ability lists.
    virtual bool skillListed(std::int32_t /*skill*/) const { return false; }
    virtual bool spellListed(std::int32_t /*spell*/) const { return false; }
    // The magic a scroll of the spell needs.
    virtual std::int32_t spellMagicRequirement(std::int32_t /*spell*/) const { return 0; }
    // The first effect value of a skill for this hero.
    virtual double skillEffectValue(std::int32_t /*skill*/, const CharacterStats& /*hero*/) const {
        return 0;
    }

    // The installed tables, or the empty ones.
    static const AbilityTables& current() { return installed_ ? *installed_ : empty_; }
    static void install(const AbilityTables* tables) { installed_ = tables; }

  private:
    static inline const AbilityTables* installed_ = nullptr;
    static const AbilityTables empty_;
};
