// What the spell and skill handlers need of the hero beyond the numbers of his Caster: his
// place in the world as an attacker, his to-hit ratings, his timed effects, his life and mana,
// his moves, the pointer's targeting modes and the notices he is shown. The roof installs the
// hero's own; tests record.
#pragma once
#include <cstdint>
#include <string>

#include "common/EntityRef.h"
#include "common/TilePoint.h"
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
    // The next click picks the object or item the spell works on (1 identify, 6 telekinesis).
    virtual void targetWithSpell(std::int32_t spellId, std::int32_t mode) = 0;
    // Opens the inventory unless a panel already holds the right dock.
    virtual void openInventoryUnlessDocked() = 0;

    // Life and mana rise, at most to their maxima; nothing while the hero is dead.
    virtual void addLife(double amount) = 0;
    virtual void addMana(double amount) = 0;
    // Puts the hero on a cell free for walking inside the level, standing; false (and he stays)
    // for any other cell.
    virtual bool placeAt(TilePoint cell) = 0;
    // Puts him on a free cell within 10 of the cell; false when there is none.
    virtual bool moveNear(TilePoint cell) = 0;
    // A short notice on the screen.
    virtual void showNotice(const std::string& text) = 0;
};
