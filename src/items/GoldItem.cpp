// Gold piles: their amount, picture, name and stacking.
#include "items/GoldItem.h"

#include "common/ByteBuffer.h"
#include "items/ItemFormat.h"

// Keeps a gold amount in spellOrAmount and the base id that gives the pile its picture in step
// with it. New piles start from the small base with nothing in them and go through addToStack, the
// same path later changes take, so amount and picture are set together. A saved pile gets its base
// from the base part and its amount from the tail.
GoldItem::GoldItem(std::int32_t placement, std::int32_t amount) : ITM_BASE(kSmallPile, placement) {
    addToStack(amount);
    flags |= kIdentified | kStackable;
    stampNow();
}

GoldItem::GoldItem(ByteBuffer& buffer) : ITM_BASE(buffer) {
    // Replaces the 16-bit word the base part has just read, which cannot hold an amount such as
    // 70000.
    spellOrAmount = buffer.readInt32();
    flags |= kStackable;
}

std::int32_t GoldItem::pileBase(std::int32_t amount) {
    // Checked from the top down: 5000 is large, 4999 and 1000 are medium, 999 is small.
    if (amount >= 5000) return kLargePile;
    if (amount >= 1000) return kMediumPile;
    return kSmallPile;
}

void GoldItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    buffer.writeInt32(spellOrAmount);
}

bool GoldItem::name(std::string& out) const {
    out = formatItemText(itemTextOrEmpty(40), spellOrAmount);
    return true;
}

void GoldItem::addToStack(std::int32_t amount) {
    spellOrAmount += amount;
    // Must follow the addition: 4900 plus 200 is 5100, which turns a medium pile into a large one.
    baseId = pileBase(spellOrAmount);
}

bool GoldItem::describe(ItemInfoLines& lines) const {
    lines.clear();
    lines.push_back({formatItemText(itemTextOrEmpty(41), spellOrAmount), -21, 0});
    lines.push_back({itemTextOrEmpty(42), -18, 0});
    return true;
}

bool GoldItem::belongsToStack(std::int32_t location, std::int32_t) const {
    return equipLocation() == location;
}

bool GoldItem::stacksWith(const ITM_BASE& other) const {
    return equipLocation() == other.equipLocation();
}

std::unique_ptr<ITM_BASE> GoldItem::splitStack(std::int32_t amount, std::int32_t) {
    // The constructor picks the new pile's picture from the amount split off; this pile's amount
    // is left as it is.
    return std::make_unique<GoldItem>(kPlacedCarried, amount);
}
