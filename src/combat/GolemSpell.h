// The "GOLEM" spell: the hero's golem rises on a free cell near the seen target, after the hero
// has told a golem already serving him to go.
#pragma once
#include "combat/MissileSpells.h"

constexpr std::int32_t kGolemSpellId = 24;

// True once paid. Refused (nothing paid) for a target out of sight, with no free cell near it,
// or when the world makes no golem; in the last case the old golem has already gone.
bool castGolem(const SpellCast& cast);
