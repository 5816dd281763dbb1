// The hit records of the hero's spells: the common start of every record, the filling with the
// caster's numbers by spell, and the blank blast a bolt leaves behind.
#pragma once
#include <cstdint>

#include "world/HitRecord.h"

class Caster;
class CastingHero;

// Cleared, then the hero as attacker with his reference, his spell to-hit and level, and the
// attack type, flags and callback given.
HitRecord spellHitRecord(CastingHero& hero, const Caster& caster, std::int32_t attackType,
                         std::uint32_t flags, DamageCallback callback);
// The callback's five arguments, the resistance modifiers and, for cold hits, the chill of the
// spell.
void fillSpellHitRecord(HitRecord& hit, std::int32_t spellId, const Caster& caster);
// A copy of a record not yet filled that names no attacker and has no to-hit or level: the
// flags and callback alone.
HitRecord blankBlast(const HitRecord& unfilled);
