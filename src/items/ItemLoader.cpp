// The item loader: a record's class code picks the item built from it.
#include "items/ItemLoader.h"

#include <algorithm>
#include <array>

#include "app/base/ByteBuffer.h"
#include "items/EarItem.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/MagicItem.h"
#include "items/PotionItem.h"
#include "items/RareItem.h"
#include "items/RecordItem.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"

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

// Whether saving the item gives back the slot as it was read: the record, then zeros.
bool savesAs(const ITM_BASE& item, const Slot& slot) {
    ByteBuffer image(kItemSlotSize, false);
    item.save(image);
    return std::equal(slot.begin(), slot.end(), image.data());
}

}  // namespace

std::unique_ptr<ITM_BASE> loadItem(ByteBuffer& buffer) {
    const std::uint32_t start = buffer.cursor();
    std::uint8_t code = buffer.readByte();
    if (code < kFirstItemClassCode || code > kLastItemClassCode) return nullptr;
    if (std::unique_ptr<ITM_BASE> item = readClass(code, buffer)) {
        // A record its class would not write back byte for byte (a damaged or foreign one)
        // stays a record, so saving never changes a file's bytes.
        if (savesAs(*item, slotAt(buffer, start))) return item;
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
