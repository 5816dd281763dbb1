// An animation that plays a number of times and then leaves the level: falling dirt, the
// explosions (also spawned when other objects burst), a ghost, vapour.
#pragma once
#include <cstdint>

#include "actors/DungeonObject.h"

class LoopedAnimObject : public DungeonObject {
  public:
    // count: the plays, at least 1.
    LoopedAnimObject(TilePoint cell, std::int32_t objectType, std::int32_t plays)
        : DungeonObject(cell, objectType), count(plays > 0 ? plays : 1) {}

    bool hitTest(std::int32_t, std::int32_t) const override { return false; }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero*) override { return false; }
    void update(std::int32_t ms) override;
    // Nothing holds a played-out animation: the world that drops it deletes it.
    bool endsWhenDropped() const override { return true; }

    std::int32_t count = 1;  // plays left
    std::int32_t elapsed = 0;
};
