// A stack of one crafting material of the gem table (a gem of one colour and grade, a rune or an
// oil), counted up to its row's stack limit.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

class GemItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 15;
    // A rune shows the rune colour table on the map whatever its row says.
    static constexpr std::int32_t kRuneAppearance = 145;

    // The count is held to 1 .. the row's stack limit.
    GemItem(std::int32_t gemId, std::int32_t placement, std::int32_t count);
    // The count of the record's tail counts, not the base part's 16-bit word.
    explicit GemItem(ByteBuffer& buffer);

    std::int32_t gemId() const { return gemId_; }

    std::uint8_t classCode() const override { return kClassCode; }
    std::int32_t colourMixId() const override;
    std::int32_t colourVariantId() const override;
    void save(ByteBuffer& buffer) const override;
    std::int32_t value() const override;
    bool name(std::string& out) const override;
    std::int32_t iconId() const override;
    bool describe(ItemInfoLines& lines) const override;
    bool belongsToStack(std::int32_t equipLocation, std::int32_t stackCode) const override;
    bool stacksWith(const ITM_BASE& other) const override;
    std::int32_t stackCode() const override { return gemId_; }
    std::int32_t stackLimit() const override;
    std::unique_ptr<ITM_BASE> splitStack(std::int32_t amount, std::int32_t stackCode) override;
    std::int32_t stackCount() const override { return spellOrAmount; }

  private:
    std::int32_t gemId_ = 0;
};
