// A recipe sheet of the crafting recipe table: a right click teaches the hero its recipe and uses
// the sheet up.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

class RecipeItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 14;
    // The hero's refusals: the level is not reached; the recipe is known already.
    static constexpr int kLevelSpeech = 13;
    static constexpr int kKnownSpeech = 30;

    RecipeItem(std::int32_t recipeId, std::int32_t placement);
    explicit RecipeItem(ByteBuffer& buffer) : ITM_BASE(buffer) {}

    std::int32_t recipeId() const { return spellOrAmount; }

    std::uint8_t classCode() const override { return kClassCode; }
    std::int32_t labelKind() const override { return 7; }
    std::int32_t colourVariantId() const override;
    void save(ByteBuffer& buffer) const override;
    bool use(ItemUser& hero) override;
    std::int32_t value() const override;
    std::int32_t levelRequirement() const override;
    bool name(std::string& out) const override;
    bool categoryText(std::string& out) const override;
    bool describe(ItemInfoLines& lines) const override;
    std::int32_t tooltipNameColour() const override { return 7; }
};
