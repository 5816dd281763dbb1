#include "world/LevelServices.h"

#include "actors/MonsterTables.h"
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

void LevelServices::loadMonsterGraphics(std::int32_t type) {
    const actors::MonsterType& row = actors::monsterType(type);
    const int kind = row.graphicsId;
    const int translation = row.colourTranslation;
    ResourceManager& resources = ResourceManager::instance();
    if (!resources.hasMonsterGraphics(kind)) resources.loadMonsterGraphics(kind);
    if (!resources.hasMonsterColourVariant(kind, translation)) {
        resources.loadMonsterColourVariant(kind, translation);
    }
}

LevelServices& LevelServices::defaults() {
    // Never deleted: a level left loaded in a singleton still unloads through it at exit.
    static LevelServices* services = new LevelServices;
    return *services;
}
