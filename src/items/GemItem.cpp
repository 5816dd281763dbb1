// Crafting materials: their row, name, value, picture, popup and stacking.
#include "items/GemItem.h"

#include <algorithm>

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"

namespace {

// Item text of the second popup line, shown only when the stack holds at least two pieces.
constexpr int kGemSplitText = 42;

const itemdata::GemRecord& gemRecord(std::int32_t gemId) {
    return itemdb::gem(gemId);
}

}  // namespace

GemItem::GemItem(std::int32_t gemId, std::int32_t placement, std::int32_t count)
    : ITM_BASE(gemRecord(gemId).baseId, placement), gemId_(gemId) {
    // stackLimit reads gemId_, which the initialiser list has already set. With a limit of 20, a
    // count of 0 becomes 1 and 35 becomes 20; the row's limit must be at least 1 for the clamp to
    // be valid.
    spellOrAmount = std::clamp(count, 1, stackLimit());
    flags |= kIdentified | kStackable;
    stampNow();
}

GemItem::GemItem(ByteBuffer& buffer) : ITM_BASE(buffer) {
    // The tail is read in the order save writes it, count before gem id. The count waits in a
    // local because the limit that bounds it is known only once gemId_ is read.
    const std::int32_t count = buffer.readInt32();
    gemId_ = buffer.readInt32();
    // A stack outside 1 .. its limit is held to it; the loader then keeps such a damaged
    // record as it was read rather than as a stack.
    spellOrAmount = std::clamp(count, 1, stackLimit());
    flags |= kIdentified | kStackable;
}

std::int32_t GemItem::colourMixId() const {
    // Runes share one base, so the base id is enough to pick the fixed colour; colourVariantId
    // still looks up the row for them.
    if (baseId == itemdata::kRuneBase) return kRuneAppearance;
    return itemdb::gemAppearanceId(gemId_);
}

std::int32_t GemItem::colourVariantId() const {
    return itemdb::gemAppearanceId(gemId_);
}

void GemItem::save(ByteBuffer& buffer) const {
    // The class code leads the record and is consumed before the buffer constructor runs, which is
    // why that constructor does not read it.
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    buffer.writeInt32(spellOrAmount);
    buffer.writeInt32(gemId_);
}

std::int32_t GemItem::value() const {
    // The price is per piece: a price of 50 and a stack of 4 give 200.
    return gemRecord(gemId_).price * spellOrAmount;
}

bool GemItem::name(std::string& out) const {
    const char* gem = itemdb::gemName(gemId_);
    // A single piece shows its bare name; three pieces show as "3 x" and the name.
    out = spellOrAmount < 2 ? std::string(gem) : formatItemText("%i x %s", spellOrAmount, gem);
    return true;
}

std::int32_t GemItem::iconId() const {
    return gemRecord(gemId_).graphic;
}

bool GemItem::describe(ItemInfoLines& lines) const {
    lines.clear();
    std::string text;
    name(text);
    lines.push_back({text, -21, 0});
    if (spellOrAmount >= 2) lines.push_back({itemTextOrEmpty(kGemSplitText), -18, 0});
    return true;
}

bool GemItem::belongsToStack(std::int32_t location, std::int32_t code) const {
    return equipLocation() == location && gemId_ == code;
}

bool GemItem::stacksWith(const ITM_BASE& other) const {
    // The other item may be of another class whose stack code means something else, as a gold pile
    // answers its amount, so the location has to match as well.
    return equipLocation() == other.equipLocation() && other.stackCode() == gemId_;
}

std::int32_t GemItem::stackLimit() const {
    return gemRecord(gemId_).stackLimit;
}

std::unique_ptr<ITM_BASE> GemItem::splitStack(std::int32_t amount, std::int32_t code) {
    // The new stack's gem comes from the code passed in and its count is clamped by the
    // constructor. This stack's own count is not changed here.
    return std::make_unique<GemItem>(code, kPlacedCarried, amount);
}
