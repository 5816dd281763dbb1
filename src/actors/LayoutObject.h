// The wall trap: an invisible shooter the map's trap list places, set off once by the lever,
// plate, door or chest that shares its trigger id; it shoots along its axis.
#pragma once
#include <cstdint>

#include "actors/DungeonObject.h"

class LayoutObject : public DungeonObject {
  public:
    static constexpr std::int32_t kTrapType = 60;

    // Axis 1 shoots along +y, 0 along +x.
    LayoutObject(TilePoint cell, std::int32_t axis, std::int32_t trapId);

    bool hitTest(std::int32_t, std::int32_t) const override { return false; }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    bool isDrawn() const override;
    std::int32_t triggerId() const override { return trapId; }

    std::int32_t axis = 0;
    bool fired = false;
    std::int32_t trapId = 0;
};
