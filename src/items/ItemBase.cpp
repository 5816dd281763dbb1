// The item on the map.
#include "items/ItemBase.h"

#include "app/base/EntityId.h"

ITM_BASE::ITM_BASE() : entityId(EntityId::instance().takeId()) {}

void ITM_BASE::placeOnGround(TilePoint cell, std::int32_t x, std::int32_t y) {
    groundCell = cell;
    pixelX = x;
    pixelY = y;
    flags |= kOnGround;
}

bool ITM_BASE::hitTest(std::int32_t x, std::int32_t y) const {
    if (!(flags & kOnGround)) return false;
    return x >= pixelX - 32 && x < pixelX + 32 && y >= pixelY - 16 && y < pixelY + 16;
}
