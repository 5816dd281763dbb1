// The town-person base class: binding, route steps and the pointer box.
#include "actors/Towner.h"

#include <algorithm>
#include <cstdlib>

#include "app/base/EntityId.h"
#include "app/base/Geometry.h"
#include "world/Level.h"
#include "world/TileGrid.h"

Towner::Towner(TilePoint cell, std::int32_t townerType)
    : type(townerType), walkTarget(cell), location(cell), entityId(EntityId::instance().takeId()) {}

std::int32_t Towner::placeOnLevel(Level& level) {
    level_ = &level;
    pixelX = TileGrid::centreX(location);
    pixelY = TileGrid::centreY(location);
    flags |= kBound;
    return 1;
}

void Towner::moveTo(TilePoint cell) {
    location = cell;
    walkTarget = cell;
    if ((flags & kBound) && level_) placeOnLevel(*level_);
}

void Towner::setRoute(const std::vector<RouteStep>& steps) {
    route = steps;
    routePosition = 0;
}

void Towner::step(std::int32_t ms) {
    moveTimer -= ms;
    if (flags & kAnimatesInPlace) {
        updateAnimation(ms);
    } else {
        walk();
    }
    update(ms);
}

void Towner::walk() {
    if (route.empty() || moveTimer > 0 || tileDistance(location, walkTarget) > 1) return;
    if (routePosition >= route.size()) routePosition = 0;
    const RouteStep& step = route[routePosition++];
    const TilePoint target{static_cast<std::uint16_t>(step.x), static_cast<std::uint16_t>(step.y)};
    if (step.kind == 1) {
        walkTarget = target;
    } else {
        direction = directionBetween(target, location);
    }
    moveTimer = step.time;
}

bool Towner::hitTest(std::int32_t x, std::int32_t y) const {
    return x >= pixelX - 32 && x < pixelX + 32 && y >= pixelY - 96 && y < pixelY;
}

void Towner::markCellOccupied() {
    if (level_) level_->grid().markCellOccupied(location.x, location.y);
}
