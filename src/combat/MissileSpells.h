// The spells that act by launching missiles: bolts, charged bolts, trails, waves, orbs, homing
// spirits, rains and sentries. Each aims, pays, builds its hit records, hands its missiles to
// the world's pending list and plays its cast sound.
#pragma once
#include <cstdint>

#include "combat/SpellCast.h"

bool isMissileSpell(std::int32_t spellId);
// True once paid. Refused (false, nothing paid, nothing made) for the targets the spell needs
// to see and does not, a sentry with no free cell near its target, and ids of other spells.
bool castMissileSpell(const SpellCast& cast);
