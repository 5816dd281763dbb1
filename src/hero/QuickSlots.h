// The two active ability entries and the eight hotkeys, in their saved order.
#pragma once
#include <array>
#include <cstdint>

class ByteBuffer;

struct QuickSlotRecord {
    std::int16_t abilityId = -1;  // -1: empty
    std::uint8_t kind = 0;        // 0 skill, 1 spell, 2 scroll, 3 charged item
    std::uint8_t side = 0;

    bool operator==(const QuickSlotRecord& o) const {
        return abilityId == o.abilityId && kind == o.kind && side == o.side;
    }
};

struct QuickSlots {
    static constexpr int kActiveCount = 2;
    static constexpr int kHotkeyCount = 8;
    static constexpr std::uint8_t kLastKind = 3;

    std::array<QuickSlotRecord, kActiveCount> active{};
    std::array<QuickSlotRecord, kHotkeyCount> hotkeys{};

    void clear() { *this = QuickSlots{}; }
    void save(ByteBuffer& buffer) const;
    // A record of an unknown kind reads as empty.
    void load(ByteBuffer& buffer);
};
