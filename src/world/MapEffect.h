// The base of the effects laid on the map (decals lying on a cell, animated effects): drawn,
// never picked.
#pragma once
#include <cstdint>

#include "world/Entity.h"

class Level;

class MapEffect : public Entity {
  public:
    static constexpr std::int32_t kFinished = 2;

    ~MapEffect() override = default;

    virtual void bindLevel(Level& level) { level_ = &level; }
    virtual void releaseLight() {}
    virtual void update(std::int32_t ms) {}

    // Entity
    std::int32_t screenX() const override { return pixelX; }
    std::int32_t screenY() const override { return pixelY; }
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 4; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return sheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    std::int32_t state = 0;
    std::int32_t graphicKind = 0;
    TilePoint location;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t frame = 0;
    ImageSheet* sheet = nullptr;

  protected:
    Level* level_ = nullptr;
};
