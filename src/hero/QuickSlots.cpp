// Quick slots in the character file: four bytes per slot, the active ones first.
#include "hero/QuickSlots.h"

#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"

namespace {

void writeRecord(ByteBuffer& buffer, const QuickSlotRecord& r) {
    buffer.writeInt16(r.abilityId);
    buffer.writeByte(r.kind);
    buffer.writeByte(r.side);
}

QuickSlotRecord readRecord(ByteBuffer& buffer) {
    QuickSlotRecord r;
    r.abilityId = buffer.readInt16();
    r.kind = buffer.readByte();
    r.side = buffer.readByte();
    if (r.kind > QuickSlots::kLastKind) return QuickSlotRecord{};
    return r;
}

}  // namespace

void QuickSlots::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuickSlotSection));
    for (const QuickSlotRecord& r : active) writeRecord(buffer, r);
    for (const QuickSlotRecord& r : hotkeys) writeRecord(buffer, r);
}

void QuickSlots::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kQuickSlotSection));
    for (QuickSlotRecord& r : active) r = readRecord(buffer);
    for (QuickSlotRecord& r : hotkeys) r = readRecord(buffer);
}
