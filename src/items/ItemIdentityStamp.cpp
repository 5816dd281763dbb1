// Saved form of an item's identity stamp.
#include "items/ItemIdentityStamp.h"

#include <ctime>

#include "common/ByteBuffer.h"

// Makes, compares, saves and reads the stamp that identifies an item. stampOfNow passes the
// current time to stampOfTime, which splits it into local calendar fields. The write and read
// functions move those fields through a ByteBuffer at its cursor, so both must keep the same order
// and widths. Equality needs all eight fields to match.
bool ItemIdentityStamp::operator==(const ItemIdentityStamp& o) const {
    return reserved2 == o.reserved2 && reserved1 == o.reserved1 && entityId == o.entityId &&
           yearsSince1900 == o.yearsSince1900 && seconds == o.seconds && dayOfYear == o.dayOfYear &&
           hours == o.hours && minutes == o.minutes;
}

// The widths add up to 4+4+4+2+1+2+1+1 = 19 bytes, which is kSavedSize. The signed casts only suit
// the buffer's interface; the reader casts back, so large unsigned values survive.
void writeIdentityStamp(ByteBuffer& buffer, const ItemIdentityStamp& stamp) {
    buffer.writeInt32(static_cast<std::int32_t>(stamp.reserved2));
    buffer.writeInt32(static_cast<std::int32_t>(stamp.reserved1));
    buffer.writeInt32(static_cast<std::int32_t>(stamp.entityId));
    buffer.writeInt16(static_cast<std::int16_t>(stamp.yearsSince1900));
    buffer.writeByte(stamp.seconds);
    buffer.writeInt16(static_cast<std::int16_t>(stamp.dayOfYear));
    buffer.writeByte(stamp.hours);
    buffer.writeByte(stamp.minutes);
}

ItemIdentityStamp readIdentityStamp(ByteBuffer& buffer) {
    ItemIdentityStamp stamp;
    stamp.reserved2 = static_cast<std::uint32_t>(buffer.readInt32());
    stamp.reserved1 = static_cast<std::uint32_t>(buffer.readInt32());
    stamp.entityId = static_cast<std::uint32_t>(buffer.readInt32());
    stamp.yearsSince1900 = static_cast<std::uint16_t>(buffer.readInt16());
    stamp.seconds = buffer.readByte();
    stamp.dayOfYear = static_cast<std::uint16_t>(buffer.readInt16());
    stamp.hours = buffer.readByte();
    stamp.minutes = buffer.readByte();
    return stamp;
}

ItemIdentityStamp stampOfNow(std::uint32_t entityId) {
    return stampOfTime(entityId, std::time(nullptr));
}

ItemIdentityStamp stampOfTime(std::uint32_t entityId, std::time_t moment) {
    std::tm local{};
    // Writes into the local struct, not the static one that localtime shares between calls.
    localtime_r(&moment, &local);
    ItemIdentityStamp stamp;
    stamp.entityId = entityId;
    stamp.seconds = static_cast<std::uint8_t>(local.tm_sec);
    stamp.minutes = static_cast<std::uint8_t>(local.tm_min);
    stamp.hours = static_cast<std::uint8_t>(local.tm_hour);
    // tm_yday counts from 0, so 1 January is day 0; tm_year counts from 1900, so 2024 is stored as
    // 124.
    stamp.dayOfYear = static_cast<std::uint16_t>(local.tm_yday);
    stamp.yearsSince1900 = static_cast<std::uint16_t>(local.tm_year);
    return stamp;
}
