// A monster under attack: the take-hit with its to-hit, resistances, block, stun, chill and
// knock-back, its hit reaction, and its revival.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "actors/Monster.h"
#include "actors/MonsterFamilies.h"
#include "actors/MonsterServices.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "render/FloatingTexts.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

constexpr std::uint32_t kPhysical = 0x01;
constexpr std::uint32_t kFire = 0x02;
constexpr std::uint32_t kLightning = 0x04;
constexpr std::uint32_t kMagic = 0x08;
constexpr std::uint32_t kCold = 0x10;
constexpr std::uint32_t kUndeadOnly = 0x20;
constexpr std::uint32_t kStunHit = 0x40;
constexpr std::uint32_t kBlockable = 0x80;
constexpr std::uint32_t kKnockBackHit = 0x100;
constexpr std::uint32_t kLifeSteal = 0x200;
constexpr std::uint32_t kManaSteal = 0x400;
// Besides lowering the chance to hit with distance, this bit halves what the attacker steals.
constexpr std::uint32_t kDistancePenalty = 0x800;
// Silent hits show no number or wound, and sound or provoke a counterattack only now and then.
// Attack type 8 is refused without this bit.
constexpr std::uint32_t kSilent = 0x2000;
constexpr std::uint32_t kHealing = 0x4000;
// damageArg0 is then the percentage of current life taken, and damageArg1 the percentage of the
// dealt damage returned to the attacker.
constexpr std::uint32_t kPercentOfLife = 0x8000;
constexpr std::uint32_t kNoRetaliation = 0x10000;
constexpr std::uint32_t kSureHit = 0x20000;

void floatText(const std::string& text, std::int32_t colour, std::int32_t x, std::int32_t y) {
    FloatingTextList::instance().add(text, colour, 1, x, y);
}

}  // namespace

// With armour 36, attacker level 10 and own level 12 this is 26 / 130, or 20 percent. The cap is
// twice the monster's level, here 24. There is no lower bound, so armour below the attacker's
// level gives a negative resistance.
std::int32_t Monster::physicalResistance(std::int32_t attackerLevelIn) const {
    const std::int32_t l = monsterLevel();
    const std::int32_t a = attackerLevelIn > 0 ? attackerLevelIn : l;
    // This keeps the division below away from zero.
    if (a <= 0) return 0;
    const double armour = actors::monsterArmour(statSource());
    double r = (armour - a) / (13.0 * a) * 100.0;
    if (static_cast<std::int32_t>(r) > 2 * l) r = 2 * l;
    return static_cast<std::int32_t>(r);
}

// Takes exactly one element bit; a mask of several falls through to 0.
std::int32_t Monster::elementResistance(std::uint32_t kind) const {
    const actors::Resistances r = actors::monsterResistances(statSource());
    switch (kind) {
        case kMagic:
            return r[0];
        case kFire:
            return r[1];
        case kLightning:
            return r[2];
        case kCold:
            return r[3];
        default:
            return 0;
    }
}

// The steps run from refusal through targeting, stun, chance and resistance to damage and
// reaction. False means the hit was refused or had no effect, while a miss or a block still
// returns true.
bool Monster::takeHit(const HitRecord& hit) {
    FloatingTextList::instance();
    const std::uint32_t f = hit.flags();
    double damage = hit.rollDamage(targetCategory());
    if (life <= 0 || hit.attackType == 2 || (hit.attackType == 8 && !(f & kSilent)) ||
        ((f & kUndeadOnly) && family().category != 4) || (f & kHealing)) {
        return false;
    }
    // From here on even a hit that misses renews the aggro time and may change the target.
    aggroTimer = kAggroMs;
    HitTarget* attacker = hit.attacker;
    if (attacker && attacker->targetCategory() != 512 && !(state & kForcedWalk)) {
        takeTarget(attacker);
        // Only the first alarm is passed on, so an already alerted monster does not call its
        // neighbours again.
        if (!(flags & kAlerted)) {
            goalCell = attacker->cell();
            flags |= kAlerted;
            alertNeighbours();
        }
    }
    // A stun bypasses chance, block and resistance, and its rolled damage is the duration in
    // milliseconds. A monster already turned to stone is immune, so repeated stuns cannot prolong
    // it.
    if (f & kStunHit) {
        if (isNamedUnique() || (state & (kStoneState | kKnockedBack | kRushing))) {
            floatText("IMMUNE", 2, pixelX, pixelY);
            InfoTextStore::instance().add("IMMUNE", 1);
            return false;
        }
        stun(static_cast<std::int32_t>(damage));
        return true;
    }
    // Every other hit needs the attacker's cell for its distance, retaliation and reaction;
    // one without an attacker counts as struck from the monster's own cell.
    const TilePoint from = attacker ? attacker->cell() : location;
    // This replaces the rolled damage: 25 percent of a remaining life of 80 is 20, before
    // resistances.
    if (f & kPercentOfLife) damage = hit.damageArg0 / 100.0 * life;

    const std::int32_t level = monsterLevel();
    const std::int32_t armour = actors::monsterArmour(statSource());
    const std::int32_t dist = tileDistance(from, location);
    // The sure hit belongs to the physical clause: it overrides the armour, and a hit that is
    // not physical meets no armour and keeps its own chance.
    std::int32_t chance = 5;
    // Distance costs nothing at one cell because dist / 2 is an integer. With to-hit 120, armour
    // 40 and distance 5, the chance is 80 - 10 = 70. Attack types in neither branch keep 5.
    if (hit.attackType == 1 || hit.attackType == 4) {
        if (!(f & kPhysical)) {
            chance = hit.toHit - 2 * level;
        } else if (f & kSureHit) {
            chance = 95;
        } else {
            chance = hit.toHit - armour;
            if (f & kDistancePenalty) chance -= (dist / 2) * dist;
        }
    } else if (hit.attackType == 8 || hit.attackType == 16) {
        if (!(f & kPhysical)) {
            chance = 90 - armour;
        } else if (f & kSureHit) {
            chance = 95;
        } else {
            chance = (f & kDistancePenalty) ? 90 - dist - armour : hit.toHit;
        }
    }
    chance = std::clamp(chance, 5, 95);

    // The record's own attacker level, not the attacker's: blasts, sentries and launchers
    // carry 0 and meet the monster's own level instead. Its modifiers lower or raise each
    // resistance, a sure hit's physical one from 0.
    const std::array<std::int32_t, 5> resistances = {
        physicalResistance(hit.attackerLevel), elementResistance(kMagic), elementResistance(kFire),
        elementResistance(kLightning), elementResistance(kCold)};
    const ResistedDamage resisted = hit.resist(damage, resistances);
    if (!resisted.effective) return false;
    damage = resisted.damage;

    const bool stunned = (state & kStoneState) != 0;
    // A stunned monster can neither be missed nor block. The roll is 0 to 99 and misses only above
    // the chance, so 95 still misses on 96 to 99.
    if (!stunned) {
        if (crt::rand() % 100 > chance) return true;
        // The roll is 1 to 100 and must lie below the block value, so a block of 30 stops 29 of
        // 100 hits.
        if ((f & kBlockable) && crt::rand() % 100 + 1 < family().block) return true;
    }
    const bool silent = (f & kSilent) != 0;
    if (!silent && static_cast<std::int32_t>(damage) > level && world_) {
        world_->spawnEffect(woundEffectKind(family().hitEffect), false, location);
    }
    // The chill sets the slow before the damage is taken off, and it needs a duration.
    if ((f & kCold) && hit.durationMs > 0) chill(hit, hit.durationMs);
    life -= damage;
    // This comes before the death check, so a killing blow is answered too. Silent hits draw an
    // answer one time in ten.
    if (!(f & kNoRetaliation) &&
        (abilities & (actors::ability::LightningEnchanted | actors::ability::ArcaneEnchanted |
                      actors::ability::PoisonEnchanted))) {
        if (!silent || crt::rand() % 10 == 0) counterAttack(from);
    }
    if (life > 0 && (!silent || crt::rand() % 20 == 0)) {
        WorldServices* sounds = world_ ? &world_->services() : nullptr;
        if (stunned) {
            if (sounds) sounds->playMiscSound(64, pixelX, pixelY, false);
        } else if (f & kLightning) {
            if (sounds) sounds->playMiscSound(28, pixelX, pixelY, false);
        } else {
            playOwnSound(2);
        }
    }
    // Damage below 1 would be shown as 0, so it gets no number.
    if (attacker && damage >= 1 && !silent) {
        floatText(std::to_string(static_cast<std::int32_t>(damage)), 5, pixelX, pixelY);
    }
    if (attacker) {
        static const double kStealByDifficulty[4] = {1.0, 0.75, 0.6, 0.45};
        // The gain is reckoned from the full damage, even beyond the life that was left. At
        // difficulty 1, 40 damage with the distance bit yields 40 * 0.5 * 0.75 = 15.
        const double steal = kStealByDifficulty[difficulty()];
        if (f & kPhysical) {
            const double amount = damage * ((f & kDistancePenalty) ? 0.5 : 1.0) * steal;
            if (f & kLifeSteal) attacker->gainLife(amount);
            if (f & kManaSteal) attacker->gainMana(amount);
        }
        if (f & kPercentOfLife)
            attacker->gainLifeFromHit(damage * steal * hit.damageArg1 / 100.0, true);
    }
    // The attacker has its gain by now, and returning here keeps a hit reaction from following the
    // death.
    if (life <= 0) {
        die();
        return true;
    }
    // Stone and rushing monsters take the damage but are not interrupted.
    if (stunned || (state & kRushing)) return true;
    const std::int32_t d = difficulty();
    // Level 10, power 2 and difficulty 1 give 10 + 12 + 5 + 3 = 30, so 31 damage makes it flinch.
    // A named unique counts half the damage and needs 62; it is never knocked back and does not
    // restart a flinch that is playing.
    const std::int32_t threshold = level + (5 * d * d + 1) * power + 5 * d * d + 3;
    if (isNamedUnique()) {
        if (mode == kHitMode) return true;
        if (static_cast<std::int32_t>(damage * 0.5) > threshold && !(state & kKnockedBack)) {
            reactToHit(from);
        }
    } else if (f & kKnockBackHit) {
        knockBack(from);
    } else if (static_cast<std::int32_t>(damage) > threshold && !(state & kKnockedBack)) {
        reactToHit(from);
    }
    return true;
}

void Monster::stun(std::int32_t ms) {
    state |= kStoneState;
    // The stun shares actionTimer, so it overwrites whatever time was left there.
    actionTimer = ms;
    if (world_) world_->services().playMiscSound(65, pixelX, pixelY, false);
}

void Monster::chill(const HitRecord& hit, std::int32_t duration) {
    const double r = elementResistance(kCold) + hit.resistanceModifier[HitRecord::kColdResistance];
    const double l = monsterLevel();
    // The record's level as it stands: a blast's 0 chills more weakly than any attacker.
    const double a = hit.attackerLevel;
    // Fifteen levels of difference make a full step. Attacker level 25 against 10 gives f = 1, so
    // 2000 ms at 50 percent resistance last 2000 * 0.75 * 2 = 3000 ms, and the speed falls to 0.7
    // * 0.5 = 0.35.
    double f = (a - l) / 15.0;
    double e = duration * (1.0 - r / 200.0) * (1.0 + f);
    // A named unique shakes off half of the chill's time and two thirds of a stronger
    // attacker's edge in its slow; the time is reckoned before the edge is cut.
    if (isNamedUnique()) {
        e *= 0.5;
        if (f > 0) f *= 0.33;
    }
    if (e <= 0) return;
    const double g = std::clamp(f * 0.5, -1.0, 1.0);
    // A new chill replaces the old factor instead of adding to it. An edge of 30 levels brings it
    // to 0, and advanceAnimation then stands still.
    speedFactor = std::max(0.0, 0.7 * (1.0 - g));
    // An attacker 13 levels below the monster reaches this: 0.7 * 1.43 is just over 1, so there is
    // no slow and slowTimer stays as it was.
    if (speedFactor >= 1.0) {
        speedFactor = 1.0;
        return;
    }
    slowTimer = static_cast<std::int32_t>(e);
}

void Monster::reactToHit(TilePoint attackerCell) {
    state |= kBusy;
    if ((flags & kMoving) && grid_) {
        // In mid-step, location is the cell being entered and nextCell the one being left. The
        // step ends on whichever is nearer to the attacker, and a tie goes back to nextCell if
        // that is free. If it is not, the step stays open.
        const bool stay =
            tileDistance(location, attackerCell) < tileDistance(nextCell, attackerCell);
        bool ends = stay;
        if (!stay && grid_->isCellFree(nextCell.x, nextCell.y, kCellSolid)) {
            // The companion flag is asked for separately, since the cell may already carry it and
            // must then not be claimed. The new cell is taken before the old one is released.
            const bool companion = grid_->isCellFree(nextCell.x, nextCell.y, kCellMissileCompanion);
            grid_->tryOccupyCell(nextCell.x, nextCell.y, kCellSolid);
            if (companion) grid_->tryOccupyCell(nextCell.x, nextCell.y, kCellMissileCompanion);
            grid_->clearCellFlags(location.x, location.y, kCellSolid | kCellMissileCompanion);
            location = nextCell;
            ends = true;
        }
        if (ends) {
            settleOnCell();
            // With both cells equal, cell() and previousCell() agree again.
            nextCell = location;
        }
    }
    setMode(kHitMode, kForward);
    // Queued commands belonged to the interrupted action and would otherwise outlive the flinch.
    commands.clear();
}

void Monster::knockBack(TilePoint attackerCell) {
    const std::int32_t dir = directionBetween(location, attackerCell);
    const TilePoint dest = stepPoint(location, dir);
    // When the destination is shut off or solid, the monster only flinches in place.
    if (!grid_ || !grid_->isCellFree(dest.x, dest.y, kCellDoorClosed) ||
        !grid_->isCellFree(dest.x, dest.y, kCellSolid)) {
        reactToHit(attackerCell);
        return;
    }
    if (flags & kMoving) settleOnCell();
    state &= ~kKnockedBack;
    const bool companionFree = grid_->isCellFree(dest.x, dest.y, kCellMissileCompanion);
    grid_->tryOccupyCell(dest.x, dest.y, kCellSolid);
    if (companionFree) grid_->tryOccupyCell(dest.x, dest.y, kCellMissileCompanion);
    grid_->clearCellFlags(location.x, location.y, kCellSolid | kCellMissileCompanion);
    // The push is booked like a step, with the old cell in nextCell and the new one in location.
    // With kSettled cleared, cell() keeps reporting the old cell at first.
    nextCell = location;
    location = dest;
    facing = dir;
    commands.clear();
    state |= kBusy | kKnockedBack;
    flags = (flags | kMoving) & ~kSettled;
    setMode(kHitMode, kForward);
}

void Monster::revive() {
    if (!(flags & kDead) || isTalking() || !grid_) return;
    // A corpse whose cell is taken stays dead, and nothing has been changed yet.
    if (!grid_->isCellFree(location.x, location.y, kCellSolid)) return;
    const bool companionFree = grid_->isCellFree(location.x, location.y, kCellMissileCompanion);
    grid_->tryOccupyCell(location.x, location.y, kCellSolid);
    if (companionFree) grid_->tryOccupyCell(location.x, location.y, kCellMissileCompanion);
    settleOnCell();
    moveLight();
    nextCell = location;
    // This is kSpawnedInPlay, kActive, kSettled, kPlaced and kAlerted. kDead is gone, and the
    // spawned-in-play bit means a second death gives no experience or loot.
    flags = 0xA26;
    state = 0;
    if (world_) {
        // The reference moves from the occupants to the targets, so that the monster can be struck
        // again.
        world_->unregisterOccupant(entityRef());
        world_->registerTarget(entityRef(), this);
    }
    life = maxLife;
    actionTimer = 0;
    slowTimer = 0;
    speedFactor = 1.0;
    // Life, timers and speed are reset first, so the idle mode and the kind's onRevived start from
    // a finished state.
    standIdle();
    onRevived();
}
