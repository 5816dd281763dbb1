// The missile base class: drawn on the map, moved by its own update, hitting the target of
// the cell it flies over. Missiles have no kind and no id: they are never picked.
#pragma once
#include <cstdint>

#include "world/HitRecord.h"
#include "world/MapMissile.h"

class Level;

class Missile : public MapMissile {
  public:
    static constexpr std::int32_t kFlying = 1;

    ~Missile() override = default;

    // Takes the level, its tile grid and world again.
    void bindLevel(Level& level) override { level_ = &level; }
    // Gives back the missile's moving light slot and deletes its light.
    void releaseLight() override {}
    void update(std::int32_t ms) override {}
    // Runs after the target of its cell accepted the hit.
    void onHit() override {}
    // False while the missile is still on its start cell.
    bool hasLeftStart() const override { return location != originCell; }

    // MapMissile
    bool isFlying() const override { return state == kFlying; }
    std::int32_t graphicsKind() const override { return graphicKind; }
    bool hitsTargets() const override { return hitFlag == 1; }
    bool spares(TilePoint cell) const override { return spareOrigin > 0 && cell == originCell; }
    const HitRecord& hitRecord() const override { return hit; }

    // Entity
    std::int32_t screenX() const override { return pixelX; }
    std::int32_t screenY() const override { return pixelY; }
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 4; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return sheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    std::int32_t state = kFlying;  // any other value: finished, the world deletes it
    std::int32_t hitFlag = 0;      // 1: hits the target of the cell it flies over
    HitRecord hit;
    std::int32_t spareOrigin = 0;  // above 0: no hit on its origin cell
    TilePoint originCell;
    std::int32_t graphicKind = 0;
    TilePoint location;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t frame = 0;
    ImageSheet* sheet = nullptr;

  protected:
    Level* level_ = nullptr;
};
