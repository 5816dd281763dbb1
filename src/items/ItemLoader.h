// Item records in and out of fixed 96-byte slots.
#pragma once
#include <cstdint>
#include <memory>

#include "items/ItemBase.h"

class ByteBuffer;

// Reads the record at the cursor; null for a class code outside 2..15 (only that byte is read).
std::unique_ptr<ITM_BASE> loadItem(ByteBuffer& buffer);

// Slot helpers: the slot at offset holds the item's record then zeros, or a 0 byte for no item.
// The buffer is expected to be zero where the slot lies (the save buffers are cleared first).
void saveItemSlot(ByteBuffer& buffer, std::uint32_t offset, const ITM_BASE* item);
std::unique_ptr<ITM_BASE> loadItemSlot(ByteBuffer& buffer, std::uint32_t offset);
