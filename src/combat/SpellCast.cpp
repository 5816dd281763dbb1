// The steps every spell handler shares.
#include "combat/SpellCast.h"

#include <algorithm>

#include "combat/ActionManager.h"
#include "combat/Caster.h"
#include "combat/Missile.h"
#include "combat/MissileSounds.h"
#include "combat/SpellFormulas.h"
#include "combat/SpellHits.h"
#include "world/Level.h"
#include "world/MapEffect.h"
#include "world/World.h"

namespace {

// A speed of (2 * level + 16) / 100 reaches this at level 17.
constexpr double kSpellSpeedCap = 0.5;

}  // namespace

std::int32_t SpellCast::aim() const {
    // The target goes first and the caster's cell second; swapping them would turn the angle
    // around.
    return ActionManager::angleBetweenCells(target, casterCell);
}

double SpellCast::speed() const {
    return spellMissileSpeed(caster, spellId);
}

double SpellCast::cappedSpeed() const {
    return std::min(speed(), kSpellSpeedCap);
}

double SpellCast::effect() const {
    return spellEffectValue(caster, spellId);
}

double SpellCast::extra() const {
    return spellExtraValue(spellId, caster);
}

bool SpellCast::targetSeen() const {
    return level.isCellInSight(target);
}

void SpellCast::payMana() const {
    // Spends the cost stored in the cast; it is not worked out again here, so later changes to the
    // caster do not alter it.
    caster.spendMana(cost);
}

void SpellCast::payLife() const {
    caster.loseLife(cost);
}

HitRecord SpellCast::record(std::int32_t attackType, std::uint32_t flags,
                            DamageCallback callback) const {
    return spellHitRecord(hero, caster, attackType, flags, callback);
}

// The record is taken by value, so the caller's stays unfilled and can be filled again for another
// spell or passed to blankBlast.
HitRecord SpellCast::filled(HitRecord hit, std::int32_t id) const {
    fillSpellHitRecord(hit, id, caster);
    return hit;
}

void SpellCast::launch(Missile* missile) const {
    // The world is used without a check, relying on the cast having been made for a level that has
    // one.
    level.world()->add(World::kPending, missile);
}

void SpellCast::place(MapEffect* effect) const {
    level.world()->add(World::kPending, effect);
}

void SpellCast::sound(std::int32_t id) {
    MissileSounds::current().playMisc(id, 1.0f, true, 0, 0);
}
