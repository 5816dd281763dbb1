// Levels in play made from level maps with their dungeon type's tables read from the archives:
// the kit's town from the town builder, and a random cathedral level of a seed. Shared by the
// window tests and the level drawing benchmark (no test framework in here).
#pragma once
#include <memory>

#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "dungeon/FixedLevels.h"
#include "dungeon/GeneratorParams.h"
#include "world/DunBlock.h"
#include "world/Level.h"
#include "world/LevelDataFiles.h"
#include "world/LevelMap.h"
#include "world/LevelTileTables.h"
#include "world/TileGrid.h"
#include "world/assets/ResourceManager.h"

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

// Needs the kit's archives open.
inline std::unique_ptr<LevelMap> kitTownMap() {
    return buildTown(resourceLayouts());
}

inline std::unique_ptr<LevelMap> randomCathedralMap(unsigned seed, int level) {
    crt::srand(seed);
    CathedralGenerator generator(levelParameters(level, 0));
    return generator.generate(level);
}

// Level `number` of a seed from the cathedral builder with its light and sight made, and its
// tile sheets loaded by the resource manager (the kit's archives open); false when any part
// cannot be made.
inline bool cathedralLevelWithSheets(unsigned seed, int number, std::unique_ptr<LevelMap>& map,
                                     std::unique_ptr<Level>& level, const TileSheets*& sheets) {
    map = randomCathedralMap(seed, number);
    if (!map) return false;
    level = levelFromMap(*map, number);
    if (!level) return false;
    level->createLightAndSight();
    ResourceManager& manager = ResourceManager::instance();
    if (!manager.loadTilesetTexture(1, map->paletteVariant())) return false;
    sheets = manager.getTilesetTexture(1, map->paletteVariant());
    return sheets != nullptr;
}

// A fixed level built by its builder from the kit's layouts (needs the kit's archives open).
inline std::unique_ptr<LevelMap> kitFixedMap(int levelNumber) {
    crt::srand(1);
    return buildFixedLevel(resourceLayouts(), levelNumber, 0);
}

// The first tile of a dungeon type whose four half-cells all have the floor pattern given;
// 0 when none has it. Types 5 and 6 share the tables of types 1 and 2.
inline int tileOfPattern(int type, std::uint8_t pattern, int highestTile) {
    const std::uint32_t tableType = type == 5   ? 1
                                    : type == 6 ? 2
                                                : static_cast<std::uint32_t>(type);
    for (int tile = 1; tile <= highestTile; ++tile)
        if (leveltiles::floorPattern(tableType, tile) == pattern) return tile;
    return 0;
}

// The rooms of the kit's lair layout on a map of another dungeon type: the layout's floor
// and wall tiles become that type's own all-floor and all-wall tiles.
inline std::unique_ptr<LevelMap> kitRoomsMap(int type, int variant, int highestTile) {
    constexpr int kLayoutFloor = 7, kLayoutWall = 8;
    const int floor = tileOfPattern(type, 0xF, highestTile);
    const int wall = tileOfPattern(type, 0x0, highestTile);
    if (floor == 0 || wall == 0) return nullptr;
    auto map =
        std::make_unique<LevelMap>("ROOMS", 40, 40, static_cast<std::uint32_t>(type), variant, 0);
    map->stampDun(DunBlock::load("levels\\l3data\\lair.dun"), 2, 2);
    for (int x = 0; x < map->width(); ++x)
        for (int y = 0; y < map->height(); ++y) {
            const int tile = map->tile(x, y);
            if (tile == kLayoutFloor) map->setTile(x, y, floor);
            if (tile == kLayoutWall) map->setTile(x, y, wall);
        }
    return map;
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
