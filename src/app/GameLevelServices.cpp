/*
 * Carries out what a level asks of the rest of the program, mostly by passing the call to a global
 * instance and keeping nothing itself. Textures are first loaded into the resource manager and
 * then fetched from it with the same arguments. A movie request goes to the current host and is
 * dropped when there is none. The level load and interface action hooks do nothing.
 */
#include "app/GameLevelServices.h"

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "app/GameWorldServices.h"
#include "audio/SoundSet.h"
#include "gfx/ImageLoader.h"
#include "world/ResourceManager.h"
#include "world/World.h"

std::unique_ptr<WorldServices> GameLevelServices::makeWorldServices(Level& level) {
    return std::make_unique<GameWorldServices>(level);
}

void GameLevelServices::onLevelLoad(Level&) {}

void GameLevelServices::stopInterfaceSounds() {
    SoundSet::globalInstance().stopAll();
}

void GameLevelServices::enableInterfaceActions() {}

void GameLevelServices::playMovieSequence(std::int32_t sequence) {
    if (GameHost* host = GameHost::current()) host->playMovieSequence(sequence);
}

void GameLevelServices::startProgressTimer(std::int32_t key, std::int32_t max) {
    ProgressTable& progress = GameManager::instance().progress();
    // A timer that has already advanced is left alone, so asking twice does not set it back: at 30
    // of 100 it stays there, while one at zero is set to 0 of max.
    if (progress.fraction(key) <= 0.0f) progress.set({key, 0, max});
}

void GameLevelServices::openLevelPortal(World& world, std::int32_t id) {
    world.openPortal(id);
}

void* GameLevelServices::loadTileset(std::uint32_t dungeonType, std::int32_t paletteVariant) {
    ResourceManager& resources = ResourceManager::instance();
    const int type = static_cast<int>(dungeonType);
    resources.loadTilesetTexture(type, paletteVariant);
    return resources.getTilesetTexture(type, paletteVariant);
}

void* GameLevelServices::loadBlockTexture(std::int32_t mode, std::uint32_t firstType,
                                          std::uint32_t secondType, std::int32_t firstVariant,
                                          std::int32_t secondVariant, std::uint8_t checkerboard) {
    // The level asks by types first; the tileset takes each type with its variant.
    ResourceManager& resources = ResourceManager::instance();
    const int first = static_cast<int>(firstType);
    const int second = static_cast<int>(secondType);
    const bool thinned = checkerboard != 0;
    resources.loadBlockTexture(mode, first, firstVariant, second, secondVariant, thinned);
    // Must repeat the load's arguments exactly, since together they name the texture wanted.
    return resources.getBlockTexture(mode, first, firstVariant, second, secondVariant, thinned);
}

void GameLevelServices::restoreBasePalette() {
    // The tileset made the level's palette current for its pages.
    if (ImageLoader::exists()) ImageLoader::instance().resetPalette();
}
