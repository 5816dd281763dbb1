// The skill handlers: targeting modes, the valiant strike and the timed-effect skills.
#include "combat/SkillHandlers.h"

#include "combat/Caster.h"
#include "combat/CastingHero.h"
#include "combat/DamageRolls.h"
#include "combat/MissileSounds.h"
#include "combat/SkillFormulas.h"
#include "hero/AbilityIds.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

using namespace skillid;

// Targeting modes of the pointer.
constexpr std::int32_t kRepairMode = 2;
constexpr std::int32_t kRechargeMode = 3;
constexpr std::int32_t kTrapMode = 4;
constexpr std::int32_t kStrikeEffectKind = 16;

void playMisc(std::int32_t id, float pitch = 1.0f) {
    MissileSounds::current().playMisc(id, pitch, true, 0, 0);
}

// One record is built up front and handed to every target found in the 3 by 3 block around the
// target cell, so all of them are struck with the same rating, level and flags. A target at 10,10
// covers columns and rows 9 to 11.
void valiantStrike(Level& level, Caster& caster, CastingHero& hero, TilePoint target) {
    HitRecord hit;
    hit.attacker = hero.hitTarget();
    const EntityRef ref = hero.entityRef();
    hit.attackerKind = ref.kind;
    hit.attackerId = ref.id;
    hit.attackerFlag = ref.flags;
    hit.toHit = hero.attackRating();
    hit.attackerLevel = caster.level();
    hit.attackType = attacktype::kDirect;
    hit.damageKind = hitflag::kPhysical | hitflag::kKnockBack | hitflag::kArea;
    hit.callback = damage::fixedDamage;
    // First argument of the damage callback; the other arguments keep the values a new record
    // starts with.
    hit.damageArg0 = 1;
    World* world = level.world();
    const TileGrid& grid = level.grid();
    // The cell coordinates wrap below 0 and so fall outside the grid.
    for (std::uint16_t dx = 0; dx < 3; ++dx) {
        for (std::uint16_t dy = 0; dy < 3; ++dy) {
            // The sum is worked out as an int and then cut to 16 bits: target.x 0 with dx 0 gives
            // -1, which becomes 65535.
            const TilePoint c{static_cast<std::uint16_t>(target.x + dx - 1),
                              static_cast<std::uint16_t>(target.y + dy - 1)};
            // The grid test must come before the lookup, so that targetAtCell is asked only about
            // cells of the grid. Without a world nothing is struck.
            if (!grid.contains(c) || !world) continue;
            if (HitTarget* struck = world->targetAtCell(c)) struck->takeHit(hit);
        }
    }
    // Played once on the target cell, whether or not anything was hit.
    if (world) world->spawnEffect(kStrikeEffectKind, true, target);
}

// One row ties a skill to the effect slot it fills on the hero and to the fixed parts of its
// record; what depends on level comes from timedRecord.
struct TimedSkill {
    std::int32_t skillId;
    std::int32_t effectId;
    std::uint8_t flag;
    std::int32_t value;
    // False makes timedSkill ignore the cost it is given.
    bool pays;
};

// Searched by skill id, so the order of the rows is free. A new row also needs a case in
// timedRecord if it changes stats, and one in timedSkill if it is to be heard.
constexpr TimedSkill kTimedSkills[] = {
    {kShieldWall, 6, 1, 0, true},     {kPiercingShots, 7, 1, 1, true},
    {kElementalDrain, 8, 1, 1, true}, {kManaShield, 1, 1, 0, true},
    {kEtheralize, 2, 1, 0, true},     {kTemporalSlowdown, 9, 1, 0, true},
    {kRage, 5, 0, 0, false},          {kInnerFire, 10, 1, 1, false},
};

// The modifiers of the skill from its truncated effect values E1..E5; the duration comes back
// in the record.
TimedEffectRecord timedRecord(const Caster& caster, const TimedSkill& s) {
    const std::int32_t id = s.skillId;
    // The casts drop the fraction before any modifier is built, so 7.9 counts as 7.
    const auto e1 = static_cast<std::int32_t>(skillEffectValue(caster, id));
    const auto e2 = static_cast<std::int32_t>(skillEffectValue2(caster, id));
    const auto e3 = static_cast<std::int32_t>(skillEffectValue3(caster, id));
    const auto e4 = static_cast<std::int32_t>(skillEffectValue4(caster, id));
    const auto e5 = static_cast<std::int32_t>(skillEffectValue5(caster, id));
    TimedEffectRecord r;
    r.kind = kEffectTimed;
    // The first effect value is the duration unless a case below replaces it.
    r.remaining = e1;
    r.flag = s.flag;
    // The record's value and second value.
    r.stackCount = s.value;
    r.maxStacks = 0;
    auto& m = r.modifiers;
    switch (id) {
        case kShieldWall:
            // The fourth effect value fills both numbers of entry 26.
            m = {{{75, 1, 1}, {15, e2, 0}, {24, e3, 0}, {26, e4, e4}, {20, e5, 0}, {}}};
            break;
        case kPiercingShots:
            m[0] = {60, e2, 0};
            break;
        case kElementalDrain:
            m[0] = {54, e2, 0};
            break;
        case kManaShield:
            // Here the second effect value is the duration, and the modifier is a fixed 100.
            r.remaining = e2;
            m[0] = {73, 100, 0};
            break;
        case kEtheralize:
            m = {{{74, 1, 1}, {10, e2, 0}, {16, e3, 0}, {26, e4, e4}, {25, e5, 0}, {}}};
            break;
        case kRage:
            m = {{{2, e2, 0}, {5, e3, 0}, {4, e4, 0}, {}, {}, {}}};
            break;
        case kInnerFire:
            // The division is between ints: a third effect value of 10 gives the pair 2 and 10.
            m = {{{24, e2, 0}, {37, e3 / 4, e3}, {55, e5, 0}, {}, {}, {}}};
            break;
        // Temporal slowdown ends up here: it changes no stat of the hero, and timedSkill passes
        // its percentage to the world instead.
        default:
            break;
    }
    return r;
}

void timedSkill(Level& level, Caster& caster, CastingHero& hero, const TimedSkill& s, double cost) {
    // Built before the effect is put on and the mana is spent, so the record reflects the caster
    // as he was at the moment of use.
    const TimedEffectRecord record = timedRecord(caster, s);
    hero.setTimedEffect(s.effectId, record);
    if (s.pays) caster.spendMana(cost);
    switch (s.skillId) {
        case kShieldWall:
            MissileSounds::current().playItemFlat(51, 1.0f);
            break;
        case kPiercingShots:
            playMisc(75);
            break;
        case kElementalDrain:
            playMisc(22);
            break;
        case kManaShield:
        case kEtheralize:
            playMisc(57);
            break;
        case kTemporalSlowdown:
            playMisc(47, 1.1f);
            if (World* world = level.world()) {
                // Both fields are assigned, not added to, so a second use replaces the running
                // slowdown. The duration is the truncated one from the record, which keeps hero
                // and world in step.
                world->slowDownMs = record.remaining;
                world->slowDownPercent =
                    static_cast<std::int32_t>(skillEffectValue2(caster, kTemporalSlowdown));
            }
            break;
        case kInnerFire:
            playMisc(36);
            break;
        // Rage plays no sound here.
        default:
            break;
    }
}

}  // namespace

// Four skills are picked out by id and all others are looked up in the timed table. Only the timed
// skills receive the cost, and only the strike uses the target cell.
bool useHeroSkill(Level& level, Caster& caster, CastingHero& hero, TilePoint target,
                  std::int32_t skillId, double cost) {
    switch (skillId) {
        case kItemRepair:
            hero.openInventoryUnlessDocked();
            hero.targetWithSkill(skillId, kRepairMode);
            return true;
        case kStaffRecharge:
            hero.openInventoryUnlessDocked();
            hero.targetWithSkill(skillId, kRechargeMode);
            return true;
        case kTrapDisarm:
            hero.targetWithSkill(skillId, kTrapMode);
            return true;
        case kValiantStrike:
            valiantStrike(level, caster, hero, target);
            return true;
        default:
            break;
    }
    for (const TimedSkill& s : kTimedSkills) {
        if (s.skillId != skillId) continue;
        timedSkill(level, caster, hero, s, cost);
        return true;
    }
    return false;
}
