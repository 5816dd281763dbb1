// The town-person base class: drawn and picked on the map, walking its route and talking.
#pragma once
#include <cstdint>
#include <vector>

#include "world/MapBlock.h"
#include "world/MapTowner.h"

class Level;

class Towner : public MapTowner {
  public:
    // Flag byte bits.
    static constexpr std::uint8_t kActive = 0x01;  // clear: the world drops it, not deleting it
    static constexpr std::uint8_t kBound = 0x02;
    static constexpr std::uint8_t kRepeatSegment = 0x04;
    static constexpr std::uint8_t kAnimatesInPlace = 0x10;

    Towner(TilePoint cell, std::int32_t townerType);
    ~Towner() override = default;

    // Binds to the level, takes its position from its cell and the bound flag.
    virtual std::int32_t placeOnLevel(Level& level);
    virtual void update(std::int32_t ms) {}
    void talk(MapHero& hero) override {}
    virtual void updateAnimation(std::int32_t ms) {}
    // Once a frame: after its wait, near its walk target, it takes the next step of its
    // route (the first again after the last).
    virtual void walk();

    // MapTowner
    void bindLevel(Level& level) override { placeOnLevel(level); }
    void leaveLevel() override { flags &= ~kBound; }
    std::int32_t townerType() const override { return type; }
    bool isActive() const override { return (flags & kActive) != 0; }
    void moveTo(TilePoint cell) override;
    void setRoute(const std::vector<RouteStep>& steps) override;
    // The wait counts down; one that animates in place animates, any other walks.
    void step(std::int32_t ms) override;

    // Entity
    std::int32_t screenX() const override { return pixelX; }
    std::int32_t screenY() const override { return pixelY; }
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return sheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    // HoverTarget
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return {kTownerKind, entityId, false}; }
    void markCellOccupied() override;

    std::int32_t type = 0;
    std::uint8_t flags = kActive;
    std::int32_t moveTimer = 0;
    std::vector<RouteStep> route;
    std::size_t routePosition = 0;
    TilePoint walkTarget;
    std::int32_t direction = 0;
    std::int32_t params[4] = {0, 0, 0, 0};
    TilePoint location;
    std::int32_t entityId = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t frame = 0;
    ImageSheet* sheet = nullptr;

  protected:
    Level* level_ = nullptr;
};
