// What the spell and skill handlers need of the hero beyond the numbers of his Caster: his
// place in the world as an attacker, his to-hit ratings, his timed effects and the pointer's
// targeting modes. The roof installs the hero's own; tests record.
#pragma once
#include <cstdint>

#include "common/EntityRef.h"
#include "hero/TimedEffects.h"

class HitTarget;

class CastingHero {
  public:
    virtual ~CastingHero() = default;

    // The hero as the attacker of his hits; null when there is no hero.
    virtual HitTarget* hitTarget() = 0;
    virtual EntityRef entityRef() const = 0;
    virtual std::int32_t spellHitRating() const = 0;
    virtual std::int32_t attackRating() const = 0;
    // Replaces a running effect of the id.
    virtual void setTimedEffect(std::int32_t effectId, const TimedEffectRecord& record) = 0;
    // The next click picks the item or trap the skill works on (2 repair, 3 recharge, 4 trap).
    virtual void targetWithSkill(std::int32_t skillId, std::int32_t mode) = 0;
    // Opens the inventory unless a panel already holds the right dock.
    virtual void openInventoryUnlessDocked() = 0;
};
