// The attacker's level as the monsters read it.
#include "actors/HitRolls.h"

#include "world/HitTarget.h"

namespace actors {

std::int32_t attackerLevel(const HitRecord& hit, std::int32_t fallback) {
    if (!hit.attacker) return fallback;
    const std::int32_t level = hit.attacker->targetLevel();
    return level > 0 ? level : fallback;
}

}  // namespace actors
