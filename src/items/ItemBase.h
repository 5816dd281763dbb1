// ITM_BASE: the base class of every item: what the save files need of it, and the item as it
// lies on the map (drawn, picked up, animated while it drops).
#pragma once
#include <cstdint>

#include "app/base/TilePoint.h"
#include "world/GroundItem.h"

class ByteBuffer;

// Class codes that lead a saved item record; any other first byte is no item.
constexpr std::uint8_t kFirstItemClassCode = 2;
constexpr std::uint8_t kLastItemClassCode = 15;
// Every container gives one item record this many bytes.
constexpr std::uint32_t kItemSlotSize = 96;

class ITM_BASE : public GroundItem {
  public:
    // Item flag bits the world reads and writes.
    static constexpr std::uint32_t kOnGround = 0x02;
    static constexpr std::uint32_t kFlying = 0x04;  // the drop animation is running
    // Placement of the item constructors: lying on the ground.
    static constexpr std::int32_t kPlacedOnGround = 2;

    // Every item takes an entity id when it is made or read back.
    ITM_BASE();
    ~ITM_BASE() override = default;

    virtual std::uint8_t classCode() const = 0;
    // Appends the item's record at the cursor, class code first; at most kItemSlotSize bytes.
    virtual void save(ByteBuffer& buffer) const = 0;
    // Footprint in grid cells.
    virtual int footprintRows() const { return 1; }
    virtual int footprintColumns() const { return 1; }

    // Puts the item on the map at a cell and map pixel and makes it a lying item.
    void placeOnGround(TilePoint cell, std::int32_t pixelX, std::int32_t pixelY) override;
    // One frame of the drop animation each time the frame time has passed.
    void advanceDrop(std::int32_t ms) override;
    // The item kind of its base record (0..45), which chooses its sounds.
    virtual std::int32_t itemKind() const { return 0; }
    // Plays the drop sound of its kind at its position.
    void playDropSound() override {}
    void setRecordParameter(std::int32_t value) override { recordParameter = value; }

    // Entity
    std::int32_t screenX() const override { return pixelX; }
    std::int32_t screenY() const override { return pixelY; }
    std::int32_t currentFrame() const override { return groundFrame; }
    std::int32_t drawLayer() const override { return 2; }
    TilePoint cell() const override { return groundCell; }
    ImageSheet* texture() const override { return groundSheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    // HoverTarget: only while it lies on the ground, a cell-sized box around its position.
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return {kItemKind, entityId, false}; }

    std::int32_t entityId = 0;
    std::uint32_t flags = 0;
    std::int32_t groundFrame = 0;
    std::int32_t frameTimer = 0;
    std::int32_t frameTimeMs = 50;
    // Frames of the item's ground graphics (its drop animation).
    std::int32_t groundFrameCount = 1;
    ImageSheet* groundSheet = nullptr;
    // Parameter 0 of the spawn record it was made from; 0 when read from a save.
    std::int32_t recordParameter = 0;
    TilePoint groundCell;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
};
