// Makes any missile from one order: the spells, the monsters and the traps name the family and
// kind and fill the values that family takes.
#pragma once
#include <cstdint>

#include "common/EntityRef.h"
#include "common/TilePoint.h"
#include "world/HitRecord.h"

class Level;
class Missile;

enum class MissileFamily {
    Bolt,
    Wave,
    Falling,
    Rain,
    Guided,
    Homing,
    Orb,
    Arrow,
    Trail,
    ChargedBolt,
    Sentry
};

struct MissileOrder {
    MissileFamily family = MissileFamily::Bolt;
    // The missile kind; a trail's trail kind. Guided arrows are always of kind 42.
    std::int32_t kind = 0;
    // The launch cell; the landing cell of a falling missile, the centre of a rain.
    TilePoint cell;
    // Where guided and homing missiles go.
    TilePoint target;
    HitRecord hit;
    // The record of the effect a bolt, falling or homing missile leaves; a rain's fall hit.
    HitRecord blastHit;
    // The elemental parts of guided arrows and arrows.
    HitRecord fireHit;
    HitRecord lightningHit;
    HitRecord coldHit;
    HitRecord magicHit;
    double angle = 0;
    // Pixels; the fall height of falling missiles and rain.
    double range = 0;
    // Pixels per millisecond before the missiles' factor.
    double speed = 0;
    // Milliseconds between a wave's strikes, an orb's emissions or a rain's drops.
    std::int32_t interval = 0;
    std::int32_t dropRadius = 0;
    std::int32_t dropSpacing = 1;
    std::int32_t dropCount = 0;
    // A homing missile's steps.
    std::int32_t steps = 0;
    std::uint32_t excludeMask = 0;
    std::int32_t pierce = 0;
    // A trail's effect values, its cell limit and whether it sounds.
    std::int32_t effectA = 0;
    std::int32_t effectB = 0;
    std::int32_t maxCells = 0;
    bool withSound = false;
    // A sentry's owner, known by his reference in the world's targets, and its lifetime in ms.
    EntityRef owner{0, -1, false};
    std::int32_t lifetime = 0;
};

// A new missile, owned by the caller until it is handed to the world.
Missile* createMissile(Level& level, const MissileOrder& order);
// Makes the missile and hands it to the pending missiles of the level's world; false (nothing
// made) when the level has no world.
bool launchMissile(Level& level, const MissileOrder& order);
