// The waypoint circle: records its level's waypoint for the hero and opens the waypoint panel
// while he stands on it; and the invisible circle that moves a hero who stands still on it.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class WaypointObject : public DungeonObject {
  public:
    static constexpr std::int32_t kWaypointPanel = 13;
    static constexpr std::int32_t kWaypointSound = 66;  // misc "sentinel.wav"

    WaypointObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {
        layer = 0;
    }

    bool hitTest(std::int32_t x, std::int32_t y) const override { return pickTest(x, y, 0, true); }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    // Line 0 "WAYPOINT", line 1 the destination of its level.
    void labelLine(std::int32_t line, std::string& out) const override;
    void displayName(std::string& out) const override { labelLine(0, out); }
    std::int32_t labelLineCount() const override { return 2; }
    std::int32_t labelHeight() const override;

    std::int32_t state = 1;  // 0 while the hero stands on its cell
    std::int32_t levelNumber = 0;

  private:
    // "x,y" of its cell, for the log lines that tell where it stands and when its panel comes
    // and goes.
    std::string cellText() const;
};

class WaypointVariantObject : public DungeonObject {
  public:
    // The hero moves once he has stood still on it longer than this.
    static constexpr std::int32_t kStandMs = 2000;
    static constexpr std::int32_t kTeleportSound = 73;  // misc "teleport.wav", flat

    WaypointVariantObject(TilePoint cell, std::int32_t objectType)
        : DungeonObject(cell, objectType) {
        layer = 0;
    }

    bool hitTest(std::int32_t, std::int32_t) const override { return false; }
    EntityRef entityRef() const override { return noRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;

    std::int32_t on = 0;
    std::int32_t standTime = 0;
    bool fired = false;
};
