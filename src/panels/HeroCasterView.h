// The hero's stats as the spell formulas read them, for panels that print a spell's numbers;
// it never pays a cost.
#pragma once
#include <cstdint>

#include "combat/Caster.h"
#include "hero/CharacterStats.h"

// Answers the questions a Caster is asked from a hero's CharacterStats, so a spell's numbers can
// be worked out without casting it. Each answer is read from the stats when asked, and nothing is
// stored but the reference. The calls that would take mana or life do nothing.
class HeroCasterView : public Caster {
  public:
    explicit HeroCasterView(const CharacterStats& stats) : stats_(stats) {}

    std::int32_t spellLevel(std::int32_t spellId) const override {
        return stats_.abilityValue(spellId);
    }
    std::int32_t level() const override { return stats_.level(); }
    std::int32_t heroClass() const override { return stats_.heroClass; }
    std::int32_t strength() const override {
        return stats_.attributeTotal(CharacterStats::Strength);
    }
    std::int32_t magic() const override { return stats_.attributeTotal(CharacterStats::Magic); }
    std::int32_t dexterity() const override {
        return stats_.attributeTotal(CharacterStats::Dexterity);
    }
    std::int32_t vitality() const override {
        return stats_.attributeTotal(CharacterStats::Vitality);
    }
    // The cast drops the fraction: a maximum of 57.9 is answered as 57.
    std::int32_t maxLifeInt() const override { return static_cast<std::int32_t>(stats_.maxLife()); }
    std::int32_t maxManaInt() const override { return static_cast<std::int32_t>(stats_.maxMana()); }
    std::int32_t entry53Total() const override { return stats_.total(CharacterStats::SpellPower); }
    std::int32_t propertyTotal(std::int32_t entry) const override {
        // The entry is passed on unchanged, so it must be one targetResistanceReduction
        // understands.
        return stats_.targetResistanceReduction(entry);
    }
    std::int32_t direction() const override { return 0; }
    void spendMana(double) override {}
    void loseLife(double) override {}

  private:
    // Held by reference, so the stats must outlive the view.
    const CharacterStats& stats_;
};
