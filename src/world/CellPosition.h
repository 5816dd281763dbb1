// The map pixel positions of a cell: the top-left corner of its floor diamond's box, and the
// diamond's centre, where whatever stands on the cell stands.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

inline std::int32_t cellScreenX(TilePoint c) {
    return 32 * (c.y - c.x) - 32;
}
inline std::int32_t cellScreenY(TilePoint c) {
    return 16 * (c.x + c.y);
}
inline std::int32_t cellCentreX(TilePoint c) {
    return cellScreenX(c) + 32;
}
inline std::int32_t cellCentreY(TilePoint c) {
    return cellScreenY(c) + 16;
}
