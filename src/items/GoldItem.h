// A pile of gold: one item carrying an amount, stacking with every other pile up to a million
// pieces and showing one of three pile pictures by its amount.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

class GoldItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 4;
    static constexpr std::int32_t kStackLimit = 1000000;
    // The pile bases: below 1000, below 5000, and the rest.
    static constexpr std::int32_t kSmallPile = 25, kMediumPile = 26, kLargePile = 27;

    GoldItem(std::int32_t placement, std::int32_t amount);
    // The amount of the record's tail counts, not the base part's 16-bit word.
    explicit GoldItem(ByteBuffer& buffer);

    std::int32_t amount() const { return spellOrAmount; }
    static std::int32_t pileBase(std::int32_t amount);

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    bool name(std::string& out) const override;
    // The amount may be negative; the pile picture follows the new amount both ways.
    void addToStack(std::int32_t amount) override;
    bool describe(ItemInfoLines& lines) const override;
    // Gold goes with gold whatever the stack code.
    bool belongsToStack(std::int32_t equipLocation, std::int32_t stackCode) const override;
    bool stacksWith(const ITM_BASE& other) const override;
    std::int32_t stackCode() const override { return spellOrAmount; }
    std::int32_t stackLimit() const override { return kStackLimit; }
    std::unique_ptr<ITM_BASE> splitStack(std::int32_t amount, std::int32_t stackCode) override;
};
