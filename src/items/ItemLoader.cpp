// The item loader: a record's class code picks the item built from it.
#include "items/ItemLoader.h"

#include <algorithm>
#include <array>

#include "common/ByteBuffer.h"
#include "common/Log.h"
#include "items/EarItem.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/MagicItem.h"
#include "items/PotionItem.h"
#include "items/RareItem.h"
#include "items/RecordItem.h"
#include "items/ScrollItem.h"
#include "items/SetItem.h"
#include "items/SpellBookItem.h"
#include "items/UniqueItem.h"

namespace {

using Slot = std::array<std::uint8_t, kItemSlotSize>;

// The classes built so far; the other codes stay records kept as read.
std::unique_ptr<ITM_BASE> readClass(std::uint8_t code, ByteBuffer& buffer) {
    switch (code) {
        case EarItem::kClassCode:
            return std::make_unique<EarItem>(buffer);
        case GoldItem::kClassCode:
            return std::make_unique<GoldItem>(buffer);
        case PotionItem::kClassCode:
            return std::make_unique<PotionItem>(buffer);
        case EquipmentItem::kClassCode:
            return std::make_unique<EquipmentItem>(buffer);
        case MagicItem::kClassCode:
            return std::make_unique<MagicItem>(buffer);
        case RareItem::kClassCode:
            return std::make_unique<RareItem>(buffer);
        case UniqueItem::kClassCode:
            return std::make_unique<UniqueItem>(buffer);
        case SetItem::kClassCode:
            return std::make_unique<SetItem>(buffer);
        case SpellBookItem::kClassCode:
            return std::make_unique<SpellBookItem>(buffer);
        case ScrollItem::kClassCode:
            return std::make_unique<ScrollItem>(buffer);
        default:
            return nullptr;
    }
}

// The slot's bytes from a record's first byte; bytes beyond the buffer read as 0.
Slot slotAt(const ByteBuffer& buffer, std::uint32_t start) {
    Slot slot{};
    const std::uint32_t available = buffer.capacity() - std::min(start, buffer.capacity());
    std::copy_n(buffer.data() + start, std::min<std::uint32_t>(available, kItemSlotSize),
                slot.begin());
    return slot;
}

// Whether saving the item gives back the slot as it was read: the record, then zeros. No save
// writes the equipped bit, and a loaded item comes without it, so a record holding it is still
// its class's own.
bool savesAs(const ITM_BASE& item, Slot slot) {
    slot[kItemFlagsByte] &= static_cast<std::uint8_t>(~ITM_BASE::kEquipped);
    ByteBuffer image(kItemSlotSize, false);
    item.save(image);
    return std::equal(slot.begin(), slot.end(), image.data());
}

// The record's length as its class writes it.
std::uint32_t recordLength(const ITM_BASE& item) {
    ByteBuffer image(kItemSlotSize, false);
    item.save(image);
    return image.cursor();
}

void logRefused(std::uint8_t code, const char* why) {
    Log::writeLine("ITEM: an item record of class code " + std::to_string(code) + " " + why);
}

}  // namespace

std::unique_ptr<ITM_BASE> loadItem(ByteBuffer& buffer) {
    const std::uint32_t start = buffer.cursor();
    std::uint8_t code = buffer.readByte();
    if (code < kFirstItemClassCode || code > kLastItemClassCode) {
        // A 0 is an empty slot; any other code no class has is a damaged record.
        if (code != 0) logRefused(code, "names no item class; the slot is left empty.");
        return nullptr;
    }
    if (std::unique_ptr<ITM_BASE> item = readClass(code, buffer)) {
        const std::uint32_t available = buffer.capacity() - std::min(start, buffer.capacity());
        if (available < recordLength(*item)) {
            logRefused(code, "is cut short; it is kept as read.");
        } else if (savesAs(*item, slotAt(buffer, start))) {
            return item;
        } else {
            logRefused(code, "does not read as its class; it is kept as read.");
        }
        // A record its class would not write back byte for byte (a damaged, cut or foreign
        // one) stays a record, so saving never changes a file's bytes.
        buffer.setCursor(start + 1);
    }
    return RecordItem::read(code, buffer);
}

void saveItemSlot(ByteBuffer& buffer, std::uint32_t offset, const ITM_BASE* item) {
    if (!item || !buffer.setCursor(offset)) return;
    item->save(buffer);
}

std::unique_ptr<ITM_BASE> loadItemSlot(ByteBuffer& buffer, std::uint32_t offset) {
    if (!buffer.setCursor(offset)) return nullptr;
    return loadItem(buffer);
}
