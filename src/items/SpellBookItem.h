// A spell book: reading it teaches the hero its spell, or raises the spell by a level, and gives
// back some mana. Its spell id is the record's spellOrAmount word.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

class SpellBookItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 2;
    // The "BOOK OF %s" bases of the three schools.
    static constexpr std::int32_t kFirstSchoolBase = 34, kSecondSchoolBase = 35,
                                  kThirdSchoolBase = 36;
    // No book raises a spell beyond this level.
    static constexpr std::int32_t kHighestSpellLevel = 15;
    // The requirement grows with the levels the reader has, but no more often than this.
    static constexpr int kMostRequirementSteps = 14;
    static constexpr int kReadSound = 58;

    SpellBookItem(std::int32_t placement, std::int32_t spellId);
    explicit SpellBookItem(ByteBuffer& buffer) : ITM_BASE(buffer) {}

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    bool use(ItemUser& hero) override;
    std::int32_t value() const override;
    // Measured for the active hero: the book asks more of a reader who knows the spell.
    std::int32_t strengthRequirement() const override;
    std::int32_t dexterityRequirement() const override;
    std::int32_t magicRequirement() const override;
    std::int32_t vitalityRequirement() const override;
    std::int32_t levelRequirement() const override;
    bool name(std::string& out) const override;
    bool categoryText(std::string& out) const override;
    bool describe(ItemInfoLines& lines) const override;

    // What the book asks of a stat entry of a reader who has the spell at knownLevel.
    std::int32_t requirementFor(int statId, std::int32_t knownLevel) const;

  private:
    std::int32_t activeRequirement(int statId) const;
};
