// The level's ownership of its grid, light and sight, and the queries that combine them.
#include "world/Level.h"

#include <algorithm>
#include <cstdlib>

#include "common/CalculationModule.h"
#include "common/Random.h"
#include "world/LightMap.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"

// Joins the tile grid, the light map and the sight map into the answers the rest of the level asks
// for: brightness, walls facing the sight area, automap marks and free cells. The grid comes with
// construction, while light and sight appear only through createLightAndSight; until then light
// reads 0 and the sight queries answer false. The free-cell searches share one outward spiral and
// one cell test, and the random search feeds its picks into that same spiral.
Level::Level(std::unique_ptr<TileGrid> grid) : grid_(std::move(grid)) {}

Level::~Level() {
    // The hook runs here, while the grid, lights and world still exist; members are destroyed only
    // after this body. It stays null in a level made from a grid alone.
    if (isLoaded() && unloadOnDelete_) unloadOnDelete_(*this);
}

// Each map is made only when absent, so a repeated call neither replaces one nor bakes the fixed
// lights twice.
void Level::createLightAndSight() {
    if (!lights_) {
        lights_ = std::make_unique<LightManager>(*grid_);
        for (LightSource& light : fixedLights) lights_->addFixedLight(light);
    }
    if (!sight_) sight_ = std::make_unique<VisionMap>(*grid_);
}

void Level::addFixedLight(const LightSource& light) {
    fixedLights.push_back(light);
    // A light a level event adds while the level is in play shines at once, not only from
    // the next load on.
    if (lights_) lights_->addFixedLight(fixedLights.back());
}

std::int32_t Level::lightPercentAt(TilePoint cell) {
    if (!grid_->contains(cell) || !lights_) return 0;
    const LightColour c = lights_->lightAt(cell.x, cell.y);
    const float mean = (c[0] + c[1] + c[2]) / 3.0f;
    // The cast drops the fraction: a mean of 0.756 gives 75.
    return static_cast<std::int32_t>(mean * 100.0f);
}

bool Level::isCellInSight(TilePoint cell) const {
    return sight_ && sight_->has(cell.x, cell.y, kSightInLine);
}

void Level::revealAutomapAround(TilePoint cell) {
    if (!sight_) return;
    // Rounding down to even coordinates and stepping by 2 covers -8 to +6 around the cell: x = 11
    // starts from 10 and visits 2 to 16. Marks are only added, so what was seen stays seen.
    const std::int32_t x0 = cell.x & ~1;
    const std::int32_t y0 = cell.y & ~1;
    for (std::int32_t a = -4; a <= 3; ++a) {
        for (std::int32_t b = -4; b <= 3; ++b) {
            const std::int32_t x = x0 + 2 * a;
            const std::int32_t y = y0 + 2 * b;
            TileCell* c = grid_->cellAt(x, y);
            if (c && sight_->has(x, y, kSightAutomap)) c->flags |= kCellAutomapSeen;
        }
    }
}

bool Level::reached(std::int32_t x, std::int32_t y) const {
    return sight_ && sight_->has(x, y, kSightReached);
}

bool Level::isWallFacingSightArea(std::int32_t code, std::int32_t x, std::int32_t y) const {
    switch (code) {
        case 0:
        case 6:
        case 7:
        case 8:
        case 11:
            return reached(x - 1, y - 1);
        case 1:
        case 10:
            return reached(x, y - 1);
        case 2:
        case 9:
            return reached(x - 1, y);
        case 3:
            // An odd x decides first, even when y is odd too; the two-cell test is left for cells
            // even on both axes.
            if (x & 1) return reached(x, y - 1);
            if (y & 1) return reached(x - 1, y);
            return reached(x - 1, y - 1) || reached(x - 1, y);
        case 4:
            return reached(x, y - 1) || reached(x - 1, y - 1);
        case 5:
            return reached(x - 1, y) || reached(x - 1, y - 1);
        default:
            return false;
    }
}

bool Level::isHalfWallFacingSightArea(std::int32_t code, std::int32_t x, std::int32_t y) const {
    // Half walls are judged from the 2x2 block's even corner: at (7, 5) the corner is (6, 4), so
    // code 4 tests (5, 3) and (5, 4).
    const std::int32_t xe = x & ~1;
    const std::int32_t ye = y & ~1;
    switch (code) {
        case 2:
        case 5:
            return reached(x, ye - 1);
        case 3:
        case 6:
            return reached(xe - 1, y);
        case 4:
            return reached(xe - 1, ye - 1) || reached(xe - 1, ye);
        case 7:
            return reached(xe - 1, ye - 1);
        default:
            return false;
    }
}

bool Level::isNeighbourInSightArea(std::int32_t sides, std::int32_t x, std::int32_t y) const {
    // Bit 1 takes precedence: with sides 3 only the cell at y - 1 is tested.
    if (sides & 1) return reached(x, y - 1);
    if (sides & 2) return reached(x - 1, y);
    return false;
}

std::int32_t Level::screenDirectionBetween(TilePoint a, TilePoint b, bool eightWay) const {
    // Cells are projected to screen pixels first, since map axes run diagonally there: from (10,
    // 10) to (11, 10) is 16 down and 32 left.
    const std::int32_t aTop = 16 * (a.x + a.y);
    const std::int32_t bTop = 16 * (b.x + b.y);
    const std::int32_t aLeft = 32 * (a.y - a.x) - 32;
    const std::int32_t bLeft = 32 * (b.y - b.x) - 32;
    const std::int32_t angle = angleBetween(aTop, bTop, aLeft, bLeft);
    return eightWay ? CalculationModule::direction8(angle) : CalculationModule::direction16(angle);
}

bool Level::isFreeForSearch(std::int32_t x, std::int32_t y, std::uint32_t mask,
                            bool visibleOnly) const {
    const TileCell* c = grid_->cellAt(x, y);
    if (!c) return false;
    if (visibleOnly && !(sight_ && sight_->has(x, y, kSightVisited))) return false;
    // Two masks ask for more than their own bit: the occupied mask also refuses solid pieces, and
    // the solid mask also refuses closed doors.
    if (mask == kCellOccupied) {
        return !(c->flags & kCellOccupied) && !(grid_->solAt(*c) & kCellSolid);
    }
    if (!grid_->isCellFree(x, y, mask)) return false;
    return mask != kCellSolid || !(c->flags & kCellDoorClosed);
}

bool Level::spiral(TilePoint start, TilePoint reference, std::int32_t maxDistance,
                   std::uint32_t mask, bool visibleOnly, TilePoint& out) const {
    // Legs toward y - 1, x + 1, y + 1, x - 1; each length serves two legs, then grows.
    static const std::int32_t kLegs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    std::int32_t x = start.x;
    std::int32_t y = start.y;
    std::int32_t leg = 0;
    // From (10, 10) the order is (10, 10), (10, 9), (11, 9), (11, 10), (11, 11), (10, 11). Order
    // follows the start, but the limit is measured from the reference, so cells beyond it are
    // skipped without ending the walk. On failure out is left untouched.
    for (std::int32_t length = 1; length <= kSpiralLegs; ++length) {
        for (int twice = 0; twice < 2; ++twice, ++leg) {
            const auto& d = kLegs[leg & 3];
            for (std::int32_t s = 0; s < length; ++s) {
                const std::int32_t distance =
                    std::max(std::abs(x - reference.x), std::abs(y - reference.y));
                if (distance <= maxDistance && isFreeForSearch(x, y, mask, visibleOnly)) {
                    out = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
                    return true;
                }
                x += d[0];
                y += d[1];
            }
        }
    }
    return false;
}

bool Level::findFreeCellNear(TilePoint start, std::int32_t maxDistance, std::uint32_t mask,
                             bool visibleOnly, TilePoint& out) const {
    return spiral(start, start, maxDistance, mask, visibleOnly, out);
}

bool Level::findFreeCellNearTarget(TilePoint start, std::uint32_t mask, bool visibleOnly,
                                   TilePoint target, std::int32_t maxDistance,
                                   TilePoint& out) const {
    return spiral(start, target, maxDistance, mask, visibleOnly, out);
}

bool Level::findRandomFreeCellAround(TilePoint centre, std::uint32_t mask, std::int32_t minDistance,
                                     std::int32_t maxDistance, TilePoint& out) const {
    if (maxDistance < 0) return false;
    const std::int32_t span = 2 * maxDistance + 1;
    for (std::int32_t attempt = 0; attempt < kRandomTries; ++attempt) {
        const std::int32_t x = centre.x - maxDistance + crt::rand() % span;
        const std::int32_t y = centre.y - maxDistance + crt::rand() % span;
        const std::int32_t dx = std::abs(x - centre.x);
        const std::int32_t dy = std::abs(y - centre.y);
        // Both axes must be at least minDistance away: with 2, an offset of (3, 1) is rejected and
        // (2, 2) passes.
        if (std::max(dx, dy) > maxDistance || std::min(dx, dy) < minDistance) continue;
        // Must precede the narrowing to 16 bits, which would wrap a negative coordinate into a
        // large one.
        if (!grid_->contains(x, y)) continue;
        const TilePoint candidate{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
        // The pick only seeds the spiral, so the result may lie up to 128 cells from it, outside
        // the requested distances.
        if (findFreeCellNear(candidate, 128, mask, false, out)) return true;
    }
    return false;
}
