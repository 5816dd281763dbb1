// The attacker's level a monster's take-hit reads for its physical resistance and chills. The
// damage itself is the hit record's own roll (HitRecord::rollDamage over the damage callbacks).
#pragma once
#include <cstdint>

#include "world/HitRecord.h"

namespace actors {

// The attacker's level, or the fallback when the record names no attacker.
std::int32_t attackerLevel(const HitRecord& hit, std::int32_t fallback);

}  // namespace actors
