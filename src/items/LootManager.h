// The process-wide item database and loot generator.
#pragma once
#include <cstdint>

#include "app/base/Singletons.h"

class LootManager {
  public:
    // Created on first use, deleted at exit.
    static LootManager& instance();
    static LootManager* existing();
    virtual ~LootManager() = default;

    // The game's difficulty (0..3), set on every entry to a level; the loot rules read it.
    std::int32_t difficulty = 0;

  protected:
    friend class singletons::Holder<LootManager>;
    // Fills the item database on the first use of the loot manager.
    LootManager();
};
