// The vile tome and its magic circles: the circles light under the hero, and the tome or the
// two carrying circles move him to another place of the map.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class VileTomeObject : public DungeonObject {
  public:
    // Roles (the first parameter): 0..3 circles, 4 the tome.
    static constexpr std::int32_t kTomeRole = 4;
    // The circles' picture, and the tome's.
    static constexpr std::int32_t kCircleGraphic = 40;
    static constexpr std::int32_t kTomeGraphic = 11;
    // A carrying circle moves the hero once he has stood on it longer than this.
    static constexpr std::int32_t kCarryMs = 750;
    static constexpr std::int32_t kTeleportSound = 73;
    // The hero reads the tome standing in this direction from it.
    static constexpr std::int32_t kReadingDirection = 1;

    VileTomeObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return role == kTomeRole && pickTest(x, y, 0, true);
    }
    EntityRef entityRef() const override { return role == kTomeRole ? ownRef() : noRef(); }
    void loadGraphics() override;
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    void displayName(std::string& out) const override;

    std::int32_t role = 1;
    std::int32_t standTime = 0;
    bool lit = false;

  private:
    // The role of the first parameter; an unknown one is a plain circle (1).
    static std::int32_t roleOf(std::int32_t parameter);
};
