// The default level services: the level tables and graphics the resource manager reads.
#include "world/LevelServices.h"

#include "world/LevelDataFiles.h"
#include "world/assets/ResourceManager.h"
#include "world/TileGrid.h"
#include "world/WorldServices.h"

std::unique_ptr<WorldServices> LevelServices::makeWorldServices(Level&) {
    return nullptr;
}

std::unique_ptr<TileGrid> LevelServices::makeGrid(std::uint32_t dungeonType,
                                                  std::uint16_t widthTiles,
                                                  std::uint16_t heightTiles) {
    const int type = static_cast<int>(dungeonType);
    return std::make_unique<TileGrid>(
        leveldata::loadLevelTileTable(type), leveldata::loadLevelSolidTable(type),
        leveldata::loadLevelAutomapTable(type), widthTiles, heightTiles);
}

void LevelServices::clearLevelCaches() {
    ResourceManager::instance().clearLevelCaches();
}

void LevelServices::loadItemGraphics(std::int32_t id) {
    ResourceManager::instance().loadItemGraphics(id);
}

void LevelServices::loadMissileGraphics(std::int32_t kind) {
    ResourceManager::instance().loadMissileGraphics(kind);
}

void LevelServices::loadObjectGraphics(std::int32_t id) {
    ResourceManager::instance().loadObjectGraphics(id);
}

LevelServices& LevelServices::defaults() {
    // Never deleted: a level left loaded in a singleton still unloads through it at exit.
    static LevelServices* services = new LevelServices;
    return *services;
}
