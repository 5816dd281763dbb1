// The combat interface of monsters, destructible dungeon objects and the hero.
#pragma once
#include <cstdint>

#include "common/EntityRef.h"
#include "common/TilePoint.h"

struct HitRecord;

// A change of the struck one's stats that an attacker's blows may carry.
struct OnHitStatEffect {
    std::int32_t kind = 0;    // 1..6
    std::int32_t chance = 0;  // percent
    std::int32_t amount = 0;
    std::int32_t extra[2] = {0, 0};
};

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

    // The level its hits and notice rolls are measured with.
    virtual std::int32_t targetLevel() const { return 0; }
    // The reference it is registered under in the world's target map.
    virtual EntityRef targetRef() const { return {0, -1, false}; }
    virtual std::int32_t lifePercent() const { return 100; }
    // Of the cells it touches, the one a pursuer at the given cell goes for.
    virtual TilePoint nearerCell(TilePoint from) const { return cell(); }
    // Whether this one, as a monster's filter, notices the other (a hiding hero may escape).
    virtual bool noticesTarget(HitTarget& other) const { return true; }
    // Hidden from monsters (the hero's hiding); hiding ends without a sound.
    virtual bool hasEffect19() const { return false; }
    virtual void breakEffect19Quietly() {}
    // What the attacker's steals give back.
    virtual void gainLifeFromHit(double amount, bool fromHit) {}
    virtual void gainLife(double amount) { gainLifeFromHit(amount, false); }
    virtual void gainManaFromHit(double amount, bool fromHit) {}
    virtual void gainMana(double amount) { gainManaFromHit(amount, false); }
    // The stat changes its blows carry: how many, none by default.
    virtual const OnHitStatEffect* onHitStatEffects(std::int32_t& count) const {
        count = 0;
        return nullptr;
    }
};
