// Levels in play made from level maps with their dungeon type's tables read from the archives:
// the kit's town stamped from its layout, and a random cathedral level of a seed. Shared by
// the window tests and the level drawing benchmark (no test framework in here).
#pragma once
#include <memory>

#include "app/base/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "dungeon/GeneratorParams.h"
#include "world/DunBlock.h"
#include "world/Level.h"
#include "world/LevelDataFiles.h"
#include "world/LevelMap.h"
#include "world/TileGrid.h"

namespace rendertest {

inline std::unique_ptr<Level> levelFromMap(const LevelMap& map, int number) {
    const int type = static_cast<int>(map.dungeonType());
    auto grid = std::make_unique<TileGrid>(
        leveldata::loadLevelTileTable(type), leveldata::loadLevelSolidTable(type),
        leveldata::loadLevelAutomapTable(type), map.width(), map.height());
    if (!grid->copyFromMap(map, 0, 0, map.width(), map.height())) return nullptr;
    auto level = std::make_unique<Level>(std::move(grid));
    level->number = number;
    level->dungeonType = map.dungeonType();
    return level;
}

inline std::unique_ptr<LevelMap> kitTownMap() {
    auto town = std::make_unique<LevelMap>("RADUROVI", 96, 96, 0, 1, 0);
    town->stampDun(DunBlock::load("levels\\towndata\\town96x96.dun"), 0, 0);
    return town;
}

inline std::unique_ptr<LevelMap> randomCathedralMap(unsigned seed, int level) {
    crt::srand(seed);
    CathedralGenerator generator(levelParameters(level, 0));
    return generator.generate(level);
}

// The cell of a piece nearest a point of the map.
inline TilePoint nearestCellOf(const TileGrid& grid, int piece, int cx, int cy) {
    TilePoint best{0, 0};
    long bestDistance = -1;
    for (int x = 0; x < grid.widthCells(); ++x) {
        for (int y = 0; y < grid.heightCells(); ++y) {
            const TileCell* c = grid.cellAt(x, y);
            if (c->tile == 0 || c->piece != piece) continue;
            const long d =
                static_cast<long>(x - cx) * (x - cx) + static_cast<long>(y - cy) * (y - cy);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
            }
        }
    }
    return best;
}

// The floor cell nearest the map's middle (a floor piece is one without wall parts).
inline TilePoint middleFloorCell(const TileGrid& grid, int floorPiece) {
    return nearestCellOf(grid, floorPiece, grid.widthCells() / 2, grid.heightCells() / 2);
}

}  // namespace rendertest
