// The item registry section: a count and a fixed table of identity stamps.
#include "saves/ItemRegistry.h"

#include <algorithm>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

// The registry is built on the first call and never deleted, so the reference stays valid until
// the process ends.
ItemRegistry& ItemRegistry::instance() {
    static ItemRegistry* registry = new ItemRegistry();
    return *registry;
}

bool ItemRegistry::add(const ItemIdentityStamp& stamp) {
    if (static_cast<std::int32_t>(stamps_.size()) >= kCapacity) return false;
    stamps_.push_back(stamp);
    return true;
}

// Writes only the stamps held; load goes by the count and never looks at the entries after them.
void ItemRegistry::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRegistrySection));
    buffer.writeInt32(static_cast<std::int32_t>(stamps_.size()));
    for (const ItemIdentityStamp& stamp : stamps_) writeIdentityStamp(buffer, stamp);
}

void ItemRegistry::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRegistrySection));
    // A stored count of 700 becomes 500 and -3 becomes 0, so the loop stays inside the table.
    std::int32_t count = std::clamp(buffer.readInt32(), 0, kCapacity);
    stamps_.clear();
    for (std::int32_t i = 0; i < count; ++i) stamps_.push_back(readIdentityStamp(buffer));
}
