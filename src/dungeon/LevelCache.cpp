// A number no builder makes leaves the cache as it was, so the game manager can ask the cache
// first and fall back to the random generator.
#include "dungeon/LevelCache.h"

#include "dungeon/FixedLevels.h"

LevelCache::LevelCache(LayoutSource& layouts) : layouts_(layouts) {}

LevelCache::~LevelCache() = default;

LevelMap* LevelCache::get(int levelNumber, int difficulty) {
    auto found = maps_.find(levelNumber);
    if (found != maps_.end()) return found->second.get();
    std::unique_ptr<LevelMap> map = buildFixedLevel(layouts_, levelNumber, difficulty);
    if (!map) return nullptr;
    LevelMap* built = map.get();
    maps_[levelNumber] = std::move(map);
    return built;
}

void LevelCache::clear() {
    maps_.clear();
}
