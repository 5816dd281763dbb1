// Crafted items: the affix slots filled from the recipe and the random picks, rolled and merged,
// the record with its five suffix slots and recipe id, and the popup's recipe line.
#include "items/CraftedItem.h"

#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/TooltipColours.h"

namespace {

// Makes a new piece out of an ingredient: its stats are copied, the recipe's ids claim slots ahead
// of the caller's, each present slot is rolled, and slots of one attribute are folded together.
// The order matters, because merging adds up rolled values and compares spell slots by the spell
// they rolled. Saving and loading go through the same fields in the same order, and the recipe id
// kept there finds the recipe's name for the popup.
constexpr int kCraftedCategory = 35;
constexpr int kCraftedFirstWords = 43;
constexpr int kRecipeLine = -20;
constexpr int kCraftedColour = 7;
// Silver oil, one more per 8 levels, a gem for seven affixes in ten.
constexpr affix::SalvageRule kCraftedSalvage = {24, 8, 70};

// The recipe's fixed ids that are not -1, then the caller's until the slots are full.
template <std::size_t N>
void fillIds(std::array<AffixSlot, N>& slots, const std::int16_t (&fixed)[3],
             const RareItem::AffixIds& random) {
    // One counter serves both loops, so the caller's ids continue where the recipe's ended, and
    // ids beyond the last slot are dropped.
    std::size_t next = 0;
    for (std::int16_t id : fixed) {
        if (id != -1 && next < N) slots[next++].id = id;
    }
    for (std::int32_t id : random) {
        // Unlike above, a -1 is not skipped here: it uses up a slot that stays empty. Merging
        // later closes such gaps.
        if (next < N) slots[next++].id = id;
    }
}

}  // namespace

CraftedItem::CraftedItem(const ITM_BASE& ingredient, int recipeId, const AffixIds& prefixIds,
                         const AffixIds& suffixIds)
    : RareItem(ingredient.baseId, kPlacedCarried, kMaxSuffixSlots) {
    stampNow();
    maxDurability = ingredient.maxDurability;
    durability = ingredient.durability;
    maxCharges = ingredient.maxCharges;
    charges = ingredient.charges;
    spellOrAmount = ingredient.spellOrAmount;
    armour = ingredient.armour;
    flags = ingredient.flags;

    nameWord1_ = 0;
    nameWord2_ = 0;
    // The id is kept in one byte, as in the record, so recipe ids have to stay within 0 to 255.
    recipeId_ = static_cast<std::uint8_t>(recipeId & 0xff);
    const itemdata::CraftRecipeRecord& recipe = itemdb::recipe(recipeId);
    fillIds(prefixes_, recipe.prefixIds, prefixIds);
    fillIds(suffixes_, recipe.suffixIds, suffixIds);

    // Reads the flags just copied, so it tells whether the ingredient has charges.
    const bool charged = flags & kHasCharges;
    for (AffixSlot& slot : prefixes_) {
        if (!slot.present()) continue;
        // Charges cannot be raised on an item that has none.
        if (!charged && (slot.id == affix::kMoreCharges || slot.id == affix::kMostCharges)) {
            slot = AffixSlot{};
            continue;
        }
        // The slot's own id names the row, and a second value is drawn the way rare items do it.
        affix::rollPrefix(slot, slot.id, affix::SecondRoll::FromFirst);
    }
    for (AffixSlot& slot : suffixes_) {
        if (slot.present()) affix::rollSuffix(slot, slot.id);
    }
    // Two prefixes of one attribute with 10 and 15 end as one slot with 25, which keeps the id of
    // the first.
    crafting::mergeSlots(prefixes_, [](const AffixSlot& s) { return affix::prefixAttribute(s); });
    crafting::mergeSlots(suffixes_, [](const AffixSlot& s) { return affix::suffixAttribute(s); });

    const std::int32_t draw = crt::rand();
    // The remainder 0 to 42 is moved up by one, so the first word is 1 to 43 and never the 0 set
    // above.
    nameWord1_ = static_cast<std::uint8_t>(draw % kCraftedFirstWords + 1);
    nameWord2_ =
        static_cast<std::uint8_t>(itemdata::randomRareNameWord(equipLocation(), itemKind()));
    flags |= kCrafted;
    // Comes last, when the slots are rolled and merged and the name and flags are in place.
    identify();
}

// The rare item's constructor is told to read the base part only; the slots follow here because
// this class has its own number of suffixes.
CraftedItem::CraftedItem(ByteBuffer& buffer) : RareItem(buffer, BasePartOnly{}, kMaxSuffixSlots) {
    for (AffixSlot& slot : prefixes_) affix::readSlot(buffer, slot);
    for (AffixSlot& slot : suffixes_) affix::readSlot(buffer, slot);
    nameWord1_ = buffer.readByte();
    nameWord2_ = buffer.readByte();
    recipeId_ = buffer.readByte();
}

// Empty slots are written too, so the slot part has a fixed length. Changing the number of slots
// or the order here changes the record and must be matched in the loading constructor.
void CraftedItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    for (const AffixSlot& slot : prefixes_) affix::writeSlot(buffer, slot);
    for (const AffixSlot& slot : suffixes_) affix::writeSlot(buffer, slot);
    buffer.writeByte(nameWord1_);
    buffer.writeByte(nameWord2_);
    buffer.writeByte(recipeId_);
}

bool CraftedItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(kCraftedCategory);
    return true;
}

bool CraftedItem::appendClassLines(ItemInfoLines& lines) const {
    // The rare item's lines come first, so the recipe's name is added below them.
    RareItem::appendClassLines(lines);
    lines.push_back({itemdb::recipe(recipeId_).name, kRecipeLine, tooltipNameColour()});
    return true;
}

std::int32_t CraftedItem::tooltipNameColour() const {
    return plainTooltipColours ? 0 : kCraftedColour;
}

affix::SalvageRule CraftedItem::salvageRule() const {
    return kCraftedSalvage;
}
