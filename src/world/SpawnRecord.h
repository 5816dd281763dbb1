// The records of a built map that place things on the level.
#pragma once
#include <cstdint>

// Places an object (kind 4), item (5), town person (6) or monster (7) at a half-cell.
struct SpawnRecord {
    std::int16_t kind = 0;
    std::int16_t type = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t p0 = 0;
    std::int16_t p1 = 0;
    std::int16_t p2 = 0;
    std::int16_t p3 = 0;
};

// A layout object (a lever of the random generator) at a half-cell.
struct LayoutObjectRecord {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::int32_t value = 0;
    std::int32_t third = 0;
    std::int32_t fourth = 0;
};
