// ITM_BASE: the base class of every item, as far as the save files need it.
#pragma once
#include <cstdint>

class ByteBuffer;

// Class codes that lead a saved item record; any other first byte is no item.
constexpr std::uint8_t kFirstItemClassCode = 2;
constexpr std::uint8_t kLastItemClassCode = 15;
// Every container gives one item record this many bytes.
constexpr std::uint32_t kItemSlotSize = 96;

class ITM_BASE {
public:
    virtual ~ITM_BASE() = default;

    virtual std::uint8_t classCode() const = 0;
    // Appends the item's record at the cursor, class code first; at most kItemSlotSize bytes.
    virtual void save(ByteBuffer& buffer) const = 0;
    // Footprint in grid cells.
    virtual int footprintRows() const { return 1; }
    virtual int footprintColumns() const { return 1; }
};
