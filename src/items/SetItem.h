// A set item: equipment made from one row of the set item table, a piece of an item set. Its
// seven properties each act once enough pieces of its set are worn; putting it on counts its
// piece with the hero, who gives the set's own bonuses for the pieces worn.
#pragma once
#include <array>
#include <cstdint>

#include "items/AffixSlot.h"
#include "items/EquipmentItem.h"
#include "items/ItemProperties.h"
#include "items/PropertyQueries.h"

class SetItem : public EquipmentItem {
  public:
    static constexpr std::uint8_t kClassCode = 12;
    static constexpr int kPropertyCount = 7;
    static constexpr std::int32_t kUnidentifiedLook = 109;

    // The piece of the id (the table's first row for an id it does not have); identified only
    // when asked, at full durability when full.
    SetItem(std::int32_t placement, std::int32_t setItemId, bool identified, bool full);
    // Reads the tail of a record; the piece counts as dropped on this level from then on.
    explicit SetItem(ByteBuffer& buffer);

    std::int32_t setItemId() const { return setItemId_; }
    std::int32_t setId() const { return setId_; }
    // A property in the set numbering; piecesNeeded: the pieces of the set worn before it acts.
    const itemprop::ItemProperty& property(int k) const { return properties_[std::size_t(k)]; }
    std::int32_t piecesNeeded(int k) const { return piecesNeeded_[std::size_t(k)]; }
    std::int32_t wornPieces() const { return wornPieces_; }

    void salvageMaterials(affix::MaterialList& out) const override;

    std::int32_t labelKind() const override { return 4; }
    std::int32_t colourVariantId() const override;
    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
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
    bool activeByPieces(int k) const { return piecesNeeded_[std::size_t(k)] <= wornPieces_; }
    // The properties in their unique meaning: all of them, or those the worn pieces make act.
    itemprop::PropertyList meanings(bool activeOnly) const;
    // Puts on (1) or takes off (-1) the properties that act with the worn pieces.
    void applyActive(ItemUser& hero, int sign);
    std::int32_t scaledRequirement(std::int32_t requirement) const;
    std::int32_t relief(int attribute) const;
    void damage(StatQuery& query, std::int32_t baseValue) const;
    int propertyCount() const;

    std::int32_t setItemId_ = 0;
    std::int32_t setId_ = 0;
    std::array<itemprop::ItemProperty, kPropertyCount> properties_{};
    std::array<std::int32_t, kPropertyCount> piecesNeeded_{};
    std::int32_t wornPieces_ = 0;
    std::int32_t appliedLevel_ = 0;
};
