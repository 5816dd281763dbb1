// Building and filling the spells' hit records.
#include "combat/SpellHits.h"

#include "combat/Caster.h"
#include "combat/CastingHero.h"
#include "combat/SpellFormulas.h"
#include "hero/AbilityIds.h"

// Leaves the damage arguments, resistance modifiers and chill alone; fillSpellHitRecord sets
// those. The to-hit is the hero's spell rating, not the attack rating the valiant strike uses.
HitRecord spellHitRecord(CastingHero& hero, const Caster& caster, std::int32_t attackType,
                         std::uint32_t flags, DamageCallback callback) {
    HitRecord hit;
    hit.attacker = hero.hitTarget();
    const EntityRef ref = hero.entityRef();
    hit.attackerKind = ref.kind;
    hit.attackerId = ref.id;
    hit.attackerFlag = ref.flags;
    hit.toHit = hero.spellHitRating();
    hit.attackerLevel = caster.level();
    hit.attackType = attackType;
    hit.damageKind = flags;
    hit.callback = callback;
    return hit;
}

void fillSpellHitRecord(HitRecord& hit, std::int32_t spellId, const Caster& caster) {
    using namespace spellid;
    // The callback gets these by position, so their order must not change. They are the same five
    // caster values the spell formulas start from.
    hit.damageArg0 = caster.spellLevel(spellId);
    hit.damageArg1 = caster.level();
    hit.damageArg2 = caster.magic();
    hit.damageArg3 = caster.heroClass();
    hit.damageArg4 = caster.entry53Total();
    // The stat entries of the target resistance reductions, in the record's order.
    static constexpr std::int32_t kEntries[5] = {59, 57, 55, 56, 58};
    for (int i = 0; i < 5; ++i) {
        // Each total is narrowed to 8 bits, so it has to lie within -128 to 127 to keep its value.
        hit.resistanceModifier[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(caster.propertyTotal(kEntries[i]));
    }
    // The flags must be set before filling: without the cold flag the duration is left as it was.
    if (!hit.has(hitflag::kCold)) return;
    switch (spellId) {
        case kFrostShard:
        case kCircleOfIce:
        case kIceBlast:
        case kFrozenOrb:
            hit.durationMs = static_cast<std::int32_t>(spellEffectValue(caster, spellId));
            break;
        case kSentinel:
            // Borrows the frost shard's chill at the caster's level of that spell, not of the
            // sentinel: frost shard level 5 gives 2400.
            hit.durationMs = static_cast<std::int32_t>(spellEffectValue(caster, kFrostShard));
            break;
        case kVivavadu:
            hit.durationMs = static_cast<std::int32_t>(spellChillDuration(caster, spellId));
            break;
        default:
            hit.durationMs = 0;
            break;
    }
}

// Damage arguments and resistance modifiers are not reset, so the copy has to be taken before the
// record is filled.
HitRecord blankBlast(const HitRecord& unfilled) {
    HitRecord blast = unfilled;
    blast.attackerKind = 0;
    blast.attackerId = -1;
    blast.attackerFlag = 0;
    blast.toHit = 0;
    blast.attackerLevel = 0;
    return blast;
}
