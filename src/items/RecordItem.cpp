// Items kept verbatim as their saved record.
#include "items/RecordItem.h"

#include "common/ByteBuffer.h"

// Carries an item through load and save as raw bytes: read expects the class code already taken
// from the buffer, so save writes it first.
std::unique_ptr<RecordItem> RecordItem::read(std::uint8_t classCode, ByteBuffer& buffer) {
    Body body{};
    for (auto& byte : body) byte = buffer.readByte();
    return std::make_unique<RecordItem>(classCode, body);
}

void RecordItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(classCode_);
    for (std::uint8_t byte : body_) buffer.writeByte(byte);
}
