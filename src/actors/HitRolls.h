// The least of the hit record's rolls the monsters need until the hit record carries its own:
// the flag word a take-hit reads and the damage of a record whose first argument is the damage.
#pragma once
#include <cstdint>

#include "world/HitRecord.h"

namespace actors {

// Damage kinds and effect bits in one word.
inline std::uint32_t hitFlags(const HitRecord& hit) {
    return hit.damageKind | hit.effectFlags;
}

// The damage of the record against a target of that category: its first argument, the
// callback being the fixed-damage one for every record the monsters make or read.
double rollHitDamage(const HitRecord& hit, std::uint32_t targetCategory);

// The attacker's level, or the fallback when the record names no attacker.
std::int32_t attackerLevel(const HitRecord& hit, std::int32_t fallback);

}  // namespace actors
