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
