// The missile families by order.
#include "combat/MissileFactory.h"

#include "combat/BoltMissiles.h"
#include "combat/GuidedMissiles.h"
#include "combat/OrbMissiles.h"
#include "combat/SentryMissile.h"
#include "world/Level.h"
#include "world/World.h"

// Builds the missile class that belongs to the order's family from just those fields of the order
// that its constructor takes, while launchMissile() does the same and puts the result straight
// into the pending list of the level's world.
Missile* createMissile(Level& level, const MissileOrder& o) {
    switch (o.family) {
        case MissileFamily::Bolt:
            return new BoltMissile(level, o.kind, o.cell, o.hit, o.blastHit, o.angle, o.range,
                                   o.speed);
        case MissileFamily::Wave:
            return new WaveMissile(level, o.kind, o.cell, o.hit, o.angle, o.range, o.speed,
                                   o.interval);
        // An angle set in the order has no effect on this family, nor on Rain, Homing and Sentry.
        case MissileFamily::Falling:
            return new FallingMissile(level, o.kind, o.cell, o.hit, o.blastHit, o.range, o.speed);
        case MissileFamily::Rain:
            return new RainMissile(level, o.kind, o.cell, o.hit, o.blastHit, o.range, o.speed,
                                   o.interval, o.dropRadius, o.dropSpacing, o.dropCount);
        case MissileFamily::Guided:
            // The order's kind is not handed on here or for Arrow, so setting it changes nothing.
            return new GuidedMissile(level, o.cell, o.target, o.hit, o.fireHit, o.lightningHit,
                                     o.coldHit, o.magicHit, o.excludeMask, o.angle, o.range,
                                     o.speed, o.pierce);
        case MissileFamily::Homing:
            return new HomingMissile(level, o.kind, o.cell, o.target, o.hit, o.blastHit, o.steps,
                                     o.speed, o.excludeMask);
        case MissileFamily::Orb:
            return new OrbMissile(level, o.kind, o.cell, o.hit, o.angle, o.range, o.speed,
                                  o.interval);
        case MissileFamily::Arrow:
            return new ArrowMissile(level, o.cell, o.hit, o.fireHit, o.lightningHit, o.coldHit,
                                    o.magicHit, o.angle, o.range, o.speed, o.pierce);
        case MissileFamily::Trail:
            return new TrailMissile(level, o.kind, o.cell, o.hit, o.angle, o.range, o.speed,
                                    o.effectA, o.effectB, o.maxCells, o.withSound);
        case MissileFamily::ChargedBolt:
            return new ChargedBoltMissile(level, o.kind, o.cell, o.hit, o.angle, o.range, o.speed);
        case MissileFamily::Sentry:
            // The one constructor that takes the cell before the level. Lifetime and interval are
            // both plain integers side by side, so swapping them would compile unnoticed.
            return new SentryMissile(o.cell, level, o.owner, o.kind, o.hit, o.speed, o.lifetime,
                                     o.interval);
    }
    // Reached only by a value outside the enumeration, as each listed family returns above.
    return nullptr;
}

bool launchMissile(Level& level, const MissileOrder& order) {
    World* world = level.world();
    // Tested before anything is made, so a refused order leaves no missile without an owner.
    if (!world) return false;
    world->add(World::kPending, createMissile(level, order));
    return true;
}
