// The combat interface of monsters, destructible dungeon objects and the hero.
#pragma once
#include <cstdint>

#include "app/base/TilePoint.h"

struct HitRecord;

class HitTarget {
  public:
    virtual ~HitTarget() = default;

    // True when the hit was accepted.
    virtual bool takeHit(const HitRecord& hit) = 0;
    // Monster family bits; a constant for the hero.
    virtual std::uint32_t targetCategory() const = 0;
    virtual TilePoint cell() const = 0;
    // The other cell of a moving target.
    virtual TilePoint previousCell() const { return cell(); }
    // True while the target occupies two cells (moving).
    virtual bool targetFlags() const { return false; }
    virtual bool isDead() const = 0;
    // The reaction to an area event delivered by the world; the arguments may be changed.
    virtual void onAreaEvent(std::int32_t& type, std::int32_t& d0, std::int32_t& d1,
                             std::int32_t& d2) {}
};
