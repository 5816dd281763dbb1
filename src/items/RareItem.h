// An equipment item with up to four magic prefixes and four magic suffixes and a random two-word
// name of its own. A crafted item is one with a fifth suffix slot.
#pragma once
#include <array>
#include <cstdint>

#include "items/AffixSlot.h"
#include "items/EquipmentItem.h"

class RareItem : public EquipmentItem {
  public:
    static constexpr std::uint8_t kClassCode = 10;
    static constexpr int kSlots = 4;
    // A crafted item's suffix slots; a rare item leaves the last one empty.
    static constexpr int kMaxSuffixSlots = 5;
    using AffixIds = std::array<std::int32_t, kSlots>;
    using Slots = std::array<AffixSlot, kSlots>;
    using SuffixSlots = std::array<AffixSlot, kMaxSuffixSlots>;

    // The affix ids (-1 for an empty slot) are rolled and the name words drawn.
    RareItem(std::int32_t baseId, std::int32_t placement, bool full, std::int32_t spellId,
             const AffixIds& prefixIds, const AffixIds& suffixIds, bool identified);
    explicit RareItem(ByteBuffer& buffer);

    const Slots& prefixes() const { return prefixes_; }
    const SuffixSlots& suffixes() const { return suffixes_; }
    int firstNameWord() const { return nameWord1_; }
    int secondNameWord() const { return nameWord2_; }

    // What salvaging the item gives, appended to the list.
    void salvageMaterials(MaterialList& out) const override;

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    std::int32_t labelKind() const override { return 2; }
    bool identify() override;
    bool upgrade(std::int32_t newBaseId) override;
    std::int32_t value() const override;
    std::int32_t levelRequirement() const override;
    std::int32_t strengthRelief() const override;
    std::int32_t dexterityRelief() const override;
    std::int32_t magicRelief() const override;
    bool name(std::string& out) const override;
    bool categoryText(std::string& out) const override;
    bool appendClassLines(ItemInfoLines& lines) const override;
    std::int32_t tooltipNameColour() const override;
    std::int32_t affixId(std::int32_t index) const override;
    void applyBonuses(ItemUser& hero) override;
    void removeBonuses(ItemUser& hero) override;
    void damageMin(StatQuery& query) const override;
    void damageMax(StatQuery& query) const override;
    void armourValue(StatQuery& query) const override;
    void attackSpeedBonus(StatQuery& query) const override;
    bool hasSpecial() const override;
    void maxDurabilityValue(StatQuery& query) const override;

  protected:
    // The equipment part of a crafted item: full, no spell, no affix yet.
    RareItem(std::int32_t baseId, std::int32_t placement, int suffixSlots);
    // The stream part up to the class's own tail.
    struct BasePartOnly {};
    RareItem(ByteBuffer& buffer, BasePartOnly, int suffixSlots);

    // How the class salvages: oil, base levels per extra oil, chance of a gem per affix.
    virtual affix::SalvageRule salvageRule() const;

    Slots prefixes_;
    SuffixSlots suffixes_;
    std::uint8_t nameWord1_ = 0;
    std::uint8_t nameWord2_ = 0;

  private:
    bool identifiedNow() const { return flags & kIdentified; }
    std::int32_t relief(int attribute) const;
    void damage(StatQuery& query, std::int32_t baseValue) const;
    // The sum of the values (or second values) of the prefixes of an attribute.
    std::int32_t prefixSum(int attribute, bool second) const;

    int suffixSlots_ = kSlots;
};
