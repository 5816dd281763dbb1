// Writes into a piece stay inside its tiles, whatever size a caller asks for.
#include "world/MapPiece.h"

#include "world/DunBlock.h"
#include "world/LevelTileTables.h"

MapPiece::MapPiece(int type, int id, bool keep) : type(type), id(id), keep(keep) {}

bool MapPiece::addSpawn(int kind, int x, int y, int type, int p0, int p1, int p2, int p3) {
    spawns_.push_back(SpawnRecord::make(kind, x, y, type, p0, p1, p2, p3));
    return true;
}

void MapPiece::allocateTiles(int width, int height) {
    // A negative size on either side gives an empty piece. Both fields and the vector change
    // together, because setTile and tile check only the fields before they index.
    if (width < 0 || height < 0) width = height = 0;
    width_ = width;
    height_ = height;
    tiles_.assign(static_cast<std::size_t>(width) * height, 0);
}

bool MapPiece::setTile(int x, int y, int tile) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // Tiles of one x lie together, so with a height of 5 tile (2, 3) is at index 13. The value is
    // cut to 16 bits.
    tiles_[static_cast<std::size_t>(x) * height_ + y] = static_cast<std::uint16_t>(tile);
    return true;
}

std::uint16_t MapPiece::tile(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return tiles_[static_cast<std::size_t>(x) * height_ + y];
}

void MapPiece::fillFromDun(const DunBlock& dun, std::uint32_t dungeonType, int tx, int ty,
                           int rowOffset, int columnOffset, int rows, int cols) {
    for (int a = 0; a < rows; ++a) {
        for (int b = 0; b < cols; ++b) {
            std::int16_t value = dun.cell(columnOffset + b, rowOffset + a);
            int tile = value;
            // Zero and negative DUN cells count as empty. With keepEmptyCells they go through
            // setTile as they are, so -1 would be stored as 65535.
            if (value <= 0 && !keepEmptyCells) tile = leveltiles::emptyCellTile(dungeonType);
            setTile(tx + a, ty + b, tile);
        }
    }
}

bool MapPiece::setTilesFromRows(int x0, int y0, int w, int h, const std::int16_t* rows) {
    if (x0 < 0 || y0 < 0 || w < 0 || h < 0 || x0 + w > width_ || y0 + h > height_) return false;
    // The source always advances five values per x, whatever h is: tile (x0 + 1, y0) comes from
    // rows[5].
    for (int a = 0; a < w; ++a)
        for (int b = 0; b < h; ++b) setTile(x0 + a, y0 + b, rows[a * 5 + b]);
    return true;
}
