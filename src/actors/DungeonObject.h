// The dungeon object base class: chests, doors, shrines, levers, books and the rest; drawn and
// picked on the map. Destructible classes add the combat interface.
#pragma once
#include <cstdint>

#include "world/Entity.h"

class Level;
class Player;

class DungeonObject : public Entity, public HoverTarget {
  public:
    DungeonObject(TilePoint cell, std::int32_t objectType);
    ~DungeonObject() override = default;

    // The set-up the level load runs for every object of the world.
    virtual void bindLevel(Level& level) { level_ = &level; }
    virtual void operate(Player* hero) {}
    virtual void update(std::int32_t ms) {}
    virtual void unbindLevel() {}
    // Reactions to a level event of that type acting on the object's cell.
    virtual void onEventType6() {}
    virtual void onEventType5() {}
    virtual void onEventType4() {}
    // The hero's hand use: some classes first try to disarm their trap, then operate.
    virtual void interact(Player& hero) { operate(&hero); }
    virtual bool isShown() const { return true; }
    virtual std::int32_t linkId() const { return 0; }

    // Entity
    std::int32_t screenX() const override { return pixelX; }
    std::int32_t screenY() const override { return pixelY; }
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 1; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return sheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    // HoverTarget: the object's cell box.
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return {kObjectKind, entityId, false}; }

    std::int32_t objectType = 0;
    TilePoint location;
    std::uint8_t active = 1;  // 0: gone; the world drops it without deleting it
    std::int32_t params[4] = {0, 0, 0, 0};
    std::int32_t entityId = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t frame = 0;
    ImageSheet* sheet = nullptr;

  protected:
    Level* level_ = nullptr;
};
