// Every write into the map's grids is checked against them: builders, layout files and level
// events all hand in positions, and none may land outside the map.
#include "world/LevelMap.h"

#include <algorithm>

#include "world/DunBlock.h"
#include "world/Entity.h"
#include "world/LevelTileTables.h"
#include "world/LevelTransitionTable.h"
#include "world/RandomBag.h"

namespace {

// Keeps both sides within what the 16-bit width() and height() can return. A negative side becomes
// 0, which gives an empty map that refuses every write.
int clampSide(int side) {
    return std::clamp(side, 0, 0xFFFF);
}

// Types 1 to 4 use their own number as the track; the others, 0 included, get track 0.
std::int32_t musicTrackOf(std::uint32_t dungeonType) {
    return dungeonType >= 1 && dungeonType <= 4 ? static_cast<std::int32_t>(dungeonType) : 0;
}

constexpr int kLightObjectType = 61;

// Objects of type 61 get a mark of their own, and a kind not listed here marks its half-cell as
// nothing.
std::uint8_t markOfSpawn(int kind, int type) {
    switch (kind) {
        case kObjectKind:
            return type == kLightObjectType ? halfcell::kLightObject : halfcell::kObject;
        case kItemKind:
            return halfcell::kItem;
        case kMonsterKind:
            return halfcell::kMonster;
        default:
            return halfcell::kNothing;
    }
}

}  // namespace

LevelMap::LevelMap(const std::string& name, int width, int height, std::uint32_t dungeonType,
                   int paletteVariant, std::uint32_t levelValue)
    : width_(clampSide(width)),
      height_(clampSide(height)),
      dungeonType_(dungeonType),
      paletteVariant_(paletteVariant),
      name_(name),
      musicTrack_(musicTrackOf(dungeonType)),
      levelValue_(levelValue) {
    // The cast comes before the multiplication because two sides of 65535 would overflow an int.
    std::size_t cells = static_cast<std::size_t>(width_) * height_;
    tiles_.assign(cells, leveltiles::defaultTile(dungeonType));
    wallMarks_.assign(cells, 0);
    cellFlags_.assign(cells, 0);
    cellCodes_.assign(cells, 0);
    // Four per tile, since each tile splits into two by two half-cells.
    halfCells_.assign(cells * 4, 0);
    if (dungeonType == 3 || dungeonType == 4) {
        animTileCount = 1;
        // The default sheet uses the map's own palette variant on both sides; builders may
        // overwrite it.
        animTiles[0].firstVariant = static_cast<std::int16_t>(paletteVariant);
        animTiles[0].secondVariant = static_cast<std::int16_t>(paletteVariant);
        animTiles[0].mode = 1;
    }
}

LevelMap::~LevelMap() = default;

void LevelMap::addExtraRecord(const LayoutObjectRecord& record) {
    extra_.push_back(record);
}

// Takes tile coordinates; a position outside the map reads as flags 0 and so as not blocked.
bool LevelMap::isBlocked(int x, int y) const {
    return (cellFlags(x, y) & cellflag::kBlocked) != 0;
}

// Takes half-cell coordinates. A second spawn on the same half-cell replaces the mark, but both
// records are kept.
bool LevelMap::addSpawn(int kind, int x, int y, int type, int p0, int p1, int p2, int p3) {
    if (!insideHalfCells(x, y)) return false;
    spawns_.push_back(SpawnRecord::make(kind, x, y, type, p0, p1, p2, p3));
    halfCells_[halfIndex(x, y)] = markOfSpawn(kind, type);
    return true;
}

bool LevelMap::setTile(int x, int y, int tile) {
    if (!insideTiles(x, y)) return false;
    // The number is cut to 16 bits, so -1 would be stored as 65535.
    tiles_[tileIndex(x, y)] = static_cast<std::uint16_t>(tile);
    return true;
}

bool LevelMap::setRoute(int type, const std::vector<RouteStep>& steps) {
    // All steps are checked before anything is stored, so one bad step leaves an earlier route of
    // this type untouched.
    for (const RouteStep& step : steps)
        if (!insideHalfCells(step.x, step.y)) return false;
    routes_[type] = steps;
    return true;
}

// On a miss, out keeps what it held.
bool LevelMap::route(int type, std::vector<RouteStep>& out) const {
    auto found = routes_.find(type);
    if (found == routes_.end()) return false;
    out = found->second;
    return true;
}

std::uint16_t LevelMap::tile(int x, int y) const {
    return insideTiles(x, y) ? tiles_[tileIndex(x, y)] : 0;
}

std::uint16_t LevelMap::wallMarks(int x, int y) const {
    return insideTiles(x, y) ? wallMarks_[tileIndex(x, y)] : 0;
}

bool LevelMap::setWallMarks(int x, int y, std::uint16_t marks) {
    if (!insideTiles(x, y)) return false;
    wallMarks_[tileIndex(x, y)] = marks;
    return true;
}

std::uint16_t LevelMap::cellFlags(int x, int y) const {
    return insideTiles(x, y) ? cellFlags_[tileIndex(x, y)] : 0;
}

bool LevelMap::setCellFlags(int x, int y, std::uint16_t flags) {
    if (!insideTiles(x, y)) return false;
    cellFlags_[tileIndex(x, y)] = flags;
    return true;
}

std::uint8_t LevelMap::cellCode(int x, int y) const {
    return insideTiles(x, y) ? cellCodes_[tileIndex(x, y)] : 0;
}

bool LevelMap::setCellCode(int x, int y, std::uint8_t code) {
    if (!insideTiles(x, y)) return false;
    cellCodes_[tileIndex(x, y)] = code;
    return true;
}

std::uint8_t LevelMap::halfCell(int hx, int hy) const {
    return insideHalfCells(hx, hy) ? halfCells_[halfIndex(hx, hy)] : 0;
}

bool LevelMap::setHalfCell(int hx, int hy, std::uint8_t value) {
    if (!insideHalfCells(hx, hy)) return false;
    halfCells_[halfIndex(hx, hy)] = value;
    return true;
}

bool LevelMap::addTransition(int row, int x, int y, bool enabled) {
    if (!insideHalfCells(x, y)) return false;
    LevelTransition t;
    t.record = &transitions::row(row);
    t.x = static_cast<std::uint16_t>(x);
    t.y = static_cast<std::uint16_t>(y);
    t.enabled = enabled ? 1 : 0;
    transitions_.push_back(t);
    return true;
}

void LevelMap::addPiece(std::unique_ptr<MapPiece> piece) {
    if (piece) pieces_.push_back(std::move(piece));
}

// The swap leaves the map without pieces, so a second call answers an empty list.
std::vector<std::unique_ptr<MapPiece>> LevelMap::releasePieces() {
    std::vector<std::unique_ptr<MapPiece>> out;
    out.swap(pieces_);
    return out;
}

// The callers' lambdas index the grids without a check of their own, so they rely on this
// clipping. A start of -2 with width 5 visits columns 0, 1 and 2; a width of 0 or less visits
// nothing.
template <typename Fn>
void LevelMap::forTiles(int x, int y, int w, int h, Fn fn) const {
    int x0 = std::max(x, 0);
    int y0 = std::max(y, 0);
    long x1 = std::min<long>(static_cast<long>(x) + w, width_);
    long y1 = std::min<long>(static_cast<long>(y) + h, height_);
    for (int i = x0; i < x1; ++i)
        for (int j = y0; j < y1; ++j) fn(i, j);
}

// Rows of the block run along x and its columns along y: a block 3 wide and 2 high stamped at (10,
// 20) fills x 10 to 11 and y 20 to 22.
void LevelMap::stampDun(const DunBlock& dun, int x, int y) {
    std::uint16_t empty = leveltiles::emptyCellTile(dungeonType_);
    for (int v = 0; v < dun.height(); ++v) {
        for (int u = 0; u < dun.width(); ++u) {
            std::int16_t value = dun.cell(u, v);
            int tile = value;
            // Cells of 0 or less become the type's empty tile unless keepEmptyCells is set, in
            // which case the raw value is written. setTile drops what falls outside.
            if (value <= 0 && !keepEmptyCells) tile = empty;
            setTile(x + v, y + u, tile);
        }
    }
}

// Protected tiles are passed over by markFloor and collectFloorHalfCells; setTile and stampDun
// still change them.
void LevelMap::protectRect(int x, int y, int w, int h) {
    forTiles(x, y, w, h,
             [this](int i, int j) { cellFlags_[tileIndex(i, j)] |= cellflag::kProtected; });
}

// Clears only this one bit. Protection is not counted, so where two protected rectangles overlap,
// lifting one lifts the shared tiles too.
void LevelMap::unprotectRect(int x, int y, int w, int h) {
    forTiles(x, y, w, h, [this](int i, int j) {
        cellFlags_[tileIndex(i, j)] &= static_cast<std::uint16_t>(~cellflag::kProtected);
    });
}

void LevelMap::clearHalfCellsRect(int x, int y, int w, int h) {
    forTiles(x, y, w, h, [this](int i, int j) {
        // Bit 0 of k steps in x and bit 1 in y: k = 2 is the half-cell (2i, 2j + 1). markFloor
        // reads its pattern in the same numbering.
        for (int k = 0; k < 4; ++k) halfCells_[halfIndex(2 * i + (k & 1), 2 * j + (k >> 1))] = 0;
    });
}

// The type is passed in, so an area can be marked by the floor rules of another type than the
// map's own.
void LevelMap::markFloor(std::uint32_t dungeonType, int x, int y, int w, int h) {
    forTiles(x, y, w, h, [this, dungeonType](int i, int j) {
        if (cellFlags_[tileIndex(i, j)] & cellflag::kProtected) return;
        std::uint8_t pattern = leveltiles::floorPattern(dungeonType, tiles_[tileIndex(i, j)]);
        for (int k = 0; k < 4; ++k) {
            // A pattern of 5 has bits 0 and 2 set and marks (2i, 2j) and (2i, 2j + 1). The mark
            // overwrites what stood there, so a spawn's mark set before this pass would be lost.
            if (pattern & (1u << k))
                halfCells_[halfIndex(2 * i + (k & 1), 2 * j + (k >> 1))] = halfcell::kFloor;
        }
    });
}

// Tile numbers are replaced in place, so a markFloor that runs afterwards looks up the new ones.
void LevelMap::markSpecialTiles() {
    for (std::uint16_t& t : tiles_) t = leveltiles::specialTile(dungeonType_, t);
}

// Tile (3, 5) offers (6, 10), (7, 11), (7, 10) and (6, 11) in that order. Changing the walk
// changes which positions the same seed yields.
int LevelMap::collectFloorHalfCells(RandomBag& bag) const {
    // The order matters: every push draws, so the bag's order follows this walk.
    static const int kOrder[4][2] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (cellFlags_[tileIndex(x, y)] & cellflag::kProtected) continue;
            for (const auto& d : kOrder) {
                int hx = 2 * x + d[0];
                int hy = 2 * y + d[1];
                // Only a plain floor mark qualifies, so half-cells already taken by a spawn stay
                // out of the bag.
                if (halfCells_[halfIndex(hx, hy)] == halfcell::kFloor)
                    bag.push(RandomBag::pack(static_cast<std::uint16_t>(hx),
                                             static_cast<std::uint16_t>(hy)));
            }
        }
    }
    return bag.count();
}
