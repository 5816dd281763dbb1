// The pressure plate: pressed once the hero has stood on it long enough, it fires a level event
// or sets off a linked trap; some plates spring back when the hero steps off.
#pragma once
#include <cstdint>

#include "actors/DungeonObject.h"

class ObjectType47 : public DungeonObject {
  public:
    // Item sound "sarca.wav".
    static constexpr std::int32_t kPressSound = 60;

    ObjectType47(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}

    bool hitTest(std::int32_t, std::int32_t) const override { return false; }
    EntityRef entityRef() const override { return noRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    bool isDrawn() const override { return inPlay; }

    bool pressed = false;
    std::int32_t look = 0;
    std::int32_t holdTime = 0;
    // A plate of an unknown look is out of play: never drawn, never pressed.
    bool inPlay = true;
};
