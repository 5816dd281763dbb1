// The hero struck: whether a hit lands, what armour, resistances, blocks and the mana shield
// take of it, chill, curses, counter-attacks, steals, staggering and knock-back; and the life
// and mana operations potions, fountains and town people call.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "hero/AbilityTables.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "world/HitTarget.h"

namespace {

using S = CharacterStats;

// A resurrection is a healing hit whose to-hit carries this spell id.
constexpr std::int32_t kInnerFireSkill = 18;
constexpr std::int32_t kAbsorbSound = 42;
constexpr std::int32_t kLightningPainSound = 28;
constexpr std::int32_t kBlockSound = 54;
constexpr std::int32_t kLifeRestoredSound = 19;
constexpr std::int32_t kManaRestoredSound = 16;
// The wear the equipment takes: a block, a stagger.
constexpr std::int32_t kBlockWear = 4;
constexpr std::int32_t kHitWear = 5;
// Floating texts: white for gains, red for losses, both rising.
constexpr std::int32_t kGainColour = 1;
constexpr std::int32_t kLossColour = 2;
constexpr std::int32_t kRising = 1;

// A diagonal step counts as one, so from (3,4) to (5,9) the distance is 5: the larger of 2 and 5.
std::int32_t chebyshev(TilePoint a, TilePoint b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

// ---- life and mana ----

void Player::addLife(double amount) {
    // A hero in the death mode gains nothing here, so life can't rise behind the death animation;
    // raising him goes through the resurrection branch of takeHit, which writes the stats itself.
    if (animationMode == heroanim::kDeath) return;
    stats.addLife(amount);
}

void Player::addMana(double amount) {
    if (animationMode == heroanim::kDeath) return;
    stats.addMana(amount);
}

void Player::restoreLife() {
    addLife(stats.maxLife());
    playInterfaceSound(kLifeRestoredSound);
}

void Player::restoreMana() {
    addMana(stats.maxMana());
    playInterfaceSound(kManaRestoredSound);
}

void Player::restoreLifePercent(std::int32_t percent) {
    // Dividing by 100.0 keeps the fraction: 35 percent of a maximum of 130 adds 45.5.
    stats.addLife(stats.maxLife() * percent / 100.0);
}

// A negative cost gives back: never above the maximum.
void Player::spendMana(double cost) {
    // With 95 of 100 mana a cost of -10 stops at 100. There is no lower bound: a cost above the
    // mana held leaves it negative, so a caller that must not overspend has to test first.
    stats.mana = std::min(stats.mana - cost, double(stats.maxMana()));
}

// Takes negative costs as spendMana does, and brings on the death itself when life reaches zero.
// The test of the mode keeps a hero already dying from dying a second time.
void Player::loseLife(double cost) {
    stats.life = std::min(stats.life - cost, double(stats.maxLife()));
    if (stats.life <= 0 && animationMode != heroanim::kDeath) die(4);
}

// Searches the backpack, the worn equipment and the belt through takeItemById. The owner it
// returns is a temporary, so a found item is deleted as soon as the comparison with null is done.
bool Player::handOverItem(std::int32_t itemId) {
    // The quest item is gone for good once handed over.
    return inventory.takeItemById(itemId) != nullptr;
}

// ---- hits ----

std::int32_t Player::hitChance(const HitRecord& hit, std::int32_t distance) const {
    // Capital L is the attacker's level and small l the hero's; each level of difference moves the
    // missile and melee chances by two points.
    const std::int32_t L = hit.attackerLevel;
    const std::int32_t l = stats.level();
    const std::int32_t t = hit.toHit;
    const std::int32_t armour = stats.armourValue();
    const bool physical = hit.has(hitflag::kPhysical);
    std::int32_t chance = 5;
    switch (hit.attackType) {
        case attacktype::kHarmless:
        case attacktype::kMissile:
            if (!physical) {
                // Armour and to-hit play no part without the physical flag: a level 20 attacker
                // against a level 25 hero has 50 - 10 = 40.
                chance = 50 + 2 * (L - l);
            } else if (hit.has(hitflag::kRanged)) {
                // Range costs two points a cell. With to-hit 80, levels 20 against 25, armour 60
                // and 6 cells between them: 80 + 30 - 22 - 60 = 28, where the same blow without
                // the ranged flag has 40.
                chance = t + 30 + 2 * (L - distance - l) - armour;
            } else {
                chance = t + 30 + 2 * (L - l) - armour;
            }
            break;
        case attacktype::kEffect:
        case attacktype::kAreaMissile:
            // The attacker's level and to-hit are not used here. At distance 4, armour 40 and hero
            // level 20 a physical effect has 2 * 46 - 80 / 2 = 52; one that isn't physical has a
            // flat 40.
            chance = physical ? 2 * (50 - distance) - (armour + 2 * l) / 2 : 40;
            break;
        default:
            break;
    }
    // Attack types not listed above keep the starting 5. As takeHit lets a roll equal to the
    // chance hit, the lower bound means six rolls in a hundred land and the upper one ninety-six.
    return std::clamp(chance, 5, 95);
}

// Runs the numbered steps in a fixed order, since each works on the amount the earlier ones left
// and the random draws follow that order too. False means the hit was ignored, wholly resisted or
// blocked. True does not mean harm: a miss, a healing, a hero whose commands are blocked and a hit
// reduced to nothing return it as well.
bool Player::takeHit(const HitRecord& hit) {
    // 1. The amount, before anything else draws.
    double amount = hit.callback ? hit.callback(hit.damageArg0, hit.damageArg1, hit.damageArg2,
                                                hit.damageArg3, hit.damageArg4)
                                 : 0.0;
    // 2. Ignored. A resurrection still reaches the dead hero: he lies dead in the death mode,
    // and nothing else could raise him.
    const bool resurrection = hit.has(hitflag::kHealing) && hit.toHit == spellid::kRessurect;
    // This stands before the healing step, so a healing hit of the direct type is dropped too, and
    // an ordinary healing can't reach a hero in the death mode.
    if ((animationMode == heroanim::kDeath && !resurrection) ||
        hit.attackType == attacktype::kDirect || hit.has(hitflag::kPetrifies)) {
        return false;
    }
    // 3. Healing, and the resurrection of a dead hero.
    if (hit.has(hitflag::kHealing)) {
        // A living hero struck by the resurrection spell is simply healed by its amount.
        if (stats.life > 0 || hit.toHit != spellid::kRessurect) {
            stats.addLife(amount);
            if (amount >= 1 && map_) {
                map_->showFloatingText(
                    "+ " + std::to_string(static_cast<std::int32_t>(amount)) + " HP", kGainColour,
                    kRising, pixelX, pixelY);
            }
        } else {
            // The amount is added to whatever life the death left. From -12 a resurrection of 40
            // gives 28 and raises him; one of 10 gives -2 and he stays dead.
            stats.life += amount;
            if (stats.life > 0) raise(false);
        }
        return true;
    }
    // 4. Nothing reaches a hero whose commands are blocked.
    if (commandsBlocked()) return true;
    // 5.
    if (hit.has(hitflag::kLifePercent)) amount = stats.currentLife() * hit.damageArg0 / 100.0;
    // 6. A hit without an attacker (a trap, an ownerless effect) measures from the hero's cell.
    const TilePoint attackerCell = hit.attacker ? hit.attacker->cell() : cell;
    const std::int32_t distance = chebyshev(attackerCell, cell);
    // 7.
    const std::int32_t chance = hitChance(hit, distance);
    // 8.
    const bool quiet = hit.has(hitflag::kArea);
    const std::int32_t taken = stats.total(S::DamageTaken);
    // A positive DamageTaken is a flat reduction: a value of 8 takes 8 off an ordinary hit but
    // only 0.5 off an area hit.
    amount -= quiet ? taken / 16.0 : taken;
    // The halving follows the flat reduction: an effect of 20 with 8 taken off becomes 12 and then
    // 6, not 2.
    if ((hit.attackType == attacktype::kEffect || hit.attackType == attacktype::kAreaMissile) &&
        stats.total(S::TrapDamageHalved) > 0) {
        amount /= 2;
    }
    // 9.
    if (amount <= 0) return true;
    // 10. The first resisted kind decides; above 99 the hero is immune.
    std::array<std::int32_t, 5> resistance{};
    // A sure hit passes the hero's own damage reduction, not the record's physical modifier.
    const bool sureHit = hit.has(hitflag::kSureHit);
    resistance[HitRecord::kPhysicalResistance] =
        sureHit ? 0 : static_cast<std::int32_t>(stats.damageReduction(true));
    resistance[HitRecord::kMagicResistance] = stats.resistance(S::MagicResistance);
    resistance[HitRecord::kFireResistance] = stats.resistance(S::FireResistance);
    resistance[HitRecord::kLightningResistance] = stats.resistance(S::LightningResistance);
    resistance[HitRecord::kColdResistance] = stats.resistance(S::ColdResistance);
    // The hit is const and later steps still read its flags, so the sure-hit bit is cleared on a
    // copy, in both flag words. resist() then sees an ordinary hit, and the zero physical
    // resistance set above is what lets the sure hit through.
    HitRecord resisting = hit;
    resisting.damageKind &= ~hitflag::kSureHit;
    resisting.effectFlags &= ~hitflag::kSureHit;
    const ResistedDamage resisted = resisting.resist(amount, resistance);
    if (!resisted.effective) return false;
    amount = resisted.damage;
    // 11. The roll is off by one on purpose: a roll equal to the chance still hits.
    if (crt::rand() % 100 > chance) return true;
    // 12.
    breakEffect19(true);
    // 13.
    if (monsterForm < 0 && hit.has(hitflag::kBlockable) &&
        (animationMode == heroanim::kStand || animationMode == heroanim::kAttack)) {
        // While a block is already chosen, further blockable hits are stopped without a new roll,
        // sound or wear.
        if (specialAction == kBlockSpecial) return false;
        // A block chance of 30 stops the rolls 0 to 29. The roll comes after the hit roll, so only
        // hits that would have landed can use up a block.
        if (crt::rand() % 100 < stats.blockChance()) {
            block();
            return false;
        }
    }
    // 14.
    if (hit.has(hitflag::kCold) && hit.durationMs > 0) chill(hit);
    // 15.
    bool reacts = !quiet;
    // An area hit sets off the hero's item spells, the attacker's curses and the counter-attack
    // only one time in twenty; an ordinary hit that gets this far does so without a draw.
    if (quiet) reacts = crt::rand() % 20 == 0;
    if (reacts) {
        std::vector<ItemSpell> struck;
        stats.listStruckSpells(struck);
        ActionManagerPort* actions = ActionManagerPort::installed();
        for (const ItemSpell& spell : struck) {
            // The roll stands first in the condition, so one number is drawn for each listed spell
            // even when there is no attacker or no action manager to cast with.
            if (crt::rand() % 100 < spell.chance && actions && hit.attacker) {
                actions->castHeroSpell(spell.spell, cell, attackerCell, 0);
            }
        }
        if (hit.attacker) {
            std::int32_t count = 0;
            const OnHitStatEffect* curses = hit.attacker->onHitStatEffects(count);
            for (std::int32_t i = 0; curses && i < count; ++i) {
                const OnHitStatEffect& curse = curses[i];
                if (crt::rand() % 100 < curse.chance) {
                    // Curse kinds are shifted by 20 into the effect numbers: kind 3 is applied as
                    // effect 23.
                    applyHitEffect(curse.amount, 20 + curse.kind, curse.extra[0]);
                }
            }
            // Only a physical blow from the same or a neighbouring cell is answered, so arrows
            // from afar draw no counter-attack. This comes before the life is taken, so a blow
            // that kills is answered too.
            if (hit.has(hitflag::kPhysical) && distance <= 1) counterAttack(*hit.attacker);
        }
    }
    // 16. The mana shield takes its share first, at 1.5 mana a point.
    if (amount > 0) {
        const double f = stats.damageToManaFraction();
        // Mana below zero counts as none. Used as it is, it would make the mana share negative,
        // adding to the life lost and giving mana back.
        const double m = std::max(stats.mana, 0.0);
        double manaPart = f * amount;
        double lifePart = amount - manaPart;
        // A fraction of 0.5 splits a hit of 40 into 20 and 20, and with 100 mana the shield then
        // costs 30 mana. With only 12 mana the share is cut to 12 and the other 8 go back to life,
        // which loses 28.
        if (manaPart >= m) {
            lifePart += manaPart - m;
            manaPart = m;
        }
        stats.life -= lifePart;
        stats.mana -= 1.5 * manaPart;
        // Mana must have taken the larger share for the hit to sound and read as absorbed. An even
        // split goes to the pain branch below.
        if (lifePart < manaPart) {
            if (stats.life > 0) playMisc(kAbsorbSound, 1.0f);
            if (!quiet && map_) {
                map_->showFloatingText("ABSORB", kGainColour, kRising, pixelX, pixelY);
                if (lifePart >= 1) {
                    map_->showFloatingText(
                        "-" + std::to_string(static_cast<std::int32_t>(lifePart)), kLossColour,
                        kRising, pixelX, pixelY);
                }
            }
        } else {
            // A killing blow plays no pain sound here. Lightning comes before the form's own
            // sound, so a transformed hero struck by it is heard like any other.
            if (stats.life > 0) {
                if (hit.has(hitflag::kLightning)) {
                    playMisc(kLightningPainSound, 1.0f);
                } else if (hasMonsterForm()) {
                    playFormSound(heroanim::kHitRecovery, 1.0f);
                } else {
                    std::int32_t kind = (crt::rand() & 1) ? 2 : 3;
                    // The same bit marks a heavy blow when it strikes the hero.
                    if (hit.has(hitflag::kSparesGolem)) kind = 4;
                    playCry(kind);
                }
            }
            // The number shown is the whole amount, with any share the mana took: a hit split 20
            // and 20 shows -40.
            if (!quiet && amount >= 1 && map_) {
                map_->showFloatingText("-" + std::to_string(static_cast<std::int32_t>(amount)),
                                       kLossColour, kRising, pixelX, pixelY);
            }
        }
    }
    // 17. Steals.
    if (hit.attacker) {
        // The steals go by the amount after resistances, with the shield's share still in it, and
        // happen even when the blow has killed the hero.
        if (hit.has(hitflag::kStealsLife)) hit.attacker->gainLifeFromHit(amount, false);
        if (hit.has(hitflag::kStealsMana)) {
            hit.attacker->gainManaFromHit(amount, false);
            // Read again because the shield may have spent some. The hero loses twice the amount
            // but no more than he has: with 30 mana a hit of 10 costs 20, one of 20 costs 30.
            const double mana = std::max(stats.mana, 0.0);
            stats.mana -= std::min(mana, 2 * amount);
        }
    }
    // 18.
    if (stats.life <= 0) {
        die(hit.attackType);
    } else if ((stateFlags & kDoubleSpeedStep) == 0) {
        // A hero still in a knock-back step is neither pushed nor staggered again, so a row of
        // blows can't restart that step.
        if (hit.has(hitflag::kKnockBack)) {
            knockBack(attackerCell);
        } else if (static_cast<std::int32_t>(amount) > stats.level()) {
            // The amount is cut to a whole number before the comparison: at level 25 a hit of 25.9
            // does not stagger, one of 26 does.
            hitRecovery(attackerCell);
        }
    }
    return true;
}

void Player::chill(const HitRecord& hit) {
    if (stats.total(S::CannotBeFrozen) > 0) return;
    const double r =
        stats.resistance(S::ColdResistance) + hit.resistanceModifier[HitRecord::kColdResistance];
    const double levels = hit.attackerLevel - stats.level();
    // For 4000 ms, resistance 50, an attacker three levels above and one HalfFreeze: 4000 * 0.75 *
    // 1.2 * 0.5 = 1800 ms. Each further HalfFreeze halves it again, and an attacker fifteen levels
    // below gives zero, so no chill.
    const double d = hit.durationMs * (1 - r / 200) * (1 + levels / 15) *
                     std::pow(0.5, stats.total(S::HalfFreeze));
    if (d <= 0) return;
    // The new time replaces the old one and isn't added to it, so a later short chill also cuts a
    // longer one.
    chillTimer = static_cast<std::int32_t>(d);
    // Three levels above give 0.72; from thirty levels above on the factor stays at 0.45.
    slowFactor = 0.75 - 0.3 * std::clamp(levels / 30, -1.0, 1.0);
}

void Player::block() {
    playMisc(kBlockSound, 1.0f);
    inventory.wearEquipment(kBlockWear);
    setSpecialAction(kBlockSpecial);
}

// Starts a special action unless a block or a death is running, which nothing may replace. A
// stagger during a block is dropped here, though hitRecovery has by then cleared the commands and
// worn the equipment.
void Player::setSpecialAction(std::int32_t kind) {
    if (inSpecialAction && (specialAction == kBlockSpecial || specialAction == kDeathSpecial)) {
        return;
    }
    specialAction = kind;
    inSpecialAction = true;
    switch (kind) {
        case kHitRecoverySpecial:
            stateFlags |= kRecovering;
            // The bonus is kept as a fraction, so 30 becomes 0.3; the block rate below is scaled
            // in the same way.
            hitSpeed = stats.bonus[S::HitRecovery].value / 100.0;
            setAnimationMode(heroanim::kHitRecovery);
            break;
        case kBlockSpecial:
            blockSpeed = stats.bonus[S::BlockRate].value / 100.0;
            setAnimationMode(heroanim::kBlock);
            break;
        case kDeathSpecial:
            setAnimationMode(heroanim::kDeath);
            break;
        case kChargeSpecial:
            walkSpeed = stats.walkRate();
            setAnimationMode(heroanim::kWalk);
            break;
        default:
            break;
    }
}

void Player::hitRecovery(TilePoint attackerCell) {
    // During a step cell is already the target and previousCell the one being left. With the
    // attacker at (5,5), a step from (6,5) to (7,5) leads away and is taken back; a step nearer
    // ends on its target. An equal distance counts as leading away.
    if (stateFlags & kWalking) {
        const bool steppingAway =
            chebyshev(attackerCell, cell) >= chebyshev(attackerCell, previousCell);
        bool frozen = false;
        if (steppingAway && map_) {
            if (map_->isCellFree(previousCell, kStandFlag)) {
                // The occupancy has to move before cell is overwritten, or the flags of the target
                // would stay set with nobody on it.
                map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
                map_->setCellFlags(previousCell, kStandFlag | kStandCompanionFlag);
                cell = previousCell;
            } else {
                // The step waits in place and resumes after the recovery.
                frozen = true;
            }
        }
        // A frozen step keeps its walking flag and action, which it needs to go on later; every
        // other step is closed here.
        if (!frozen) {
            finishStep();
            setAction(kIdle);
        }
    }
    commands.clear();
    inventory.wearEquipment(kHitWear);
    setSpecialAction(kHitRecoverySpecial);
}

void Player::knockBack(TilePoint attackerCell) {
    const std::int32_t d = directionBetween(cell, attackerCell);
    const TilePoint next = stepPoint(cell, d);
    // The same cell is tested twice, once for doors and once for anyone standing there; the push
    // needs both free.
    if (map_ && map_->isCellFree(next, kDoorFlag) && map_->isCellFree(next, kStandFlag)) {
        map_->setCellFlags(next, kStandFlag | kStandCompanionFlag);
        map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
        // The step under way is closed while cell still holds its old value; the new step is then
        // set up from it.
        finishStep();
        previousCell = cell;
        cell = next;
        stepTarget = next;
        direction = facing = d;
        commands.clear();
        busy = true;
        // The special action is cleared by hand, since setSpecialAction would refuse to replace a
        // running block.
        specialAction = kNoSpecial;
        inSpecialAction = false;
        setAction(kWalkAction);
        moveLight();
        // kWalking makes this a step that hitRecovery knows how to undo, and kDoubleSpeedStep is
        // the flag takeHit checks before it staggers or pushes.
        stateFlags |= kWalking | kDoubleSpeedStep;
        presence.moving = true;
        map_->updateSight(cell);
        return;
    }
    // Into a wall or a taken cell the blow only staggers.
    hitRecovery(attackerCell);
}

void Player::counterAttack(HitTarget& attacker) {
    const StatEntry thorns{
        stats.total(S::AttackerDamage),
        stats.base[S::AttackerDamage].value2 + stats.bonus[S::AttackerDamage].value2};
    std::int32_t damage = thorns.value;
    if (thorns.value2 >= thorns.value) {
        // Both ends are included: 3 to 7 gives 3 plus a remainder of 0 to 4. When the upper value
        // is below the lower one, the lower is dealt without a draw.
        damage = thorns.value + crt::rand() % (thorns.value2 - thorns.value + 1);
    }
    if (damage > 0) {
        HitRecord back;
        back.attacker = &presence;
        // The direct type and the no-retaliation flag mark the answer as one not to be answered; a
        // hero's own takeHit drops direct hits at its second step.
        back.attackType = attacktype::kDirect;
        back.damageKind = hitflag::kPhysical | hitflag::kNoRetaliation;
        back.callback = [](std::int32_t a, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
            return double(a);
        };
        back.damageArg0 = damage;
        back.toHit = stats.attackRating();
        attacker.takeHit(back);
    }
    // The fire is separate from the damage above: it burns on the attacker's cell even when the
    // hero returns no damage.
    if (effects.isActive(10) && map_) {
        HitRecord fire;
        fire.attacker = &presence;
        fire.attackerKind = presence.entityRef().kind;
        fire.attackerId = entityId;
        fire.damageKind = hitflag::kFire;
        fire.callback = [](std::int32_t a, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
            return double(a);
        };
        fire.damageArg0 = static_cast<std::int32_t>(skillValue(kInnerFireSkill, 4));
        // The modifier is stored in eight bits, so the reduction has to lie between -128 and 127
        // to arrive unchanged.
        fire.resistanceModifier[HitRecord::kFireResistance] =
            static_cast<std::int8_t>(stats.targetResistanceReduction(S::ReduceFireResistance));
        map_->spawnFireEffect(fire, attacker.cell());
    }
}
