// An item held as its saved record, for classes whose item code is not built yet:
// what is loaded is saved again byte for byte.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "items/ItemBase.h"

class RecordItem : public ITM_BASE {
  public:
    // The record after the class code: kItemSlotSize - 1 bytes.
    using Body = std::array<std::uint8_t, kItemSlotSize - 1>;

    RecordItem(std::uint8_t classCode, const Body& body) : classCode_(classCode), body_(body) {}

    // Reads the rest of a slot whose class code was just read; bytes beyond the buffer read as 0.
    static std::unique_ptr<RecordItem> read(std::uint8_t classCode, ByteBuffer& buffer);

    std::uint8_t classCode() const override { return classCode_; }
    // The record is not read, so the stand-in takes one cell.
    int footprintRows() const override { return 1; }
    int footprintColumns() const override { return 1; }
    void save(ByteBuffer& buffer) const override;
    const Body& body() const { return body_; }

  private:
    std::uint8_t classCode_;
    Body body_;
};
