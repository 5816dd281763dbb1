// Light sources, their fall-off, and the summed and looked-up light of the grid.
#include "world/LightMap.h"

#include <algorithm>

#include "common/CalculationModule.h"
#include "world/TileGrid.h"

// Lights a tile grid from three layers: a base grid that fixed lights are baked into, a dynamic
// grid that slotted static lights add to and are taken back from, and moving lights evaluated at
// lookup. A light works out its own colour for a cell from its squared screen distance; for the
// two grids the manager limits this to a square of cells around the light. Adding a static light
// records what it contributed and removal replays that record, so a light must be removed before
// it is added again. A lookup combines the layers and stores the outcome for later readers.
void LightSource::setRange(std::int32_t radius) {
    radius = std::clamp(radius, kMinRadius, kMaxRadius);
    range = 16 * radius;
    // The argument equals the radius squared, in the same units as the index in contributionAt:
    // radius 10 gives range 160 and distance(100). The light therefore fades to nothing where the
    // two distances are equal.
    falloff = CalculationModule::distance(range * range / 256);
}

// Forgets the slot without telling a manager, so a light still registered has to be removed first.
// Owner and grid are left as they are.
void LightSource::init(const LightColour& c, std::int32_t radius, std::uint8_t k) {
    colour = c;
    setRange(radius);
    kind = k;
    cellX = cellY = 0;
    pixelX = pixelY = 0;
    slot = -1;
}

void LightSource::initAt(const LightColour& c, std::int32_t radius, std::int32_t px,
                         std::int32_t py, std::uint16_t cx, std::uint16_t cy, std::uint8_t k) {
    // Has to come before the assignments below, because init zeroes the position and cell.
    init(c, radius, k);
    pixelX = px;
    pixelY = py;
    cellX = cx;
    cellY = cy;
}

void LightSource::setRadius(std::int32_t radius) {
    if (isMoving() || !owner || slot < 0) {
        setRange(radius);
        return;
    }
    // The old contribution must go before addLight, which overwrites the record that removal
    // depends on. The slot is not freed, so the light returns to the same one.
    std::int32_t kept = slot;
    owner->removeLight(*this, kept, false);
    setRange(radius);
    owner->addLight(slot, *this);
}

LightColour LightSource::contributionAt(std::int32_t x, std::int32_t y) const {
    // The cell's screen box corner; horizontal distances count half for the 2:1 view.
    const std::int32_t sx = 32 * (y - x) - 32;
    const std::int32_t sy = 16 * (x + y);
    // Measured to the cell's centre, 32 right and 16 down from the box corner, with both
    // horizontal terms halved.
    const std::int64_t dx = (pixelX >> 1) - ((sx + 32) >> 1);
    const std::int64_t dy = static_cast<std::int64_t>(pixelY) - sy - 16;
    const std::int64_t index = (dx * dx + dy * dy) >> 8;
    // The index is capped in 64 bits before the narrowing cast, so a far-off light cannot overflow
    // it.
    const std::int32_t distance = CalculationModule::distance(
        static_cast<int>(std::min<std::int64_t>(index, CalculationModule::kDistanceEntries)));
    const float cap = owner ? owner->caps[0] : LightManager::kCap;
    float e =
        1.0f - static_cast<float>(distance) * distance / (static_cast<float>(falloff) * falloff);
    e = std::max(e, 0.0f);
    e = std::min(e, cap);
    // Squaring steepens the fade, and lights of radius 10 or more are squared twice. At half the
    // falloff distance e is 0.75, which becomes about 0.56 for radius 9 and 0.32 for radius 10.
    e = e * e;
    if (range / 16 >= 10) e = e * e;
    return {colour[0] * e, colour[1] * e, colour[2] * e};
}

// Keeps a reference to the grid and copies its size once, so the grid must outlive the manager and
// keep its dimensions.
LightManager::LightManager(const TileGrid& grid)
    : grid_(grid), width_(grid.widthCells()), height_(grid.heightCells()) {
    const std::size_t cells = static_cast<std::size_t>(width_) * height_;
    base_.assign(cells, {0, 0, 0});
    dynamic_.assign(cells, {0, 0, 0});
    result_.assign(cells, {0, 0, 0});
}

// Takes the lowest empty slot; index stays untouched when all are taken.
bool LightManager::findFreeStaticSlot(std::int32_t& index) const {
    for (std::int32_t i = 0; i < kStaticSlots; ++i) {
        if (!static_[i]) {
            index = i;
            return true;
        }
    }
    return false;
}

bool LightManager::findFreeMovingSlot(std::int32_t& index) const {
    for (std::int32_t i = 0; i < kMovingSlots; ++i) {
        if (!moving_[i]) {
            index = i;
            return true;
        }
    }
    return false;
}

// Spans radius - 1 cells to either side: cell 10 with radius 3 gives 8 to 12. The low corner is
// clamped before 1 is added, so row and column 0 are never covered, and near that edge the square
// shifts instead of shrinking.
LightManager::Square LightManager::squareOf(const LightSource& light) const {
    const std::int32_t r = light.range / 16;
    const std::int32_t x0 = std::max<std::int32_t>(light.cellX - r, 0);
    const std::int32_t y0 = std::max<std::int32_t>(light.cellY - r, 0);
    return {x0 + 1, y0 + 1, std::min<std::int32_t>(x0 + 2 * r - 1, width_ - 1),
            std::min<std::int32_t>(y0 + 2 * r - 1, height_ - 1)};
}

// The manager keeps a bare pointer, so the light must stay alive and in place until its slot is
// freed. An occupant of the slot is not taken out first; that is the caller's job.
bool LightManager::addLight(std::int32_t slot, LightSource& light) {
    if (slot < 0 || slot >= kStaticSlots) return false;
    static_[slot] = &light;
    light.owner = this;
    light.grid = &grid_;
    light.slot = slot;
    const Square sq = squareOf(light);
    LightSource::Added& added = light.added_;
    added.x0 = sq.x0;
    added.y0 = sq.y0;
    added.x1 = sq.x1;
    added.y1 = sq.y1;
    added.values.clear();
    for (std::int32_t x = sq.x0; x <= sq.x1; ++x) {
        for (std::int32_t y = sq.y0; y <= sq.y1; ++y) {
            const LightColour c = light.contributionAt(x, y);
            LightColour& cell = dynamic_[index(x, y)];
            for (int k = 0; k < 3; ++k) cell[k] += c[k];
            added.values.push_back(c);
        }
    }
    return true;
}

bool LightManager::removeLight(LightSource& light, std::int32_t& slot, bool freeSlot) {
    if (slot < 0 || slot >= kStaticSlots || !static_[slot]) return false;
    LightSource::Added& added = light.added_;
    std::size_t n = 0;
    for (std::int32_t x = added.x0; x <= added.x1; ++x) {
        // Walks the square in the same x-then-y order as addLight, so n finds the value recorded
        // for the cell.
        for (std::int32_t y = added.y0; y <= added.y1; ++y, ++n) {
            if (n >= added.values.size() || !inside(x, y)) continue;
            LightColour& cell = dynamic_[index(x, y)];
            // The floor at zero absorbs rounding left over from adding and subtracting floats.
            for (int k = 0; k < 3; ++k) cell[k] = std::max(cell[k] - added.values[n][k], 0.0f);
        }
    }
    // The empty record has x1 below x0, so a repeated removal subtracts nothing.
    added = LightSource::Added{};
    if (freeSlot) {
        static_[slot] = nullptr;
        slot = -1;
    }
    return true;
}

void LightManager::addFixedLight(LightSource& light) {
    light.owner = this;
    light.grid = &grid_;
    const Square sq = squareOf(light);
    for (std::int32_t x = sq.x0; x <= sq.x1; ++x) {
        for (std::int32_t y = sq.y0; y <= sq.y1; ++y) {
            const LightColour c = light.contributionAt(x, y);
            LightColour& cell = base_[index(x, y)];
            for (int k = 0; k < 3; ++k) {
                // A channel grows only where the new light is brighter than what is there: 0.2
                // meeting 0.5 becomes 0.7, while 0.6 stays 0.6. The result thus depends on the
                // order in which lights are baked.
                if (cell[k] < c[k]) cell[k] += c[k];
            }
        }
    }
}

// Null empties the slot. No grid changes, as lightAt reads the registered lights directly.
bool LightManager::setMovingLight(std::int32_t slot, LightSource* light) {
    if (slot < 0 || slot >= kMovingSlots) return false;
    moving_[slot] = light;
    if (light) {
        light->owner = this;
        light->grid = &grid_;
        light->slot = slot;
    }
    return true;
}

LightSource* LightManager::movingLight(std::int32_t slot) const {
    return slot >= 0 && slot < kMovingSlots ? moving_[slot] : nullptr;
}

LightSource* LightManager::staticLight(std::int32_t slot) const {
    return slot >= 0 && slot < kStaticSlots ? static_[slot] : nullptr;
}

LightColour LightManager::lightAt(std::int32_t x, std::int32_t y) {
    if (!inside(x, y)) return {0, 0, 0};
    LightColour& out = result_[index(x, y)];
    if (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1) return out;
    const LightColour& b = base_[index(x, y)];
    const LightColour& d = dynamic_[index(x, y)];
    LightColour c;
    // Grid light adds up to at most 1, whereas a moving light replaces a channel only if brighter:
    // 0.4 + 0.3 under a moving 0.9 gives 0.9, not 1.6.
    for (int k = 0; k < 3; ++k) c[k] = std::min(b[k] + d[k], 1.0f);
    for (const LightSource* light : moving_) {
        if (!light) continue;
        const LightColour m = light->contributionAt(x, y);
        for (int k = 0; k < 3; ++k) c[k] = std::max(c[k], m[k]);
    }
    for (int k = 0; k < 3; ++k) c[k] = std::min(c[k], caps[k]);
    out = c;
    return out;
}

LightColour LightManager::dynamicAt(std::int32_t x, std::int32_t y) const {
    return inside(x, y) ? dynamic_[index(x, y)] : LightColour{0, 0, 0};
}

LightColour LightManager::baseAt(std::int32_t x, std::int32_t y) const {
    return inside(x, y) ? base_[index(x, y)] : LightColour{0, 0, 0};
}
