// The item loader: a record's class code picks the item built from it.
#include "items/ItemLoader.h"

#include "app/base/ByteBuffer.h"
#include "items/RecordItem.h"

std::unique_ptr<ITM_BASE> loadItem(ByteBuffer& buffer) {
    std::uint8_t code = buffer.readByte();
    if (code < kFirstItemClassCode || code > kLastItemClassCode) return nullptr;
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
