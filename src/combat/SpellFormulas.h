// Every number of a spell beyond its table row, computed on demand from the caster: cost,
// cooldown, the damage ranges the spell book prints, effect and extra values, chill and speed.
#pragma once
#include <cstdint>

class Caster;

// Ids not listed cost 0.
double spellBaseCost(const Caster& caster, std::int32_t spellId);
// The base cost plus a share of maximum life (spells that cost life) or mana.
double spellCost(const Caster& caster, std::int32_t spellId);
// Ms; 0 for spells without a cooldown.
std::int32_t spellCooldown(std::int32_t spellId, const Caster& caster);
// The range the descriptions print: the minimum when asked, else the maximum; 1 for spells
// without damage.
std::int32_t spellDamage(const Caster& caster, std::int32_t spellId, bool minimum);
// The second hit of the spells that have one (splash, effect, shards); 1 for the others.
std::int32_t spellSecondaryDamage(const Caster& caster, std::int32_t spellId, bool minimum);
// A chill, a duration, a count or a size by spell; 0 for ids not listed. Callers truncate.
double spellEffectValue(const Caster& caster, std::int32_t spellId);
double spellExtraValue(std::int32_t spellId, const Caster& caster);
// The chill ms of the vivavadu's shards; 0 for any other spell.
double spellChillDuration(const Caster& caster, std::int32_t spellId);
// Pixels per ms handed to the spell's missiles; 0 for spells without one.
double spellMissileSpeed(const Caster& caster, std::int32_t spellId);
