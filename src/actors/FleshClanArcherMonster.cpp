// The flesh clan archer's dodges and arrows, and AI kind 15's dodges, acid bolts and acid pool.
#include "actors/FleshClanArcherMonster.h"

#include <algorithm>

#include "actors/MonsterServices.h"
#include "actors/MonsterTables.h"
#include "combat/DamageRolls.h"
#include "world/World.h"

namespace {

// The rows whose arrows are bolts of a missile kind of their own.
std::int32_t archerBoltChoice(std::int32_t typeRow) {
    switch (typeRow) {
        case 99:
        case 101:
            return 2;
        case 100:
            return 3;
        case 102:
            return 4;
        default:
            // 0 lies outside the bolt range 2 to 4, so strikeMelee shoots an ordinary arrow.
            return 0;
    }
}

// The missile kinds of the bolt choices 2, 3 and 4.
constexpr std::int32_t kArcherBoltKinds[3] = {29, 27, 28};
// The name (unique or generated) whose archer shoots bolts.
constexpr std::int32_t kBoltArcherName = 30;

}  // namespace

// Dodges instead of striking: within 3 cells it tries a side step with chance 5 * (grade + 14), 80
// at grade 2. kKindState marks the dodge so that mayTakeStep does not stop it, and the shot is
// made ready again. Without a dodge the flag is cleared and the decision is left to the next
// method.
bool FleshClanArcherMonster::tryMelee(std::int32_t& standMs) {
    const std::int32_t d = goalDistance();
    const std::int32_t r = roll(100);
    standMs = 50;
    if (d <= 3 && r < 5 * (grade + 14) && sideStepAroundGoal()) {
        state |= kKindState;
        shotState = kReady;
        return true;
    }
    state &= ~kKindState;
    return false;
}

// Shots and pauses take turns through shotState. Ready, it shoots on a clear line or else walks
// toward the goal; after a shot, or when no walk is possible, it waits and becomes ready again. A
// roll of 12000 gives a wait of 600 ms.
bool FleshClanArcherMonster::tryApproach(std::int32_t& standMs) {
    stepCell = goalCell;
    if (shotState == kReady) {
        if (hasLineOfFire(shotRange())) {
            idleFor(0);
            queueAimedAttack();
            shotState = kHasShot;
            return true;
        }
        if (walkToStepCell()) return true;
    }
    standMs = roll(20000) / 20;
    shotState = kReady;
    return false;
}

bool FleshClanArcherMonster::mayTakeStep() {
    if (state & kKindState) return true;
    // An ordinary walk ends as soon as the line of fire opens, so that tryApproach can shoot.
    return !hasLineOfFire(shotRange());
}

void FleshClanArcherMonster::strikeMelee() {
    HitTarget* victim = world_ ? world_->targetAtCell(stepCell) : nullptr;
    std::int32_t b = archerBoltChoice(type);
    // The name overrides the row's own choice, even for a row that has another bolt.
    if (params[0] == kBoltArcherName || params[2] == kBoltArcherName) b = 2;
    const actors::MonsterStatSource s = statSource();
    const std::int32_t percent = victim ? victim->lifePercent() : 100;
    const std::int32_t lo = actors::monsterMinDamage(s, percent);
    const std::int32_t hi = actors::monsterMaxDamage(s, percent);
    // Rolled once here and passed on as fixed damage, so the element records below can carry
    // exactly half of it. The max keeps the roll's range at 1 or more if hi falls below lo.
    const std::int32_t dmg = lo + roll(std::max(1, hi - lo + 1));
    const actors::MonsterType& row = actors::monsterType(type);

    HitRecord main = attackRecord();
    main.damageKind = row.meleeDamageKinds;
    main.effectFlags = hitflag::kBlockable | hitflag::kRanged | (hitFlags & 0x700);
    main.damageArg0 = dmg;
    main.callback = damage::fixedDamage;

    std::uint32_t e = row.specialDamageKinds;
    // For these three rows the element may be dropped: at difficulty 0 a roll above 33 replaces it
    // with 1, which matches none of the element tests below. Each difficulty step raises the limit
    // by 33.
    if ((type == 47 || type == 49 || type == 51) && roll(100) > 33 * (difficulty() + 1)) e = 1;

    HitRecord side = attackRecord();
    side.damageArg0 = dmg / 2;
    side.callback = damage::fixedDamage;
    // Elements that do not apply keep their default record. Several can be filled at once, as
    // abilities add to the row's element.
    HitRecord fire, lightning, magic, cold;
    if (hasAbility(actors::ability::FireEnchanted) || e == 2) {
        fire = side;
        fire.damageKind = hitflag::kFire;
    }
    if (hasAbility(actors::ability::LightningEnchanted) || e == 4) {
        lightning = side;
        lightning.damageKind = hitflag::kLightning;
    }
    if (hasAbility(actors::ability::ArcaneEnchanted) || e == 8) {
        magic = side;
        magic.damageKind = hitflag::kMagic;
    }
    if (hasAbility(actors::ability::ColdEnchanted) || e == 16) {
        cold = side;
        cold.damageKind = hitflag::kCold;
        cold.durationMs = 1500 * grade + 2000;
    }
    playOwnSound(0);
    MonsterServices& services = MonsterServices::current();
    // A bolt carries only the main record; the element records travel with the arrow alone. Choice
    // 3 takes index 1, missile kind 27.
    if (b >= 2 && b <= 4) {
        services.launchKindBolt(main, location, stepCell, shotRange(), 0.16f,
                                kArcherBoltKinds[b - 2]);
    } else {
        services.shootArrow(main, fire, lightning, cold, magic, location, stepCell, 0.32f);
    }
}

AiKind15Monster::AiKind15Monster(std::int32_t type, TilePoint cell) : Monster(type, cell) {
    // None of this class's methods below clears the flag again.
    state |= kKindState;
}

bool AiKind15Monster::tryMelee(std::int32_t& standMs) {
    const std::int32_t d = goalDistance();
    const std::int32_t r = roll(100);
    standMs = 50;
    // The chance is 10 * (grade + 7), 80 at grade 1; a failed side step returns false and so
    // leaves the turn to tryApproach.
    if (d <= 3 && r < 10 * (grade + 7)) return sideStepAroundGoal();
    return false;
}

bool AiKind15Monster::tryApproach(std::int32_t& standMs) {
    standMs = 50;
    // Set before the special starts, because performSpecial aims the bolt at stepCell. Unlike the
    // archer, it keeps no shot state and fires whenever the line is clear.
    stepCell = goalCell;
    if (hasLineOfFire(shotRange())) {
        idleFor(0);
        startSpecial();
        return true;
    }
    return walkToStepCell();
}

void AiKind15Monster::performSpecial() {
    HitTarget* victim = world_ ? world_->targetAtCell(stepCell) : nullptr;
    const std::int32_t percent = victim ? victim->lifePercent() : 100;
    const actors::MonsterStatSource s = statSource();
    HitRecord hit = attackRecord();
    hit.damageKind = actors::monsterType(type).specialDamageKinds;
    hit.effectFlags = hitflag::kBlockable | hitflag::kRanged | (hitFlags & 0x700);
    hit.damageArg0 = actors::monsterMinDamage(s, percent);
    hit.damageArg1 = actors::monsterMaxDamage(s, percent);
    // Both ends of the range go into the record and the callback draws the damage, unlike the
    // archer's amount fixed at launch.
    hit.callback = damage::rollDamageRange;
    MonsterServices::current().launchAcidBolt(hit, location, stepCell, (grade + 8) * 50, 0.16f);
    playOwnSound(3);
}

void AiKind15Monster::dropLoot() {
    const actors::MonsterStatSource s = statSource();
    HitRecord pool = attackRecord();
    pool.damageKind = actors::monsterType(type).specialDamageKinds;
    // A pool has no victim yet whose life could be asked, so the range is taken at 100 percent.
    pool.damageArg0 = actors::monsterMinDamage(s, 100);
    pool.damageArg1 = actors::monsterMaxDamage(s, 100);
    pool.callback = damage::rollDamageRange72;
    MonsterServices::current().spawnAcidPool(pool, location);
    Monster::dropLoot();
}
