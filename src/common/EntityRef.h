// How picks and interactions name an entity: its kind, its id and the flag bits that tell the
// player controller and the labels how a click on it is taken.
#pragma once
#include <cstdint>

struct EntityRef {
    // Bits of flags.
    static constexpr std::uint8_t kAttacked = 0x01;   // an object a click attacks, not operates
    static constexpr std::uint8_t kWalkOnto = 0x02;   // a click's walk ends on its own cell
    static constexpr std::uint8_t kKeepsHeld = 0x04;  // the held click stays after the interaction
    static constexpr std::uint8_t kNoLabel = 0x08;    // hovered, it gets no name label
    static constexpr std::uint8_t kTalkedTo = 0x10;   // a monster a click talks to, not attacks

    std::int32_t kind = 0;
    std::int32_t id = -1;
    std::uint8_t flags = 0;

    bool has(std::uint8_t bit) const { return (flags & bit) != 0; }
    bool operator==(const EntityRef& o) const {
        return kind == o.kind && id == o.id && flags == o.flags;
    }
};
