// The dungeon object base class's defaults.
#include "actors/DungeonObject.h"

#include "common/EntityId.h"
#include "world/TileGrid.h"

DungeonObject::DungeonObject(TilePoint cell, std::int32_t objectType)
    : type(objectType),
      location(cell),
      entityId(EntityId::instance().takeId()),
      pixelX(TileGrid::centreX(cell)),
      pixelY(TileGrid::centreY(cell)) {}

void DungeonObject::onCellEvent(std::int32_t eventType) {
    switch (eventType) {
        case 4:
            onEventType4();
            break;
        case 5:
            onEventType5();
            break;
        case 6:
            onEventType6();
            break;
        default:
            break;
    }
}

bool DungeonObject::hitTest(std::int32_t x, std::int32_t y) const {
    const std::int32_t left = TileGrid::centreX(location) - 32;
    const std::int32_t top = TileGrid::centreY(location) - 16;
    return x >= left && x < left + 64 && y >= top && y < top + 32;
}
