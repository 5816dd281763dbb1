// Building the tile grid from map blocks, and its cell, door, pick and line queries.
#include "world/TileGrid.h"

#include <cstdlib>
#include <string>

#include "common/CalculationModule.h"
#include "common/Log.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"

namespace {

// Builds the cells of a level and answers questions about them from two sources: the flags stored
// in each cell, which change in play, and the SOL bits of its piece, looked up through solOf.
// Tiles enter by copyFromMap or refreshTileCells, pass through writeTile, which finds their four
// pieces, and end in setCell. The occupancy and door methods afterwards change flags only. The
// pixel queries turn world pixels back into cells, and isLineClear walks a shot by asking
// screenToCell at each step.
void refuse(const std::string& what) {
    Log::writeLine("GRID: " + what + " refused: off the grid.");
}

}  // namespace

TileGrid::TileGrid(std::unique_ptr<DataBuffer> til, std::unique_ptr<DataBuffer> sol,
                   std::unique_ptr<DataBuffer> amp, std::uint16_t widthTiles,
                   std::uint16_t heightTiles)
    : widthTiles_(widthTiles),
      heightTiles_(heightTiles),
      til_(std::move(til)),
      amp_(std::move(amp)),
      sol_(std::move(sol)),
      camera_(&Camera::instance()) {
    // Twice the tile counts; a map too big for 16-bit cells keeps what fits.
    std::uint32_t w = std::min<std::uint32_t>(2u * widthTiles, 0xFFFEu);
    std::uint32_t h = std::min<std::uint32_t>(2u * heightTiles, 0xFFFEu);
    // The cap of 0xFFFE keeps the count even and makes 0xFFFD the highest possible index, so the
    // off-grid answer (0xFFFF, 0xFFFF) can never name a real cell.
    widthCells_ = static_cast<std::uint16_t>(w);
    heightCells_ = static_cast<std::uint16_t>(h);
    cells_.resize(static_cast<std::size_t>(w) * h);
    initCells();
}

TileGrid::~TileGrid() = default;

// Cells lie column by column, the same x * heightCells_ + y that cellAt uses. One step in x moves
// a cell's box 32 pixels left and 16 down, one in y 32 right and 16 down. Cell (2, 5) gets left
// 64, right 128, top 112 and bottom 144. The boxes overlap; screenToCell depends on exactly these
// formulas.
void TileGrid::initCells() {
    for (std::uint32_t x = 0; x < widthCells_; ++x) {
        for (std::uint32_t y = 0; y < heightCells_; ++y) {
            TileCell& c = cells_[static_cast<std::size_t>(x) * heightCells_ + y];
            c = TileCell{};
            c.x = static_cast<std::uint16_t>(x);
            c.y = static_cast<std::uint16_t>(y);
            c.left = 32 * (static_cast<std::int32_t>(y) - static_cast<std::int32_t>(x)) - 32;
            c.right = c.left + 64;
            c.top = 16 * static_cast<std::int32_t>(x + y);
            c.bottom = c.top + 32;
        }
    }
}

std::int8_t** TileGrid::viewCellOffsetX() {
    return ScreenOffsets::viewCellOffsetX;
}
std::int8_t** TileGrid::viewCellOffsetY() {
    return ScreenOffsets::viewCellOffsetY;
}
std::int8_t TileGrid::viewRows() {
    return ScreenOffsets::viewRows;
}
std::int8_t TileGrid::viewColumns() {
    return ScreenOffsets::viewColumns;
}

// Tile ids count from 1, so tile 1 is the record at byte 0 and tile 3 the one at byte 16. When the
// answer is false the pieces are left unset and must not be read.
bool TileGrid::tilePieces(std::int32_t tile, std::uint16_t (&pieces)[4]) const {
    if (tile <= 0) return false;
    if (!til_ || til_->empty()) {
        for (std::uint16_t& p : pieces) p = 0;
        return true;
    }
    // Ids beyond the table (65535 and negative ids reach here on some fixed levels) are no
    // tile, as SOL and AMP read 0 past their ends.
    const std::uint32_t records = til_->size() / kTilRecordSize;
    if (static_cast<std::uint32_t>(tile) > records) return false;
    const std::uint8_t* record =
        til_->data() + (static_cast<std::size_t>(tile) - 1) * kTilRecordSize;
    for (int i = 0; i < 4; ++i) {
        // Pieces are stored low byte first: bytes 0x2C, 0x01 give piece 300.
        pieces[i] = static_cast<std::uint16_t>(record[2 * i] | (record[2 * i + 1] << 8));
    }
    return true;
}

std::uint8_t TileGrid::solOf(std::uint32_t piece) const {
    if (!sol_ || piece >= sol_->size()) return 0;
    return sol_->data()[piece] & 0x0F;
}

// Bit 1 of k is the step in x and bit 0 the step in y, so k = 2 is cell (2tx + 1, 2ty), matching
// the piece order of tilePieces. The mask bit k decides only about the flags; piece and tile are
// written in any case.
void TileGrid::writeTile(std::int32_t tx, std::int32_t ty, std::int32_t tile, bool blocked,
                         std::uint32_t applyMask) {
    std::uint16_t pieces[4];
    const bool hasTile = tilePieces(tile, pieces);
    for (int k = 0; k < 4; ++k) {
        const std::int32_t x = 2 * tx + (k >> 1);
        const std::int32_t y = 2 * ty + (k & 1);
        const bool apply = (applyMask >> k) & 1;
        if (!hasTile) {
            setCell(x, y, 0, kNoPiece, kBlockedCellFlags, apply);
            continue;
        }
        // A blocked tile keeps its id and pieces, but its flags come from the fixed value instead
        // of SOL.
        const std::uint32_t flags = blocked ? kBlockedCellFlags : solOf(pieces[k]);
        setCell(x, y, static_cast<std::uint16_t>(tile), pieces[k], flags, apply);
    }
}

bool TileGrid::copyFromMap(const MapTiles& block, std::int32_t x0, std::int32_t y0, std::int32_t w,
                           std::int32_t h) {
    if (w <= 0 || h <= 0) return true;
    // The furthest entry the loop will read. With height 40, w = 3 and h = 5 it is 2 * 40 + 4 =
    // 84, so the block needs at least 85 entries. The sums are done in 64 bits so that large
    // arguments cannot wrap past the tests.
    const std::int64_t lastIndex = static_cast<std::int64_t>(w - 1) * block.height + (h - 1);
    if (x0 < 0 || y0 < 0 || static_cast<std::int64_t>(x0) + w > widthCells_ / 2 ||
        static_cast<std::int64_t>(y0) + h > heightCells_ / 2 || block.height <= 0 ||
        lastIndex >= block.cellCount || !block.tileAt) {
        Log::writeLine("GRID: Map block of " + std::to_string(w) + " x " + std::to_string(h) +
                       " tiles at (" + std::to_string(x0) + ", " + std::to_string(y0) +
                       ") refused: it does not fit the grid or its own tiles.");
        return false;
    }
    for (std::int32_t i = x0; i < x0 + w; ++i) {
        for (std::int32_t j = y0; j < y0 + h; ++j) {
            // The index counts from the block's own corner: with x0 = 10, y0 = 20 and height 8,
            // grid tile (12, 23) reads entry 2 * 8 + 3 = 19.
            const std::int32_t tile = block.tileAt((i - x0) * block.height + (j - y0));
            const bool blocked = block.isBlocked && block.isBlocked(i, j);
            writeTile(i, j, tile, blocked, 0xF);
        }
    }
    return true;
}

bool TileGrid::setCell(std::int32_t x, std::int32_t y, std::uint16_t tile, std::uint16_t piece,
                       std::uint32_t flags, bool apply) {
    TileCell* c = cellAt(x, y);
    if (!c) {
        refuse("Cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        return false;
    }
    c->piece = piece;
    c->tile = tile;
    c->effectBits = 0;
    if (apply) {
        // The old flags are replaced, not merged, so bits set during play, such as
        // kCellAutomapSeen or an occupant's, are lost unless passed in again. Flags 0x01 end as
        // 0x51 and 0x04 as 0x24.
        c->flags = flags;
        if (flags & kCellSolid) c->flags |= kCellOccupied | kCellNoDiagonal;
        if (flags & kCellBlocksMissiles) c->flags |= kCellMissileCompanion;
    }
    return true;
}

bool TileGrid::refreshTileCells(std::int32_t tx, std::int32_t ty, std::uint32_t applyMask,
                                std::int32_t tile) {
    // The tile's first and last cell both being inside means all four are, so writeTile cannot
    // stop halfway.
    if (!contains(2 * tx, 2 * ty) || !contains(2 * tx + 1, 2 * ty + 1)) {
        refuse("Tile (" + std::to_string(tx) + ", " + std::to_string(ty) + ")");
        return false;
    }
    writeTile(tx, ty, tile, false, applyMask);
    return true;
}

// Free means that none of the mask's bits is set, in the flags or in SOL. Off the grid nothing is
// free. A cell without a piece is judged by its flags alone, since kNoPiece is a marker and not a
// place in the SOL table.
bool TileGrid::isCellFree(std::int32_t x, std::int32_t y, std::uint32_t mask) const {
    const TileCell* c = cellAt(x, y);
    if (!c) return false;
    if (c->piece == kNoPiece) return (c->flags & mask) == 0;
    if (c->flags & mask) return false;
    // A mask above 32 is answered from the flags alone; solOf returns only the bits 0x01 to 0x08.
    if (mask > 32) return true;
    return (solOf(c->piece) & mask) == 0;
}

// Takes all bits of the mask or none. isCellFree has already refused cells off the grid, so cellAt
// cannot be null in the next step.
bool TileGrid::tryOccupyCell(std::int32_t x, std::int32_t y, std::uint32_t mask) {
    if (!isCellFree(x, y, mask)) return false;
    cellAt(x, y)->flags |= mask;
    return true;
}

// One mask bit that is fixed by the piece's SOL stops the whole call, even if other bits could be
// cleared. True means at least one bit was really set before: mask 0x30 on flags 0x10 clears 0x10
// and answers true.
bool TileGrid::clearCellFlags(std::int32_t x, std::int32_t y, std::uint32_t mask) {
    TileCell* c = cellAt(x, y);
    if (!c || (solOf(c->piece) & mask)) return false;
    const std::uint32_t set = c->flags & mask;
    c->flags &= ~set;
    return set != 0;
}

// A cell already taken gives false, so true tells the caller that this call set the bit.
bool TileGrid::markCellOccupied(std::int32_t x, std::int32_t y) {
    TileCell* c = cellAt(x, y);
    if (!c || (c->flags & kCellOccupied) || (solOf(c->piece) & kCellSolid)) return false;
    c->flags |= kCellOccupied;
    return true;
}

// SOL is not asked here, so the bit setCell derived for a solid piece can be cleared too;
// canPlaceAt still refuses that cell because it tests SOL itself.
bool TileGrid::clearCellOccupied(std::int32_t x, std::int32_t y) {
    TileCell* c = cellAt(x, y);
    if (!c || !(c->flags & kCellOccupied)) return false;
    c->flags &= ~static_cast<std::uint32_t>(kCellOccupied);
    return true;
}

bool TileGrid::canPlaceAt(std::int32_t x, std::int32_t y) const {
    const TileCell* c = cellAt(x, y);
    return c && !(c->flags & kCellOccupied) && !(solOf(c->piece) & kCellSolid);
}

// Looks at the piece only: closed doors and occupants, which live in the flags, make no
// difference.
bool TileGrid::isSolClear(TilePoint cell) const {
    const TileCell* c = cellAt(cell);
    return c && solOf(c->piece) == 0;
}

bool TileGrid::setDoorState(std::int32_t x, std::int32_t y, bool open, bool blocksLight) {
    TileCell* c = cellAt(x, y);
    if (!c) {
        refuse("Door at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        return false;
    }
    static const std::uint32_t kBits[] = {kCellDoorClosed, kCellSolBit8,     kCellMissileCompanion,
                                          kCellOccupied,   kCellBlocksLight, kCellBlocksMissiles};
    // The two light and missile bits stand last in the list so that a shorter count leaves them
    // out. Opening must therefore pass the same blocksLight as closing did, or those two bits stay
    // set.
    const int count = blocksLight ? 6 : 4;
    const std::uint8_t sol = solOf(c->piece);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t bit = kBits[i];
        if (open) {
            // Bits the piece has in SOL survive the opening: flags 0xB8 over SOL 0x08, without
            // blocksLight, become 0x08.
            if ((c->flags & bit) && !(sol & bit)) c->flags &= ~bit;
        } else if (isCellFree(x, y, bit)) {
            c->flags |= bit;
        }
    }
    if (!open && !(c->flags & kCellOccupied) && !(sol & kCellSolid)) c->flags |= kCellOccupied;
    return true;
}

// First finds the 64 x 32 box that holds the point, among cells whose column and row sum is even,
// as those boxes tile the plane without overlap. The corner mask then moves the point to one of
// the four neighbours if it lies outside the diamond. Pixel (100, 90) gives v = 2 and u = 2, so
// column 0, row 4, whose box starts at (96, 64); the mask is read at mx = 4, my = 26.
TilePoint TileGrid::screenToCell(std::int32_t x, std::int32_t y, bool addCamera) const {
    if (addCamera) {
        x += camera_->x;
        y += camera_->y;
    }
    const TilePoint none{0xFFFF, 0xFFFF};
    // Left and top of cell (0, 0).
    const std::int32_t l0 = -32;
    const std::int32_t t0 = 0;
    const std::int32_t b = l0 + 32 - x;
    const std::int32_t a = t0 + 16 - y;
    // Rounds x / 64 to the nearest box. The 31 for negative x settles the ties so that a box owns
    // its left edge but not its right: x = -32 gives 0 and x = 32 gives 1.
    const std::int32_t v = (std::abs(b) + (x >= 0 ? 32 : 31)) >> 6;
    std::int32_t u = (std::abs(a) + 16) >> 5;
    if (a >= 0) u = -u;
    std::int32_t column = b >= 0 ? u + v : u - v;
    std::int32_t row = b >= 0 ? u - v : u + v;
    // A point in a corner of a box belongs to the neighbour, which may be a cell of the
    // grid's last row or column whose centre lies in the box of a cell just past the edge:
    // such a candidate is corrected first and only then tested against the grid.
    if (column < -1 || row < -1 || column > widthCells_ || row > heightCells_) return none;
    std::uint8_t** mask = ScreenOffsets::viewCornerMask;
    const std::int32_t left = 32 * (row - column) - 32;
    const std::int32_t top = 16 * (column + row);
    const std::int32_t my = y - top;
    const std::int32_t mx = x - left;
    if (mask && my >= 0 && my < ScreenOffsets::kCornerMaskRows && mx >= 0 &&
        mx < ScreenOffsets::kCornerMaskColumns) {
        // Each code steps to the cell half a box away: row - 1 is up left, column - 1 up right,
        // column + 1 down left, row + 1 down right.
        switch (mask[my][mx]) {
            case 1:
                --row;
                break;
            case 2:
                --column;
                break;
            case 3:
                ++column;
                break;
            case 4:
                ++row;
                break;
            default:
                break;
        }
    }
    if (!contains(column, row)) return none;
    return {static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row)};
}

bool TileGrid::isLineClear(TilePoint from, TilePoint to, std::int32_t maxDistance,
                           std::int32_t stepLength) const {
    const std::int32_t fx = centreX(from);
    const std::int32_t fy = centreY(from);
    const std::int32_t tx = centreX(to);
    const std::int32_t ty = centreY(to);
    const std::int32_t angle = angleBetween(fy, ty, fx, tx);
    const std::int64_t dx = tx - fx;
    const std::int64_t dy = ty - fy;
    const std::int64_t index = (dx * dx + dy * dy) >> 8;
    // The table is indexed by the squared distance divided by 256; the cap is applied in 64 bits,
    // before the value is narrowed to int.
    const std::int32_t d = CalculationModule::distance(
        static_cast<int>(std::min<std::int64_t>(index, CalculationModule::kDistanceEntries)));
    if (d <= 0) return true;
    // A step of 0 would never arrive.
    const std::int32_t step = stepLength > 0 ? stepLength : 1;
    const double cosine = cosDeg(angle);
    const double sine = sinDeg(angle);
    for (std::int32_t s = step;; s += step) {
        // Tested before the sample is taken, so the limit applies to whole steps. With d = 50 and
        // step 20 the samples are 20, 40 and 60; a maxDistance of 55 fails unless an earlier
        // sample already lay in the target cell.
        if (s > maxDistance) return false;
        const std::int32_t px = fx + static_cast<std::int32_t>(s * cosine);
        // Subtracted because pixel y grows downward.
        const std::int32_t py = fy - static_cast<std::int32_t>(s * sine);
        const TilePoint p = screenToCell(px, py, false);
        const TileCell* c = cellAt(p);
        if (!c) return false;
        // Must come before the blocking test, so that a target cell which itself blocks missiles
        // can still be hit.
        if (p == to) return true;
        if ((c->flags & kCellBlocksMissiles) || (solOf(c->piece) & kCellBlocksMissiles))
            return false;
        // The full distance is covered without a block; this ends the walk when rounding makes the
        // samples miss the target cell.
        if (s >= d) return true;
    }
}

// Compares the top left corners of the boxes. All boxes have the same size, so the angle is the
// same as between their centres.
std::int32_t TileGrid::screenDirection(TilePoint a, TilePoint b) const {
    const std::int32_t aTop = 16 * (a.x + a.y);
    const std::int32_t bTop = 16 * (b.x + b.y);
    const std::int32_t aLeft = 32 * (a.y - a.x) - 32;
    const std::int32_t bLeft = 32 * (b.y - b.x) - 32;
    return CalculationModule::direction8(angleBetween(aTop, bTop, aLeft, bLeft));
}

bool TileGrid::isAutomapMarked(TilePoint cell) const {
    const TileCell* c = cellAt(cell);
    // The flag byte must equal 0x40 exactly; a record with further bits set does not count.
    return c && c->tile != 0 && amp_ && amp_->pairByte1(c->tile) == 0x40;
}

bool TileGrid::isAutomapMarkedEmpty(TilePoint cell) const {
    const TileCell* c = cellAt(cell);
    // The order matters: isAutomapMarked has shown that both the cell and amp_ exist before they
    // are used.
    return isAutomapMarked(cell) && amp_->pairByte0(c->tile) == 0;
}

std::int32_t TileGrid::automapNeighbourShape(std::int32_t x, std::int32_t y) const {
    // Odd entries are the neighbours sharing an edge, even ones the diagonal neighbours, each
    // lying between the two odd entries beside it (entry 0 between 7 and 1).
    static const std::int32_t kOffsets[8][2] = {{1, 1},   {1, 0},  {1, -1}, {0, -1},
                                                {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    bool present[8];
    for (int k = 0; k < 8; ++k) {
        const TileCell* c = cellAt(x + kOffsets[k][0], y + kOffsets[k][1]);
        present[k] = c && c->piece != kNoPiece;
    }
    // {corner, side, side, answer with both sides, answer with neither}
    struct Row {
        int corner, sideA, sideB, withSides, alone;
    };
    static const Row kRows[] = {
        {0, 1, 7, 3, 9}, {4, 5, 3, 0, 8}, {2, 3, 1, 2, 10}, {6, 5, 7, 1, 11}};
    for (const Row& r : kRows) {
        // A corner with just one of its sides present decides nothing here and is left to the
        // single-side tests below. With only neighbours 0, 1 and 2 present, no row answers and the
        // result is 7.
        if (!present[r.corner]) continue;
        if (present[r.sideA] && present[r.sideB]) return r.withSides;
        if (!present[r.sideA] && !present[r.sideB]) return r.alone;
    }
    if (present[1]) return 7;
    if (present[5]) return 5;
    if (present[7]) return 6;
    if (present[3]) return 4;
    // Reached only when none of the eight neighbours has a piece; neighbours off the grid count as
    // having none.
    return -1;
}
