// What the world asks of a dungeon object: its binding to the level, its tick, whether it is
// still there and shown, the type its graphics are loaded by, and the hero's and the level
// events' ways of setting it off.
#pragma once
#include <cstdint>

#include "world/Entity.h"

class Level;
class MapHero;
struct SpawnRecord;

class MapObject : public Entity, public HoverTarget {
  public:
    ~MapObject() override = default;

    // The set-up the level load runs for every object of the world.
    virtual void bindLevel(Level& level) = 0;
    virtual void unbindLevel() = 0;
    // The four parameters of the spawn record it was made from.
    virtual void setSpawnParams(const SpawnRecord& record) = 0;

    virtual void update(std::int32_t ms) = 0;
    // False once gone: the world drops it without deleting it, the object's own code ends it.
    virtual bool isActive() const = 0;
    // Asked once, as the world drops the object: true hands its end to the world, which then
    // deletes it (an animation that has played out); false keeps it with its own code.
    virtual bool endsWhenDropped() const { return false; }
    virtual bool isShown() const = 0;

    // The object type its graphics are loaded by.
    virtual std::int32_t objectType() const = 0;
    // The hero crafts standing next to one.
    virtual bool isCraftingStation() const = 0;
    // The id levers and the objects they work share; 0 for none.
    virtual std::int32_t linkId() const = 0;

    // Set off by the hero (null: by a lever or an event); false when nothing happened.
    virtual bool operate(MapHero* hero) = 0;
    // The hero's hand use: some classes first try to disarm their trap, then operate.
    virtual void interact(MapHero& hero) = 0;
    // A level event of that type acting on the object's cell.
    virtual void onCellEvent(std::int32_t type) = 0;
    // Back to the state before first use (a shrine's outcome closes and refills the level).
    virtual void reset() {}
};
