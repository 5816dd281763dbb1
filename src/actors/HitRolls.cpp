// The hit record's rolls as the monsters read them.
#include "actors/HitRolls.h"

#include "world/HitTarget.h"

namespace actors {

double rollHitDamage(const HitRecord& hit, std::uint32_t targetCategory) {
    return static_cast<double>(hit.damageArg0);
}

std::int32_t attackerLevel(const HitRecord& hit, std::int32_t fallback) {
    if (!hit.attacker) return fallback;
    const std::int32_t level = hit.attacker->targetLevel();
    return level > 0 ? level : fallback;
}

}  // namespace actors
