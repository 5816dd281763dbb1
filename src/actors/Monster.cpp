// The monster base class's defaults.
#include "actors/Monster.h"

#include <algorithm>
#include <cstdlib>

#include "app/base/EntityId.h"
#include "world/Level.h"
#include "world/TileGrid.h"

Monster::Monster(std::int32_t monsterType, TilePoint cell)
    : type(monsterType), entityId(EntityId::instance().takeId()), location(cell), nextCell(cell) {}

void Monster::placeOnLevel(Level& level) {
    level_ = &level;
    if ((flags & (0x01 | kPlaced)) || state == 2) return;
    flags |= kPlaced;
    pixelX = TileGrid::centreX(location);
    pixelY = TileGrid::centreY(location);
    TileGrid& grid = level.grid();
    grid.tryOccupyCell(location.x, location.y, kCellSolid);
    grid.tryOccupyCell(location.x, location.y, kCellMissileCompanion);
}

void Monster::leaveLevel(LightManager* lights) {
    unbindLevel();
    flags &= ~kPlaced;
    if (lightSlot >= 0 && lightSlot < LightManager::kMovingSlots) {
        if (lights) lights->setMovingLight(lightSlot, nullptr);
        lightSlot = -1;
    }
}

std::int32_t Monster::calledUpTypes(std::int32_t (&types)[2]) const {
    if (type == 103 || type == 104) {
        types[0] = 15;
        return 1;
    }
    if (type == 105 || type == 106 || type == 107 || type == 113) {
        types[0] = 16;
        types[1] = 17;
        return 2;
    }
    return 0;
}

TilePoint Monster::nearestOccupiedCell(TilePoint reference) const {
    if (!moving) return location;
    auto distance = [&](TilePoint p) {
        return std::max(std::abs(p.x - reference.x), std::abs(p.y - reference.y));
    };
    return distance(nextCell) < distance(location) ? nextCell : location;
}

bool Monster::targetBarInfo(TargetBarInfo& out) const {
    out.kind = 0;
    out.five = 5;
    out.six = 6;
    out.life = static_cast<std::int32_t>(life);
    out.maxLife = static_cast<std::int32_t>(maxLife);
    return true;
}

bool Monster::hitTest(std::int32_t x, std::int32_t y) const {
    return x >= pixelX - 32 && x < pixelX + 32 && y >= pixelY - 96 && y < pixelY;
}
