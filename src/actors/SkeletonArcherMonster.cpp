// The archers' side steps, their shot and the arrow's records.
#include "actors/SkeletonArcherMonster.h"

#include <algorithm>

#include "actors/MonsterServices.h"
#include "actors/MonsterTables.h"
#include "combat/DamageRolls.h"
#include "common/Geometry.h"
#include "world/World.h"

namespace {

// Chooses between stepping aside and shooting, then builds the arrow. startStep and tryApproach
// note the last action in lastAction, which tryMelee reads to allow a quick side step right after
// a step. strikeMelee rolls the damage and hands the hit records to shootArrow.
constexpr std::int32_t kBurningArcherType = 8;

}  // namespace

SkeletonArcherMonster::SkeletonArcherMonster(std::int32_t type, TilePoint cell)
    : Monster(type, cell) {
    state |= kKindState;
}

void SkeletonArcherMonster::onPlaced() {
    if (graphicsId == 24) {
        startSpecial();
    } else {
        standIdle();
    }
}

bool SkeletonArcherMonster::startStep() {
    if (!Monster::startStep()) return false;
    lastAction = 32;
    return true;
}

bool SkeletonArcherMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    const std::int32_t r = roll(100);
    // At grade 2 a side step comes on rolls below 67 straight after a step, but only below 17
    // after more than a second of standing.
    if (goalDistance() <= 3 && ((lastAction == 32 && standTime == 0 && r < 2 * grade + 63) ||
                                (standTime > 1000 && r < 2 * grade + 13))) {
        return sideStepAroundGoal();
    }
    return false;
}

bool SkeletonArcherMonster::tryApproach(std::int32_t& standMs) {
    standMs = 50;
    if (roll(100) < 2 * grade + 3 && hasLineOfFire((grade + 10) * 100)) {
        idleFor(0);
        queueAimedAttack();
        lastAction = 1;
        return true;
    }
    lastAction = 8;
    return false;
}

void SkeletonArcherMonster::strikeMelee() {
    // The target standing in the cell now sets the damage; if the cell is empty no arrow leaves.
    HitTarget* victim = world_ ? world_->targetAtCell(stepCell) : nullptr;
    if (!victim) return;
    const actors::MonsterStatSource s = statSource();
    const std::int32_t lo = actors::monsterMinDamage(s, victim->lifePercent());
    const std::int32_t hi = actors::monsterMaxDamage(s, victim->lifePercent());
    // For 4 to 9 this is 4 + roll(6). If hi falls below lo, roll(1) leaves lo.
    const std::int32_t dmg = lo + roll(std::max(1, hi - lo + 1));
    HitRecord main = meleeRecord(*victim, dmg);
    main.effectFlags = 0x880 | (hitFlags & 0x700);
    playOwnSound(0);

    HitRecord element = attackRecord();
    // Shared base for the elements; those the archer lacks are passed on as default records.
    element.callback = damage::fixedDamage;
    HitRecord fire, lightning, cold;
    const bool fireEnchanted = hasAbility(actors::ability::FireEnchanted);
    if (type == kBurningArcherType || fireEnchanted) {
        fire = element;
        fire.damageKind = 0x02;
        fire.damageArg0 = fireEnchanted ? 2 * dmg : dmg;
        // The blow moves into the fire record and leaves 1 here; dmg itself is unchanged, so the
        // elements below still build on the full roll.
        if (type == kBurningArcherType) main.damageArg0 = 1;
    }
    if (hasAbility(actors::ability::LightningEnchanted)) {
        lightning = element;
        lightning.damageKind = 0x04;
        lightning.damageArg0 = 2 * dmg;
    }
    if (hasAbility(actors::ability::ColdEnchanted)) {
        cold = element;
        cold.damageKind = 0x10;
        // Halving first drops the odd point: 7 gives 6, where lightning gives 14.
        cold.damageArg0 = 2 * (dmg / 2);
        cold.durationMs = grade * 1000 + 1500;
    }
    MonsterServices::current().shootArrow(main, fire, lightning, cold, main, location, stepCell,
                                          0.32f);
}
