// What the world asks of an item lying on the map: its place on the ground, its drop animation
// and sound, and the record parameter it was made with.
#pragma once
#include <cstdint>

#include "world/Entity.h"

class GroundItem : public Entity, public HoverTarget {
  public:
    ~GroundItem() override = default;

    // Lies on the map at a cell and map pixel.
    virtual void placeOnGround(TilePoint cell, std::int32_t pixelX, std::int32_t pixelY) = 0;
    // The drop animation runs on; at its last frame the item lies on the ground.
    virtual void advanceDrop(std::int32_t ms) = 0;
    // The drop sound of its kind at its position.
    virtual void playDropSound() = 0;
    // Parameter 0 of the spawn record it was made from.
    virtual void setRecordParameter(std::int32_t value) = 0;
};
