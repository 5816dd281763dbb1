// Paths and reads of the TIL, SOL and AMP tables.
#include "world/LevelDataFiles.h"

#include "common/LoaderError.h"
#include "common/Log.h"
#include "common/ResourceLoaders.h"

namespace leveldata {
namespace {

const char* const kStems[kDungeonTypeCount] = {
    "levels\\towndata\\town", "levels\\l1data\\l1",  "levels\\l2data\\l2",  "levels\\l3data\\l3",
    "levels\\l4data\\l4",     "Nlevels\\L5Data\\l5", "Nlevels\\L6Data\\l6",
};

// A TIL holds whole tiles of four piece numbers, or it is damaged.
constexpr std::size_t kTileBytes = 8;

// recordBytes: the size of the table's records, checked when above 1.
std::unique_ptr<DataBuffer> loadTable(int dungeonType, const char* extension, ResourceKind kind,
                                      std::size_t recordBytes = 1) {
    const std::string path = tablePath(dungeonType, extension);
    std::unique_ptr<DataBuffer> table;
    loadResourceFile(path, 0, kind, table);
    if (!table) raiseCannotRead(resourceKindWord(kind), path);
    if (recordBytes > 1 && (table->size() == 0 || table->size() % recordBytes != 0)) {
        // A cut table would read as tiles of nothing: the level is refused instead.
        Log::writeLine("WORLD: Level table " + path +
                       " is damaged: " + std::to_string(table->size()) +
                       " bytes, not whole records of " + std::to_string(recordBytes) + ".");
        raiseCannotRead(resourceKindWord(kind), path);
    }
    return table;
}

}  // namespace

std::string tablePath(int dungeonType, const char* extension) {
    const int type = dungeonType >= 0 && dungeonType < kDungeonTypeCount ? dungeonType : 0;
    return std::string(kStems[type]) + extension;
}

std::unique_ptr<DataBuffer> loadLevelTileTable(int dungeonType) {
    return loadTable(dungeonType, ".til", ResourceKind::LevelTil, kTileBytes);
}

std::unique_ptr<DataBuffer> loadLevelSolidTable(int dungeonType) {
    return loadTable(dungeonType, ".sol", ResourceKind::LevelSol);
}

std::unique_ptr<DataBuffer> loadLevelAutomapTable(int dungeonType) {
    return loadTable(dungeonType, ".amp", ResourceKind::LevelAmp);
}

std::uint8_t solidFlags(const DataBuffer& sol, std::int32_t piece) {
    if (sol.empty() || piece < 0 || static_cast<std::uint32_t>(piece) >= sol.size()) return 0;
    return sol.data()[piece] & 0x0F;
}

std::uint16_t tilePiece(const DataBuffer& til, std::int32_t tile, int quarter) {
    if (til.empty() || tile < 1 || quarter < 0 || quarter > 3) return 0;
    const std::uint64_t at = 8ull * static_cast<std::uint64_t>(tile - 1) + 2u * quarter;
    if (at + 2 > til.size()) return 0;
    return static_cast<std::uint16_t>(til.data()[at] | til.data()[at + 1] << 8);
}

}  // namespace leveldata
