// An equipment item the crafting bench makes of an ingredient by a recipe: the recipe's fixed
// affixes and random ones in up to four prefix and five suffix slots, affixes of one attribute
// merged into one slot, a rare item's two-word name and the recipe's name in its popup. It is
// always identified; everything else it does as a rare item.
#pragma once
#include <cstdint>

#include "items/RareItem.h"

class CraftedItem : public RareItem {
  public:
    static constexpr std::uint8_t kClassCode = 13;
    // The prefix attribute that raises the levels of one spell: its slots merge by spell.
    static constexpr int kSpellLevelsAttribute = 77;

    // The ingredient's base, stats and flags with the recipe's fixed affixes, then the random
    // ids (-1: none) until the slots are full.
    CraftedItem(const ITM_BASE& ingredient, int recipeId, const AffixIds& prefixIds,
                const AffixIds& suffixIds);
    explicit CraftedItem(ByteBuffer& buffer);

    int recipeId() const { return recipeId_; }

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;
    std::int32_t labelKind() const override { return 7; }
    bool categoryText(std::string& out) const override;
    bool appendClassLines(ItemInfoLines& lines) const override;
    std::int32_t tooltipNameColour() const override;

  private:
    affix::SalvageRule salvageRule() const override;

    std::uint8_t recipeId_ = 0;
};

namespace crafting {

// Affixes of one attribute added up into the first slot of that attribute (slots raising spell
// levels only when they raise the same spell), the spell-level entries first; the slots freed
// are empty. attributeOf gives a present slot's attribute.
template <std::size_t N, typename AttributeOf>
void mergeSlots(std::array<AffixSlot, N>& slots, AttributeOf attributeOf);

}  // namespace crafting

template <std::size_t N, typename AttributeOf>
void crafting::mergeSlots(std::array<AffixSlot, N>& slots, AttributeOf attributeOf) {
    std::array<AffixSlot, N> spells;
    std::array<AffixSlot, N> others;
    std::size_t spellCount = 0;
    std::size_t otherCount = 0;
    for (const AffixSlot& slot : slots) {
        if (!slot.present()) continue;
        const int attribute = attributeOf(slot);
        if (attribute == CraftedItem::kSpellLevelsAttribute) {
            std::size_t i = 0;
            while (i < spellCount && spells[i].value != slot.value) ++i;
            if (i == spellCount) {
                spells[spellCount++] = slot;
            } else {
                spells[i].value2 += slot.value2;
            }
            continue;
        }
        std::size_t i = 0;
        while (i < otherCount && attributeOf(others[i]) != attribute) ++i;
        if (i == otherCount) {
            others[otherCount++] = slot;
        } else {
            others[i].value += slot.value;
            others[i].value2 += slot.value2;
        }
    }
    slots.fill(AffixSlot{});
    std::size_t next = 0;
    for (std::size_t i = 0; i < spellCount; ++i) slots[next++] = spells[i];
    for (std::size_t i = 0; i < otherCount; ++i) slots[next++] = others[i];
}
