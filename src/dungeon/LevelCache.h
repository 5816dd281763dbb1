// The levels built from layout files rather than by the random generator: the town (0), the
// Skeleton King's lair (17) and the cellar levels 22, 24 and 25. The game manager asks the
// cache for a fixed level's map, builds its Level from it and clears the cache right after.
#pragma once
#include <memory>
#include <unordered_map>

#include "dungeon/LayoutSource.h"
#include "world/LevelMap.h"

class LevelCache {
  public:
    // The layouts are read from the source; it must outlive the cache.
    explicit LevelCache(LayoutSource& layouts = resourceLayouts());
    ~LevelCache();
    LevelCache(const LevelCache&) = delete;
    LevelCache& operator=(const LevelCache&) = delete;

    // The cached map of the level, else the one its builder makes now (with the generator as
    // seeded by the caller), cached; null, nothing cached, for a number no builder makes.
    // The map stays the cache's: the caller may take its pieces, never the map itself.
    LevelMap* get(int levelNumber, int difficulty);
    // Destroys every cached map.
    void clear();

    std::size_t size() const { return maps_.size(); }

  private:
    LayoutSource& layouts_;
    std::unordered_map<int, std::unique_ptr<LevelMap>> maps_;
};
