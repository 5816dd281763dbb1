/*
 * Turns a level number into a playable level or into a refusal that the caller can act on. Both
 * build calls run their work inside refuseOnError, get a map from the generator or the cache, and
 * pass it to levelOf, which checks the tiles and wraps the new Level for play. A random map
 * belongs to the build call and is freed when that ends, while a fixed map stays with the cache
 * for later builds. The remaining methods pass questions and town portal calls on to the
 * generator, the fixed level table and the portal manager.
 */
#include "app/wiring/GameLevelBuilders.h"

#include <exception>
#include <functional>
#include <string>

#include "app/wiring/LevelInPlay.h"
#include "common/Errors.h"
#include "common/Log.h"
#include "dungeon/DungeonGenerator.h"
#include "dungeon/FixedLevels.h"
#include "world/Level.h"
#include "world/LevelMap.h"
#include "world/TownPortalManager.h"
#include "world/assets/TileFilesCheck.h"

// The first call also runs the GameLevelServices constructor, which installs the item, monster,
// towner and hero services.
LevelServices& GameLevelBuilders::services() {
    // Never deleted: the game manager's levels may outlive the builders, and a level still
    // loaded at exit unloads through its services.
    static GameLevelServices* services = new GameLevelServices;
    return *services;
}

std::unique_ptr<PlayLevel> GameLevelBuilders::levelOf(LevelMap* map, std::int32_t levelNumber,
                                                      std::int32_t difficulty) {
    // A null map passes through as a null level without a log line.
    if (!map) return nullptr;
    // Damaged tiles refuse the level here, before it is entered.
    tilefiles::check(static_cast<int>(map->dungeonType()));
    auto level =
        std::make_unique<Level>(*map, difficulty, levelNumber, map->levelValue(), &services());
    return std::make_unique<LevelInPlay>(std::move(level));
}

// The level stays null when build throws, because the assignment is never reached. A build that
// returns null without throwing gives the same empty level, but names no file.
LevelBuild GameLevelBuilders::refuseOnError(
    std::int32_t levelNumber, const std::function<std::unique_ptr<PlayLevel>()>& build) {
    LevelBuild made;
    try {
        made.level = build();
    } catch (const std::exception& error) {
        // A layout or level table that is missing or does not read: the level is not built.
        Log::writeLine("LEVEL: level " + std::to_string(levelNumber) +
                       " not built: " + error.what());
        // Catching by reference keeps the error's real type, so the cast can pick out file errors;
        // other exceptions leave refusedFile as it was made.
        if (const auto* fileError = dynamic_cast<const fileerror::fileError*>(&error)) {
            made.refusedFile = fileError->file();
        }
    }
    return made;
}

LevelBuild GameLevelBuilders::buildRandom(std::int32_t builderIndex, std::int32_t levelNumber,
                                          std::int32_t difficulty) {
    return refuseOnError(levelNumber, [&]() -> std::unique_ptr<PlayLevel> {
        std::unique_ptr<LevelMap> map =
            DungeonGenerator::createRandomLevel(builderIndex, nullptr, levelNumber, difficulty);
        // Only an index that has a builder is logged here; an unknown index gives a null level
        // quietly.
        if (!map && hasRandomBuilder(builderIndex)) {
            Log::writeLine("LEVEL: level " + std::to_string(levelNumber) +
                           " not built: no attempt of the generator made a map.");
        }
        // The map is only lent: it is destroyed when this lambda returns, so the level must not
        // use it after construction.
        return levelOf(map.get(), levelNumber, difficulty);
    });
}

LevelBuild GameLevelBuilders::buildFixed(std::int32_t levelNumber, std::int32_t difficulty) {
    return refuseOnError(levelNumber, [&] {
        // The map is fetched inside the lambda so that a layout that fails to read is refused too,
        // instead of throwing at the caller.
        return levelOf(fixedMap(levelNumber, difficulty), levelNumber, difficulty);
    });
}

bool GameLevelBuilders::hasRandomBuilder(std::int32_t builderIndex) const {
    return DungeonGenerator::hasBuilder(builderIndex);
}

bool GameLevelBuilders::hasFixedBuilder(std::int32_t levelNumber) const {
    return hasFixedLevel(levelNumber);
}

LevelMap* GameLevelBuilders::fixedMap(std::int32_t levelNumber, std::int32_t difficulty) {
    return cache_.get(levelNumber, difficulty);
}

// Pointers that fixedMap gave out earlier must not be used after this.
void GameLevelBuilders::clearFixedCache() {
    cache_.clear();
}

void GameLevelBuilders::bindTownPortals(PlayLevel& town) {
    // A PlayLevel with no Level behind it is skipped, and no portals are bound.
    if (Level* level = town.playedLevel()) TownPortalManager::instance().bindTown(*level);
}

void GameLevelBuilders::closeTownPortal(std::int32_t ownerId) {
    TownPortalManager::instance().close(ownerId);
}
