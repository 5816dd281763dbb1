// Shared by the fixed-level tests: the data kit's layouts in memory, small layouts of one
// floor tile kind, and counts of a map's records.
#pragma once
#include <cstdint>
#include <vector>

#include "encoders/LevelFiles.h"
#include "leveldump/MemoryLayouts.h"
#include "world/LevelMap.h"
#include "world/LevelTileTables.h"

namespace fixedkit {

// A layout of columns x rows cells, all wall, with the listed cells (column, row) on floor.
inline std::vector<std::uint8_t> walledLayout(int columns, int rows, std::int16_t wall,
                                              std::int16_t floor,
                                              const std::vector<std::pair<int, int>>& floorCells) {
    std::vector<std::int16_t> cells(static_cast<std::size_t>(columns) * rows, wall);
    for (auto [u, v] : floorCells) cells[static_cast<std::size_t>(v) * columns + u] = floor;
    return encoders::encodeDun(columns, rows, cells);
}

inline int countKind(const MapBlock& block, int kind) {
    int n = 0;
    for (const SpawnRecord& r : block.spawnRecords()) n += r.kind == kind;
    return n;
}

// Whether the floor pass of the map's type frees the half-cell on the map's final tiles.
inline bool onFloor(const LevelMap& map, int hx, int hy) {
    std::uint8_t pattern = leveltiles::floorPattern(map.dungeonType(), map.tile(hx / 2, hy / 2));
    int bit = (hx & 1) | (hy & 1) << 1;
    return (pattern >> bit) & 1;
}

}  // namespace fixedkit
