// The dungeon object base class: chests, doors, shrines, levers, books and the rest; drawn and
// picked on the map. Destructible classes add the combat interface.
#pragma once
#include <cstdint>

#include "world/MapBlock.h"
#include "world/MapObject.h"

class Level;

class DungeonObject : public MapObject {
  public:
    // The anvil's object type: the hero crafts standing next to one.
    static constexpr std::int32_t kAnvilType = 86;

    DungeonObject(TilePoint cell, std::int32_t objectType);
    ~DungeonObject() override = default;

    void bindLevel(Level& level) override { level_ = &level; }
    void operate(MapHero* hero) override {}
    void update(std::int32_t ms) override {}
    void unbindLevel() override {}
    // Reactions to a level event of that type acting on the object's cell.
    virtual void onEventType6() {}
    virtual void onEventType5() {}
    virtual void onEventType4() {}
    void interact(MapHero& hero) override { operate(&hero); }
    bool isShown() const override { return true; }
    std::int32_t linkId() const override { return 0; }

    // MapObject
    void setSpawnParams(const SpawnRecord& record) override { record.copyParams(params); }
    bool isActive() const override { return active != 0; }
    std::int32_t objectType() const override { return type; }
    bool isCraftingStation() const override { return type == kAnvilType; }
    // Types 4, 5 and 6 reach their reactions; any other does nothing.
    void onCellEvent(std::int32_t eventType) override;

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

    std::int32_t type = 0;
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
