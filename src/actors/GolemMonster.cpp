// The golem's stats from its summoner, its choice of target, its blow, its own take-hit rules
// and its end.
#include "actors/GolemMonster.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "actors/MonsterFamilies.h"
#include "actors/MonsterTables.h"
#include "combat/DamageRolls.h"
#include "common/Geometry.h"
#include "render/FloatingTexts.h"
#include "world/Level.h"
#include "world/LevelServices.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// The rings searched for something to fight, and how many are looked at.
constexpr std::int32_t kGolemSearchRings = 56;
constexpr std::int32_t kGolemSearchCount = 2;
// Dungeon objects' category: never fought.
constexpr std::uint32_t kGolemObjectCategory = 512;
// It follows the hero once he is farther than this.
constexpr std::int32_t kGolemFollowDistance = 2;
constexpr std::int32_t kGolemResistanceCap = 75;
// The healing spells that reach it, by the spell id a healing record carries as its to-hit.
constexpr std::int32_t kGolemHealingSpell = 4;
constexpr std::int32_t kGolemHealOtherSpell = 44;

}  // namespace

GolemMonster::GolemMonster(TilePoint cell, ObservableActor* owner)
    : Monster(kGolemType, cell), owner_(owner) {
    // Made while the game runs: its death gives no experience.
    flags |= kSpawnedInPlay;
    // A nonzero life to hold until onPlaced works out the real one, since takeHit and
    // onPlayerEvent treat a life of 0 or less as dead.
    maxLife = 1;
    life = 1.0;
}

GolemMonster::~GolemMonster() {
    leaveOwner();
}

// Clearing the pointer makes a second call harmless: die calls this, and the destructor calls it
// again. Without the removal the owner would go on notifying a destroyed golem.
void GolemMonster::leaveOwner() {
    if (owner_) owner_->removeObserver(this);
    owner_ = nullptr;
}

void GolemMonster::placeOnLevel(Level& level) {
    if (!(flags & kDead)) level.services().loadMonsterGraphics(kGolemType);
    Monster::placeOnLevel(level);
}

// Derives every stat from the owner's spell level l, character level c and maximum mana m, and
// from the difficulty d; without an owner the first three count as 0. For d 0, l 5, c 20 and m
// 120: resistances 25, life 2 * (20 + 25 + 32) = 154, to-hit 105, damage 13 to 26, armour 55,
// level 17. Resistances are capped at 75 but not from below, so a low spell level on a higher
// difficulty makes them negative.
void GolemMonster::onPlaced() {
    const std::int32_t d = difficulty();
    const std::int32_t l = owner_ ? owner_->query(ObservableActor::kAbilityLevel, kGolemSpell) : 0;
    const std::int32_t c = owner_ ? owner_->query(ObservableActor::kCharacterLevel, 0) : 0;
    const std::int32_t m = owner_ ? owner_->query(ObservableActor::kMaxMana, 0) : 0;
    const std::int32_t resistance = std::min(kGolemResistanceCap, 5 * (l - 5 * d));
    magicResistance = fireResistance = lightningResistance = coldResistance = resistance;
    maxLife = 2 * (d + 1) * (m / 6 + 5 * l + 32);
    life = maxLife;
    toHitRating = 5 * (l + 8) + 2 * c;
    minDamage = (d + 1) * (l + 8);
    maxDamage = 2 * (d + 1) * (l + 8);
    armour = (c + 2 * l + 25) * (d + 1);
    level = l + 3 * (d + 4);
    facing = 0;
    goalCell = stepPoint(location, 0);
    startSpecial();
    // Listed among the world's players from here on; die takes it out again.
    if (world_) world_->addPlayer(this);
    if (owner_) owner_->addObserver(this);
}

// Picks the nearest cell found around itself, or the owner's cell when there is none and he is too
// far off, and takes whatever stands there as its target. False means there is nothing to pursue.
bool GolemMonster::senseTarget() {
    if (!world_) return false;
    const TilePoint o = owner_ ? owner_->observedCell() : location;
    std::vector<TilePoint> cells;
    // The last argument names the categories to pass over: its own side, which targetCategory
    // takes from the owner, and dungeon objects.
    world_->collectEntitiesAround(location, cells, kGolemSearchRings, kGolemSearchCount,
                                  targetCategory() | kGolemObjectCategory);
    TilePoint candidate;
    if (!cells.empty()) {
        candidate = cells.front();
        for (const TilePoint& c : cells) {
            // The strict comparison keeps the earlier cell when two are equally near.
            if (tileDistance(c, location) < tileDistance(candidate, location)) candidate = c;
        }
    } else {
        target = nullptr;
        // At a distance of 2 or less from the owner it stays where it is, without a target; from 3
        // on it goes after him.
        if (!owner_ || tileDistance(o, location) <= kGolemFollowDistance) {
            following_ = false;
            return false;
        }
        candidate = o;
    }
    HitTarget* t = world_->targetAtCell(candidate);
    if (!t) return false;
    const bool follows = cells.empty();
    // The run log tells when it sets off after the hero.
    if (follows && !following_) logCell("follows");
    following_ = follows;
    flags |= kAlerted;
    aggroTimer = kAggroMs;
    takeTarget(t);
    return true;
}

bool GolemMonster::trackTarget() {
    if (owner_ && stepCell == owner_->observedCell()) return true;
    return Monster::trackTarget();
}

// While following, the owner himself is the target, so the blow must be refused here or the golem
// would strike him on catching up.
bool GolemMonster::tryMelee(std::int32_t& standMs) {
    if (owner_ && target &&
        actors::entityKey(targetRefValue.kind, targetRefValue.id) == owner_->uniqueKey()) {
        return false;
    }
    return Monster::tryMelee(standMs);
}

// Reached from lost life, dismissal or leaving the level, so life may still be above 0 and is
// cleared first. The kDead check makes repeated calls harmless.
void GolemMonster::die() {
    if (flags & kDead) return;
    life = 0;
    facing = 0;
    // It is found by its cell, so this comes before the base death.
    if (world_) world_->removePlayerAt(cell());
    // Stunned, the base death shatters it: no death animation and no corpse.
    state |= kStoneState;
    leaveOwner();
    Monster::die();
}

// die clears the owner, so a golem that has already fallen is not ended again here.
void GolemMonster::unbindLevel() {
    if (owner_) die();
}

// The value is a set of bits: 6 contains bit 2 and ends the golem, 5 does not.
void GolemMonster::onPlayerEvent(std::int32_t kind, std::int32_t value) {
    if (life > 0 && kind == kDismissEventKind && (value & kDismissEventBit)) die();
}

// Hits whoever stands in the step cell at the moment of the blow, which need not be the target it
// chose. The sound plays even when that cell is empty.
void GolemMonster::strikeMelee() {
    playOwnSound(0);
    HitTarget* victim = world_ ? world_->targetAtCell(stepCell) : nullptr;
    if (!victim) return;
    logCell("strikes");
    HitRecord hit;
    hit.attacker = this;
    hit.attackerKind = kMonsterKind;
    hit.attackerId = entityId;
    hit.attackerFlag = 1;
    hit.attackType = attacktype::kMissile;
    hit.damageKind = actors::monsterType(type).meleeDamageKinds;
    hit.effectFlags =
        hitflag::kBlockable | (hitFlags & (hitflag::kStealsLife | hitflag::kKnockBack));
    // With damage 13 to 26 this is 13 + roll(14), so both ends can come up. The lower bound of 1
    // keeps the roll's range valid should the maximum fall below the minimum.
    hit.damageArg0 = minDamage + roll(std::max(1, maxDamage - minDamage + 1));
    hit.callback = damage::fixedDamage;
    // Each level above the victim adds 2: rating 105 at level 17 against level 12 gives 105 + 10 +
    // 30 = 145.
    hit.toHit = toHitRating + 2 * (level - victim->targetLevel()) + 30;
    hit.attackerLevel = level;
    victim->takeHit(hit);
}

void GolemMonster::advanceAnimation(std::int32_t ms) {
    // Standing, it shows only the first frame of its stand animation.
    if (mode == kStandMode) endFrame = 1;
    Monster::advanceAnimation(ms);
}

// A living golem answers with its owner's category, which puts it on his side both for senseTarget
// and for the damage roll in takeHit. Dying or dead it belongs to none.
std::uint32_t GolemMonster::targetCategory() const {
    if (mode == kDeathMode || (flags & kDead)) return 0;
    if (!owner_) return Monster::targetCategory();
    return static_cast<std::uint32_t>(owner_->query(ObservableActor::kTargetCategory, 0));
}

// The attack type picks the formula, and the clamp holds the result between 5 and 95, so no hit is
// certain or hopeless. An unlisted type keeps 5.
std::int32_t GolemMonster::hitChance(const HitRecord& hit, std::int32_t dist) const {
    const std::uint32_t f = hit.flags();
    const bool physical = (f & hitflag::kPhysical) != 0;
    const bool ranged = (f & hitflag::kRanged) != 0;
    const bool sure = (f & hitflag::kSureHit) != 0;
    const std::int32_t t = hit.toHit;
    const std::int32_t a = hit.attackerLevel;
    const std::int32_t lv = targetLevel();
    std::int32_t chance = 5;
    switch (hit.attackType) {
        case attacktype::kDirect:
            if (!physical) {
                chance = t - 2 * lv;
            } else if (sure) {
                chance = 95;
            } else {
                // Distance costs ranged direct hits more and more, in whole numbers: nothing at 1,
                // 2 * 5 = 10 at 5.
                chance = t - armour - (ranged ? (dist / 2) * dist : 0);
            }
            break;
        case attacktype::kEffect:
        case attacktype::kAreaMissile:
            // Armour and level count half here: at distance 3 with armour 55 and level 17 this is
            // 94 - 44 = 50.
            chance = physical ? 2 * (50 - dist) - (armour + 2 * lv) / 2 : 40;
            break;
        case attacktype::kHarmless:
        case attacktype::kMissile:
            if (!physical) {
                chance = 2 * (a - lv) + 40;
            } else if (sure) {
                chance = 95;
            } else {
                // For to-hit 60, attacker level 20, own level 17 and armour 55 a close blow has 60
                // + 6 + 30 - 55 = 41; a ranged one from 4 cells away has 33, as the distance is
                // taken off the attacker's level.
                chance = t + 2 * ((ranged ? a - dist : a) - lv) + 30 - armour;
            }
            break;
        default:
            break;
    }
    return std::clamp(chance, 5, 95);
}

// Each of the attacker's effects rolls on its own and changes the golem's stats directly, with no
// timer to restore them. The cap of 75 is not applied again to resistances.
void GolemMonster::applyStatEffects(const HitTarget& attacker) {
    std::int32_t count = 0;
    const OnHitStatEffect* effects = attacker.onHitStatEffects(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const OnHitStatEffect& e = effects[i];
        if (roll(100) >= e.chance) continue;
        switch (e.kind) {
            case 1:
                // Lowering the maximum pulls life down with it. If both reach 0, the life check at
                // the end of takeHit ends the golem.
                maxLife = std::max(0, maxLife + e.amount);
                if (life > maxLife) life = maxLife;
                break;
            case 2:
                magicResistance += e.amount;
                fireResistance += e.amount;
                lightningResistance += e.amount;
                coldResistance += e.amount;
                break;
            case 3:
                magicResistance += e.amount;
                break;
            case 4:
                lightningResistance += e.amount;
                break;
            case 5:
                fireResistance += e.amount;
                break;
            case 6:
                coldResistance += e.amount;
                break;
            default:
                break;
        }
    }
}

// Refusals come first, then healing, target choice, resistance, the chance to hit, blocking and at
// last the damage. A missed or blocked blow still returns true; false is for hits that do not
// apply to it at all.
bool GolemMonster::takeHit(const HitRecord& hit) {
    HitTarget* attacker = hit.attacker;
    const EntityRef from = attacker ? attacker->targetRef() : EntityRef{0, -1, false};
    const std::int32_t attackerKey = actors::entityKey(from.kind, from.id);
    FloatingTextList::instance();
    double damage = hit.rollDamage(targetCategory());
    const std::uint32_t f = hit.flags();
    if (mode == kDeathMode || (flags & kDead) || life <= 0) return false;
    if (f & (hitflag::kUndeadOnly | hitflag::kSparesGolem | hitflag::kPetrifies)) return false;
    if (f & hitflag::kHealing) {
        if (hit.toHit != kGolemHealingSpell && hit.toHit != kGolemHealOtherSpell) return false;
        addLife(damage);
        return true;
    }
    // The hero's own blows, spells and missiles pass through it; his burning ground does not.
    if (hit.attackType != attacktype::kEffect && owner_ && attackerKey == owner_->uniqueKey()) {
        return false;
    }
    aggroTimer = kAggroMs;
    // Dungeon objects may hurt it but never become its target. The alert flag is set before the
    // neighbours are called, so they are called once.
    if (attacker && attacker->targetCategory() != kGolemObjectCategory) {
        takeTarget(attacker);
        if (!(flags & kAlerted)) {
            flags |= kAlerted;
            alertNeighbours();
        }
    }
    // Replaces the rolled damage by a quarter of the life left: 80 life gives 20, before
    // resistance.
    if (f & hitflag::kLifePercent) damage = life * 0.25;
    const std::int32_t dist = tileDistance(attacker ? attacker->cell() : location, location);
    const std::int32_t chance = hitChance(hit, dist);
    const std::array<std::int32_t, 5> resistances = {physicalResistance(hit.attackerLevel),
                                                     magicResistance, fireResistance,
                                                     lightningResistance, coldResistance};
    const ResistedDamage resisted = hit.resist(damage, resistances);
    if (!resisted.effective) return false;
    damage = resisted.damage;
    // A roll equal to the chance still hits.
    if (roll(100) > chance) return true;
    if ((f & hitflag::kBlockable) && roll(100) + 1 < family().block) {
        FloatingTextList::instance().add("BLOCK", 2, 1, pixelX, pixelY);
        return true;
    }
    // Area hits skip the damage number, and bring stat effects and the hurt sound only about one
    // time in 20, each on a separate roll.
    const bool silent = (f & hitflag::kArea) != 0;
    // The damage has already been through the resistances, so a resistance changed here counts
    // from the next hit on.
    if (attacker && (!silent || roll(20) == 0)) applyStatEffects(*attacker);
    if ((f & hitflag::kCold) && hit.durationMs > 0) chill(hit, hit.durationMs);
    life -= damage;
    if (life > 0 && (!silent || roll(20) == 0)) {
        if (f & hitflag::kLightning) {
            if (world_) world_->services().playMiscSound(28, pixelX, pixelY, false);
        } else {
            playOwnSound(2);
        }
    }
    if (attacker) {
        if (damage >= 1 && !silent) {
            char text[16];
            std::snprintf(text, sizeof text, "%i", static_cast<std::int32_t>(damage));
            FloatingTextList::instance().add(text, 2, 1, pixelX, pixelY);
        }
        if (f & hitflag::kPhysical) {
            if (f & hitflag::kStealsLife) attacker->gainLife(damage);
            if (f & hitflag::kStealsMana) attacker->gainMana(damage);
        }
    }
    // Comes last, so that the attacker has its number shown and its stolen life and mana before
    // the golem is gone.
    if (life <= 0) die();
    return true;
}
