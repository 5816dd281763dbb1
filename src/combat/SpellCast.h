// One cast as the dispatcher hands it to a spell handler, and the steps every handler shares:
// the aim, the sight check, the payment, the hit record and the cast sound.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"
#include "world/HitRecord.h"

class Caster;
class CastingHero;
class Level;
class MapEffect;
class Missile;

// The target is already adjusted and inside the grid; the level has a world.
struct SpellCast {
    Level& level;
    Caster& caster;
    CastingHero& hero;
    TilePoint casterCell;
    TilePoint target;
    std::int32_t spellId;
    double cost;

    // Degrees from the caster's cell to the target.
    std::int32_t aim() const;
    double speed() const;
    // The speed, at most the cap of the bolts, orbs, rains and sentries.
    double cappedSpeed() const;
    double effect() const;
    double extra() const;
    bool targetSeen() const;
    void payMana() const;
    void payLife() const;
    // The hero's record (spellHitRecord) of the attack type, flags and callback; not filled.
    HitRecord record(std::int32_t attackType, std::uint32_t flags, DamageCallback callback) const;
    // The record filled with the caster's numbers for a spell (this cast's by default).
    HitRecord filled(HitRecord hit, std::int32_t spellId) const;
    HitRecord filled(const HitRecord& hit) const { return filled(hit, spellId); }
    // Into the world's pending lists, which own them from now on.
    void launch(Missile* missile) const;
    void place(MapEffect* effect) const;
    // A misc sound of the interface set: pitch 1, flat, kept.
    static void sound(std::int32_t id);
};
