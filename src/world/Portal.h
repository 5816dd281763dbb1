// The base of town portals and level portals as the world keeps them: opening, open,
// closing and closed, picked while open.
#pragma once
#include <cstdint>

#include "world/Entity.h"

class Level;

class Portal : public Entity, public HoverTarget {
  public:
    enum State : std::int32_t { kOpening = 1, kOpen = 2, kClosing = 3, kClosed = 4 };

    ~Portal() override = default;

    virtual void bindToLevel(Level& level) {
        level_ = &level;
        bound = true;
    }
    virtual void startOpening() { state = kOpening; }
    virtual void switchPhase(bool forwardFlag) {}
    virtual void update(std::int32_t ms) {}
    // The hero of that id steps in; false when the portal refuses.
    virtual bool use(std::int32_t heroId) { return false; }
    // Gives back its moving light slot and deletes its light.
    virtual void releaseLight() { lightSlot = -1; }

    // Entity
    std::int32_t screenX() const override { return pixelX; }
    std::int32_t screenY() const override { return pixelY; }
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return sheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    // HoverTarget: only while open.
    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return state == kOpen && x >= pixelX - 32 && x < pixelX + 32 && y >= pixelY - 96 &&
               y < pixelY;
    }
    EntityRef entityRef() const override {
        return state == kClosed ? kNoEntityRef : EntityRef{kPortalKind, entityId, false};
    }

    std::int32_t state = kOpening;
    bool forward = false;
    bool bound = false;
    bool shines = false;
    std::int32_t lightSlot = -1;
    std::int32_t entityId = 0;
    TilePoint location;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t frame = 0;
    ImageSheet* sheet = nullptr;

  protected:
    Level* level_ = nullptr;
};
