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
    // Effect value 1..5 of a skill for this hero.
    virtual double skillValue(std::int32_t /*skill*/, std::int32_t /*which*/,
                              const CharacterStats& /*hero*/) const {
        return 0;
    }
    // A spell's extra value for this hero (the life SACRIFICE costs per blow).
    virtual double spellExtraValue(std::int32_t /*spell*/, const CharacterStats& /*hero*/) const {
        return 0;
    }
    // What a skill costs this hero, in mana or (flag 0x200) life.
    virtual double skillCost(std::int32_t /*skill*/, const CharacterStats& /*hero*/) const {
        return 0;
    }
    // What a spell costs this hero in mana.
    virtual double spellCost(std::int32_t /*spell*/, const CharacterStats& /*hero*/) const {
        return 0;
    }
    // The table flags of a skill or spell row; 0 for an unknown id.
    virtual std::int32_t skillFlags(std::int32_t /*skill*/) const { return 0; }
    virtual std::int32_t spellFlags(std::int32_t /*spell*/) const { return 0; }

    // The installed tables, or the empty ones.
    static const AbilityTables& current() { return installed_ ? *installed_ : empty_; }
    static void install(const AbilityTables* tables) { installed_ = tables; }

  private:
    static inline const AbilityTables* installed_ = nullptr;
    static const AbilityTables empty_;
};
