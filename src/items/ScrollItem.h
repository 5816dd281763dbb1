// A scroll: reading it casts its spell once, at the hero or on a target picked with the cursor.
// Its spell id is the record's spellOrAmount word.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

// Whether the item is a scroll of the spell.
bool isScrollOf(const ITM_BASE& item, std::int32_t spell);

// The scroll the player read last, by entity id (-1 none): the cast it starts uses up that one.
void noteScrollRead(std::int32_t entityId);
// The scroll read last, forgotten as it is taken.
std::int32_t takeReadScrollId();

class ScrollItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 6;
    // The "SCROLL OF %s" bases of the three schools.
    static constexpr std::int32_t kFirstSchoolBase = 15, kSecondSchoolBase = 16,
                                  kThirdSchoolBase = 17;

    ScrollItem(std::int32_t placement, std::int32_t spellId);
    explicit ScrollItem(ByteBuffer& buffer) : ITM_BASE(buffer) {}

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    // Never used up here: the hero takes this scroll once the cast is accepted.
    bool use(ItemUser& hero) override;
    std::int32_t value() const override;
    std::int32_t strengthRequirement() const override;
    std::int32_t dexterityRequirement() const override;
    std::int32_t magicRequirement() const override;
    std::int32_t vitalityRequirement() const override;
    std::int32_t levelRequirement() const override;
    bool name(std::string& out) const override;
    bool categoryText(std::string& out) const override;
    bool describe(ItemInfoLines& lines) const override;

  private:
    std::int32_t requirementOf(int statId) const;
};
