// Fuzzes the DUN reader and the stamps built on it: any file is read or refused with the file
// error, and a read block stamped anywhere on a map or a piece stays inside them.
#include <cstdint>
#include <vector>

#include "common/Errors.h"
#include "world/DunBlock.h"
#include "world/LevelMap.h"
#include "world/RandomBag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    // The first bytes choose the map and the stamp position; the rest is the file.
    int mapSide = 1 + data[0] % 48;
    int x = static_cast<std::int8_t>(data[1]);
    int y = static_cast<std::int8_t>(data[2]);
    std::uint32_t type = data[3] % 8;
    bool keepEmpty = data[4] & 1;
    int rectangle = static_cast<std::int8_t>(data[5]);
    DunBlock dun;
    try {
        dun = DunBlock::parse(data + 6, size - 6, "fuzz.dun");
    } catch (const fileerror::fileError&) {
        return 0;
    }
    LevelMap map("FUZZ", mapSide, mapSide + 3, type, 1, 1);
    map.keepEmptyCells = keepEmpty;
    map.stampDun(dun, x, y);
    map.protectRect(x, y, rectangle, mapSide);
    map.clearHalfCellsRect(y, x, mapSide, rectangle);
    map.markFloor(type, rectangle, x, mapSide, mapSide);
    map.markSpecialTiles();
    RandomBag bag;
    map.collectFloorHalfCells(bag);
    while (bag.count() > 0) {
        std::uint32_t cell = bag.pop();
        map.addSpawnShort(7, RandomBag::unpackX(cell), RandomBag::unpackY(cell), 1, 0, 0);
    }

    MapPiece piece(2, 1, false);
    piece.keepEmptyCells = keepEmpty;
    piece.allocateTiles(mapSide % 13, rectangle & 7);
    piece.fillFromDun(dun, type, x, y, rectangle, x, dun.height() + 2, dun.width() + 2);
    return 0;
}
