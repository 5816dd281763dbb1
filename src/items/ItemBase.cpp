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

void ITM_BASE::advanceDrop(std::int32_t ms) {
    if (!(flags & kFlying)) return;
    frameTimer += ms;
    if (frameTimer <= frameTimeMs) return;
    ++groundFrame;
    frameTimer = 0;
    if (groundFrame >= groundFrameCount) {
        flags = (flags & ~kFlying) | kOnGround;
        groundFrame = groundFrameCount - 1;
    }
}

bool ITM_BASE::hitTest(std::int32_t x, std::int32_t y) const {
    if (!(flags & kOnGround)) return false;
    return x >= pixelX - 32 && x < pixelX + 32 && y >= pixelY - 16 && y < pixelY + 16;
}
