// What the world asks of a town person: its binding to the level, its type, its route and its
// tick, whether it is still there, and the hero's talk.
#pragma once
#include <cstdint>
#include <vector>

#include "world/Entity.h"

class Level;
class MapHero;
struct RouteStep;

class MapTowner : public Entity, public HoverTarget {
  public:
    ~MapTowner() override = default;

    // Binds to the level and takes its position from its cell.
    virtual void bindLevel(Level& level) = 0;
    // The hero leaves the level: no longer bound.
    virtual void leaveLevel() = 0;

    virtual std::int32_t townerType() const = 0;
    // False once gone: the world drops it without deleting it.
    virtual bool isActive() const = 0;
    // Stands on the cell and walks toward it, bound there again if it was bound.
    virtual void moveTo(TilePoint cell) = 0;
    // The steps it walks from the first one on.
    virtual void setRoute(const std::vector<RouteStep>& route) = 0;
    // One tick: its wait counted down, its animation or its walk, then its own update.
    virtual void step(std::int32_t ms) = 0;

    virtual void talk(MapHero& hero) = 0;
};
