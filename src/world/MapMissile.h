// What the world asks of a missile: its binding to the level, its flight and light, the graphic
// kind it plays, and the hit it delivers to the target of the cell it flies over.
#pragma once
#include <cstdint>

#include "world/Entity.h"

class Level;
struct HitRecord;

class MapMissile : public Entity {
  public:
    ~MapMissile() override = default;

    // Takes the level, its tile grid and world again.
    virtual void bindLevel(Level& level) = 0;
    // Gives back the missile's moving light slot and deletes its light.
    virtual void releaseLight() = 0;
    virtual void update(std::int32_t ms) = 0;
    // False once finished: the world deletes it.
    virtual bool isFlying() const = 0;
    // The missile graphic kind whose graphics it plays.
    virtual std::int32_t graphicsKind() const = 0;

    // Whether it hits the target of the cell it flies over, and the cell where it spares the
    // target (its origin, for some).
    virtual bool hitsTargets() const = 0;
    virtual bool spares(TilePoint cell) const = 0;
    virtual const HitRecord& hitRecord() const = 0;
    // Runs after the target of its cell accepted the hit.
    virtual void onHit() = 0;
    // False while the missile is still on its start cell.
    virtual bool hasLeftStart() const = 0;
};
