// The identity values every saved item carries, and their 19-byte saved form.
#pragma once
#include <cstdint>
#include <ctime>

class ByteBuffer;

struct ItemIdentityStamp {
    std::uint32_t reserved2 = 0;  // written first
    std::uint32_t reserved1 = 0;
    std::uint32_t entityId = 0;  // the item's entity id when it was stamped
    std::uint16_t yearsSince1900 = 0;
    std::uint8_t seconds = 0;
    std::uint16_t dayOfYear = 0;
    std::uint8_t hours = 0;
    std::uint8_t minutes = 0;

    static constexpr std::uint32_t kSavedSize = 19;

    bool operator==(const ItemIdentityStamp& other) const;
    bool operator!=(const ItemIdentityStamp& other) const { return !(*this == other); }
};

// u32, u32, u32, u16, u8, u16, u8, u8 at the cursor.
void writeIdentityStamp(ByteBuffer& buffer, const ItemIdentityStamp& stamp);
ItemIdentityStamp readIdentityStamp(ByteBuffer& buffer);

// A new item's stamp: the local time now and the entity id; reserved words 0.
ItemIdentityStamp stampOfNow(std::uint32_t entityId);
// The same at the given moment, in local time.
ItemIdentityStamp stampOfTime(std::uint32_t entityId, std::time_t moment);
