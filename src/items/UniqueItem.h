// A unique item: equipment made from one row of the unique item table, with a fixed name and
// nine properties whose numbers are drawn once when it is made. Worn and identified, its
// properties change the hero's stats.
#pragma once
#include <array>
#include <cstdint>

#include "items/AffixSlot.h"
#include "items/EquipmentItem.h"
#include "items/ItemProperties.h"

class UniqueItem : public EquipmentItem {
  public:
    static constexpr std::uint8_t kClassCode = 11;
    static constexpr int kPropertyCount = 9;
    static constexpr std::int32_t kUnidentifiedLook = 109;

    // The unique of the id (the table's first row for an id it does not have); identified only
    // when asked, at full durability when full.
    UniqueItem(std::int32_t placement, std::int32_t uniqueId, bool identified, bool full);
    // Reads the tail of a record; the unique counts as dropped on this level from then on.
    explicit UniqueItem(ByteBuffer& buffer);

    std::int32_t uniqueId() const { return uniqueId_; }
    const std::array<itemprop::ItemProperty, kPropertyCount>& properties() const {
        return properties_;
    }
    std::int32_t appliedLevel() const { return appliedLevel_; }

    // What salvaging the unique gives, appended to the list.
    void salvageMaterials(affix::MaterialList& out) const override;

    std::int32_t labelKind() const override { return 3; }
    std::int32_t colourVariantId() const override;
    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    void setCarried() override;
    bool identify() override;
    bool upgrade(std::int32_t newBaseId) override;
    std::int32_t value() const override;
    std::int32_t strengthRequirement() const override;
    std::int32_t dexterityRequirement() const override;
    std::int32_t magicRequirement() const override;
    std::int32_t levelRequirement() const override;
    std::int32_t strengthRelief() const override;
    std::int32_t dexterityRelief() const override;
    std::int32_t magicRelief() const override;
    bool name(std::string& out) const override;
    bool categoryText(std::string& out) const override;
    std::int32_t iconId() const override;
    bool appendClassLines(ItemInfoLines& lines) const override;
    std::int32_t tooltipNameColour() const override;
    void refresh(ItemUser& hero) override;
    void applyBonuses(ItemUser& hero) override;
    void removeBonuses(ItemUser& hero) override;
    void damageMin(StatQuery& query) const override;
    void damageMax(StatQuery& query) const override;
    void armourValue(StatQuery& query) const override;
    void blockOrSpeed(StatQuery& query) const override;
    void attackSpeedBonus(StatQuery& query) const override;
    bool hasSpecial() const override;
    void maxDurabilityValue(StatQuery& query) const override;

  private:
    bool identifiedNow() const { return flags & kIdentified; }
    // The armour, durability and charges some codes give the item itself.
    void applyToItem(const itemprop::ItemProperty& property);
    std::int32_t scaledRequirement(std::int32_t requirement) const;
    std::int32_t relief(int attribute) const;
    void damage(StatQuery& query, std::int32_t baseValue) const;

    std::int32_t uniqueId_ = 0;
    std::array<itemprop::ItemProperty, kPropertyCount> properties_{};
    std::int32_t appliedLevel_ = 0;
};
