// What the world asks of a monster: its binding to the level and its leaving, its tick under
// the world's power, whether it is drawn, the monster types its graphics bring along, the hero's
// click, and the draw state the renderers read.
#pragma once
#include <cstdint>

#include "world/Entity.h"
#include "world/HitTarget.h"

class Level;
class LightManager;
class MapHero;
struct SpawnRecord;

class MapMonster : public Entity, public HoverTarget, public HitTarget {
  public:
    ~MapMonster() override = default;

    TilePoint cell() const override = 0;

    // Binds to the level and takes its cell there.
    virtual void bindLevel(Level& level) = 0;
    // The hero leaves the level: unbound and no longer placed, its moving light given back to
    // the level's lights (null when the level has none).
    virtual void leaveLevel(LightManager* lights) = 0;
    // The four parameters of the spawn record it was made from.
    virtual void setSpawnParams(const SpawnRecord& record) = 0;
    // Made while the game runs rather than with the level.
    virtual void markSpawnedInPlay() = 0;

    virtual void update(std::int32_t ms) = 0;
    virtual void setPower(std::int32_t power) = 0;
    // Takes the world's power when its own differs.
    virtual void matchPower(std::int32_t power) = 0;
    virtual bool isAlive() const = 0;
    // Never listed as visible.
    virtual bool isHidden() const = 0;

    // The row of the monster table its graphics are loaded by.
    virtual std::int32_t monsterType() const = 0;
    // The types it calls up, loaded with its own: how many it wrote (at most two).
    virtual std::int32_t calledUpTypes(std::int32_t (&types)[2]) const = 0;
    // Of its cell and, while it moves, its next cell, the one nearer the reference.
    virtual TilePoint nearestOccupiedCell(TilePoint reference) const = 0;

    // The hero clicks it while it lives.
    virtual bool interact(MapHero& hero) = 0;
    // Whether its filter accepts the target as the nearest player.
    virtual bool acceptsTarget(HitTarget& candidate) const = 0;

    // Draw state: turned to stone, holding a moving light, slowed.
    virtual bool isStone() const = 0;
    virtual bool holdsLight() const = 0;
    virtual bool isSlowed() const = 0;
};
