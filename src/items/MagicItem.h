// An equipment item with at most one magic prefix and one magic suffix: named by its affixes once
// identified, worth more, and adding their properties to the hero while worn.
#pragma once
#include <cstdint>

#include "items/AffixSlot.h"
#include "items/EquipmentItem.h"

class MagicItem : public EquipmentItem {
  public:
    static constexpr std::uint8_t kClassCode = 9;

    // The affix ids (-1 for none) are rolled; created unidentified unless identified is set.
    MagicItem(std::int32_t baseId, std::int32_t placement, bool full, std::int32_t spellId,
              std::int32_t prefixId, std::int32_t suffixId, bool identified);
    explicit MagicItem(ByteBuffer& buffer);

    const AffixSlot& prefix() const { return prefix_; }
    const AffixSlot& suffix() const { return suffix_; }

    // What salvaging the item gives, appended to the list.
    void salvageMaterials(MaterialList& out) const override;

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    std::int32_t labelKind() const override { return 1; }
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

  private:
    bool identifiedNow() const { return flags & kIdentified; }
    std::int32_t relief(int attribute) const;
    void damage(StatQuery& query, std::int32_t baseValue) const;

    AffixSlot prefix_;
    AffixSlot suffix_;
};
