// The run-time map of a level in play: every map tile split into 2 x 2 cells, each with its
// MIN piece, its tile, the flag bits that say what may stand on it or pass through it, and
// the path finder's state. Every walkability, occupancy, line-of-fire, door and screen-pick
// question of the game goes through here.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/DataBuffer.h"
#include "common/TilePoint.h"
#include "world/CellPosition.h"

class HitTarget;
struct Camera;

constexpr std::uint16_t kNoPiece = 10000;
// 0x01 | 0x08 | 0x10 | 0x20 | 0x40 | 0x80: cells without a tile and tiles marked blocked.
constexpr std::uint32_t kBlockedCellFlags = 249;

// Cell flag bits.
enum CellFlag : std::uint32_t {
    kCellSolid = 0x01,        // solid or taken: nothing else walks here
    kCellBlocksLight = 0x02,  // blocks light and sight
    kCellBlocksMissiles = 0x04,
    kCellSolBit8 = 0x08,
    kCellOccupied = 0x10,  // blocked for walking and placing
    kCellMissileCompanion = 0x20,
    kCellNoDiagonal = 0x40,  // the path finder's corner rule
    kCellDoorClosed = 0x80,
    kCellAutomapSeen = 0x200,
};

struct TileCell {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::uint16_t piece = 0;
    std::uint16_t tile = 0;
    std::uint32_t flags = 0;
    // One bit per kind of floor effect lying here (0x01..0x08); 0x20 the automap's quest sign.
    std::uint32_t effectBits = 0;
    HitTarget* target = nullptr;    // rebuilt every frame by the world
    HitTarget* occupant = nullptr;  // maintained by the world
    std::uint8_t pathState = 0;
    TileCell* parent = nullptr;
    std::uint16_t g = 0;
    std::uint16_t h = 0;
    std::uint16_t f = 0;
};

// A block of map tiles as the grid reads it (a level map or a map piece): tile (i, j) of the
// block is entry i * height + j; ids are widened to int so damaged ones can be told apart.
struct MapTiles {
    std::int32_t cellCount = 0;
    std::int32_t height = 0;
    std::function<std::int32_t(std::int32_t index)> tileAt;
    std::function<bool(std::int32_t x, std::int32_t y)> isBlocked;  // empty: never blocked
};

class TileGrid {
  public:
    static constexpr std::uint32_t kTilRecordSize = 8;

    // Takes the dungeon type's TIL, SOL and AMP tables over (any may be null: not loaded).
    TileGrid(std::unique_ptr<DataBuffer> til, std::unique_ptr<DataBuffer> sol,
             std::unique_ptr<DataBuffer> amp, std::uint16_t widthTiles, std::uint16_t heightTiles);
    ~TileGrid();
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    std::uint16_t widthCells() const { return widthCells_; }
    std::uint16_t heightCells() const { return heightCells_; }
    std::uint16_t widthTiles() const { return widthTiles_; }
    std::uint16_t heightTiles() const { return heightTiles_; }

    bool contains(std::int32_t x, std::int32_t y) const {
        return static_cast<std::uint32_t>(x) < widthCells_ &&
               static_cast<std::uint32_t>(y) < heightCells_;
    }
    bool contains(TilePoint p) const { return contains(p.x, p.y); }
    // Null outside the grid.
    TileCell* cellAt(std::int32_t x, std::int32_t y) {
        return contains(x, y) ? &cells_[static_cast<std::size_t>(x) * heightCells_ + y] : nullptr;
    }
    const TileCell* cellAt(std::int32_t x, std::int32_t y) const {
        return contains(x, y) ? &cells_[static_cast<std::size_t>(x) * heightCells_ + y] : nullptr;
    }
    TileCell* cellAt(TilePoint p) { return cellAt(p.x, p.y); }
    const TileCell* cellAt(TilePoint p) const { return cellAt(p.x, p.y); }

    // The four pieces of a tile id in cell order (2tx,2ty), (2tx,2ty+1), (2tx+1,2ty),
    // (2tx+1,2ty+1). False for an id the grid treats as no tile (0, negative, past the
    // table); all pieces 0 without a table.
    bool tilePieces(std::int32_t tile, std::uint16_t (&pieces)[4]) const;
    // The low four SOL bits of a piece; 0 past the table or without one.
    std::uint8_t solOf(std::uint32_t piece) const;
    std::uint8_t solAt(const TileCell& cell) const { return solOf(cell.piece); }

    // Writes tiles (x0 .. x0 + w - 1, y0 .. y0 + h - 1) from a block whose tile (0, 0) is
    // the first one written. A block that does not fit is refused whole.
    bool copyFromMap(const MapTiles& block, std::int32_t x0, std::int32_t y0, std::int32_t w,
                     std::int32_t h);
    template <class Block>
    bool copyFromMap(const Block& block, std::int32_t x0, std::int32_t y0, std::int32_t w,
                     std::int32_t h) {
        MapTiles tiles;
        tiles.cellCount = block.cellCount();
        tiles.height = block.height();
        tiles.tileAt = [&block](std::int32_t i) {
            return static_cast<std::int32_t>(block.tiles()[i]);
        };
        tiles.isBlocked = [&block](std::int32_t x, std::int32_t y) {
            return block.isBlocked(x, y);
        };
        return copyFromMap(tiles, x0, y0, w, h);
    }
    // Stores piece and tile and clears the effect bits; with apply the flags become the
    // given ones plus their derived bits.
    bool setCell(std::int32_t x, std::int32_t y, std::uint16_t tile, std::uint16_t piece,
                 std::uint32_t flags, bool apply);
    // Rewrites one tile's four cells; only the cells whose applyMask bit is set take flags.
    bool refreshTileCells(std::int32_t tx, std::int32_t ty, std::uint32_t applyMask,
                          std::int32_t tile);

    bool isCellFree(std::int32_t x, std::int32_t y, std::uint32_t mask) const;
    bool tryOccupyCell(std::int32_t x, std::int32_t y, std::uint32_t mask);
    bool clearCellFlags(std::int32_t x, std::int32_t y, std::uint32_t mask);
    bool markCellOccupied(std::int32_t x, std::int32_t y);
    bool clearCellOccupied(std::int32_t x, std::int32_t y);
    bool canPlaceAt(std::int32_t x, std::int32_t y) const;
    bool isSolClear(TilePoint cell) const;

    bool setDoorState(std::int32_t x, std::int32_t y, bool open, bool blocksLight);

    // The cell under a world pixel; (0xFFFF, 0xFFFF) off the grid. After the corner
    // correction the answer may lie just off the grid: callers test it with contains.
    TilePoint screenToCell(std::int32_t x, std::int32_t y, bool addCamera) const;
    // Whether a straight shot from the centre of one cell reaches another.
    bool isLineClear(TilePoint from, TilePoint to, std::int32_t maxDistance,
                     std::int32_t stepLength) const;
    // The stepPoint direction of cell b seen from cell a on the screen.
    std::int32_t screenDirection(TilePoint a, TilePoint b) const;

    // A tile id's AMP record: its automap type and its flag byte; 0 past the table or
    // without one.
    std::uint8_t automapType(std::int32_t tile) const { return amp_ ? amp_->pairByte0(tile) : 0; }
    std::uint8_t automapFlags(std::int32_t tile) const { return amp_ ? amp_->pairByte1(tile) : 0; }
    bool isAutomapMarked(TilePoint cell) const;
    bool isAutomapMarkedEmpty(TilePoint cell) const;
    // -1..11: the frame of the edge the renderers draw around a cell without a tile.
    std::int32_t automapNeighbourShape(std::int32_t x, std::int32_t y) const;

    // The screen offsets' view tables (renderers walk them through the grid). Read from the
    // screen offsets at each call: a change of display mode rebuilds them while a level is
    // in play, and a pointer kept from before would dangle. Null before they are set up.
    static std::int8_t** viewCellOffsetX();
    static std::int8_t** viewCellOffsetY();
    static std::int8_t viewRows();
    static std::int8_t viewColumns();
    Camera& camera() const { return *camera_; }

    // Cell centre in world pixels.
    static std::int32_t centreX(TilePoint c) { return cellCentreX(c); }
    static std::int32_t centreY(TilePoint c) { return cellCentreY(c); }

  private:
    void initCells();
    void writeTile(std::int32_t tx, std::int32_t ty, std::int32_t tile, bool blocked,
                   std::uint32_t applyMask);

    std::vector<TileCell> cells_;
    std::uint16_t widthCells_ = 0;
    std::uint16_t heightCells_ = 0;
    std::uint16_t widthTiles_ = 0;
    std::uint16_t heightTiles_ = 0;
    std::unique_ptr<DataBuffer> til_;
    std::unique_ptr<DataBuffer> amp_;
    std::unique_ptr<DataBuffer> sol_;
    Camera* camera_ = nullptr;
};
