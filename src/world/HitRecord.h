// The description of one hit, read by every take-hit operation.
#pragma once
#include <cstdint>

class HitTarget;
struct HitRecord;

using DamageCallback = void (*)(const HitRecord& hit, HitTarget& target);

struct HitRecord {
    HitTarget* attacker = nullptr;  // null when nothing living caused the hit
    std::int32_t attackType = 0;
    std::int32_t skillId = -1;
    std::uint32_t damageKind = 0;  // 1 physical
    std::uint32_t effectFlags = 0;
    DamageCallback callback = nullptr;
    std::int32_t damageArg0 = 0;  // above 0 when the record does damage
    std::int32_t damageArg1 = 0;
    std::int32_t durationMs = 0;
    std::int32_t resistanceModifier = 0;
    std::int32_t toHit = 0;
};
