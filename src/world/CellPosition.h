// The map pixel position of a cell's top-left corner (its floor diamond's box).
#pragma once
#include <cstdint>

#include "app/base/TilePoint.h"

inline std::int32_t cellScreenX(TilePoint c) {
    return 32 * (c.y - c.x) - 32;
}
inline std::int32_t cellScreenY(TilePoint c) {
    return 16 * (c.x + c.y);
}
