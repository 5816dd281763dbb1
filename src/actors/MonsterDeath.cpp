// A monster's death: the hero's experience, the loot, the effects of its enchantments, and the
// blows and counter-attacks its enchantments add while it lives.
#include <algorithm>
#include <cstdio>

#include "actors/Monster.h"
#include "actors/MonsterFamilies.h"
#include "actors/MonsterServices.h"
#include "actors/MonsterTables.h"
#include "combat/DamageRolls.h"
#include "common/EntityId.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "render/FloatingTexts.h"
#include "world/EntityFactory.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/MapEffect.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

// Carries a monster through death and through the magic its enchantments add while it fights.
// die() gives back the monster's cell, pays experience, calls dropLoot(), and ends either in a
// shatter or in the death animation, with a burst for fire, cold or poison. spawnDeathEffect(),
// onMeleeHit() and counterAttack() start from a hit record, adjust it for one element and turn it
// into an effect. Map effects go through addEffectAt(), while bolts, rings and timed effects go
// through MonsterServices. The constants below serve both as branch selectors and as the graphic
// number given to addEffectAt().
constexpr std::int32_t kPoisonCloud = 0;
constexpr std::int32_t kFireBurst = 2;
constexpr std::int32_t kShatter = 30;
constexpr std::int32_t kFrostNova = 47;

}  // namespace

// The steps run in a fixed order: the cell is released and the rewards are handed out before the
// flags are overwritten or the mode changes, because dropLoot() and the experience test still read
// kSpawnedInPlay from those flags.
void Monster::die() {
    FloatingTextList::instance();
    const std::int32_t exp = actors::monsterExperience(statSource());
    logCell("dies");
    flags &= ~kPlaced;
    if (world_) world_->unregisterTarget(entityRef());
    state |= kBusy;
    actionTimer = 0;
    if (grid_) {
        if (const TileCell* c = grid_->cellAt(location)) {
            const std::uint8_t sol = grid_->solAt(*c);
            // Bits that solAt() reports for the cell are masked out of the clearing, so a cell
            // that carries them by itself keeps them after the monster is gone.
            grid_->clearCellFlags(location.x, location.y,
                                  (kCellSolid | kCellMissileCompanion) & ~sol);
            if (grid_->isCellFree(location.x, location.y, 0x100)) {
                grid_->tryOccupyCell(location.x, location.y, 0x100);
            }
        }
    }
    // A monster spawned during play pays nothing, and neither does one that dies without a target.
    // dropLoot() applies the same kSpawnedInPlay rule to the items.
    if (!(flags & kSpawnedInPlay) && target) {
        // The service returns the amount to show, which may differ from exp; zero or less puts up
        // no text.
        const std::int32_t shown =
            MonsterServices::current().gainKillExperience(type, monsterLevel(), exp);
        if (shown > 0) {
            char text[32];
            std::snprintf(text, sizeof text, "+ %i EXP", shown);
            FloatingTextList::instance().add(text, 1, 1, pixelX, pixelY);
            // The kill's notice stays readable in the HUD's message list.
            InfoTextStore::instance().add(text, 1);
        }
    }
    dropLoot();
    moveLight();
    // A shattered monster has no death animation, sound or enchantment burst. The assignment
    // replaces the whole flag word, so anything set earlier is lost, and the early return leaves
    // actionTimer at 0.
    if ((state & kStoneState) || speedFactor <= 0) {
        spawnDeathEffect(kShatter);
        flags = kDead | kHidden;
        return;
    }
    // These tests are independent, so a monster with several enchantments sets off several bursts.
    if (hasAbility(actors::ability::FireEnchanted)) spawnDeathEffect(kFireBurst);
    if (hasAbility(actors::ability::ColdEnchanted)) spawnDeathEffect(kFrostNova);
    if (hasAbility(actors::ability::PoisonEnchanted)) spawnDeathEffect(kPoisonCloud);
    setMode(kDeathMode, kForward);
    playOwnSound(1);
    actionTimer = 2 * durationOf(kDeathMode);
}

// Forgets the monster as the thing under the pointer first, so the pointer no longer refers to a
// dead entity. Loot is skipped for monsters spawned in play, but the area event at the end is
// queued for them too.
void Monster::dropLoot() {
    EntityId& ids = EntityId::instance();
    if (ids.underPointer.kind == kMonsterKind && ids.underPointer.id == entityId) {
        ids.underPointer = {0, -1, false};
    }
    if (!(flags & kSpawnedInPlay)) {
        // One roll is certain, and each point of power adds another with a 10 percent chance:
        // power 3 gives between 1 and 4 rolls.
        std::int32_t rolls = 1;
        for (std::int32_t i = 0; i < power; ++i) {
            if (crt::rand() % 100 < 10) ++rolls;
        }
        const std::int32_t q = actors::monsterTreasureLevel(statSource());
        const std::int32_t mapValue = level_ ? static_cast<std::int32_t>(level_->levelValue) : 0;
        std::int32_t bonus = 0;
        if (isNamedUnique()) {
            // The table value counts from 1. A lootBonus of 3 gives a bonus of 2, hence two more
            // rolls and 50 * 2 = 100 as the last argument of the unique drop.
            bonus = static_cast<std::int32_t>(actors::uniqueMonster(params[0]).lootBonus) - 1;
            rolls += bonus;
        }
        speedFactor = 1.0;
        slowTimer = 0;
        MonsterServices& services = MonsterServices::current();
        // The first matching branch wins, and it alone uses rolls and bonus. The second compares
        // kindFlags as a plain number from 16 to 128, not as a bit mask.
        if (params[0] != 0) {
            services.dropUniqueMonsterLoot(location, q, mapValue, rolls, 50 * bonus);
        } else if (kindFlags >= 16 && kindFlags <= 128) {
            services.dropSpecialMonsterLoot(location, q, mapValue);
        } else {
            services.dropMonsterLoot(location, q, mapValue, 1);
        }
        services.dropQuestItemOnDeath(location, targetCategory());
        if (level_ && level_->number == 24 && level_->events()) level_->events()->fire(13);
    }
    if (world_) world_->queueAreaEvent(location, 11, 7, 0, location.x, location.y);
}

// Each branch reshapes a copy of the monster's attack record, then control falls through to
// addEffectAt(), which places the effect of that kind on the monster's own cell. The frost nova
// returns early because its ring replaces that effect. An unknown kind would be placed with the
// attack record unchanged.
void Monster::spawnDeathEffect(std::int32_t kind) {
    HitRecord hit = attackRecord();
    const std::int32_t level = monsterLevel();
    const std::int32_t d = difficulty();
    MonsterServices& services = MonsterServices::current();
    if (kind == kPoisonCloud) {
        hit.damageKind = 0x08;
        hit.effectFlags = 0x2000;
        hit.callback = damage::rollDamageRange48;
        hit.toHit = 5 * toHit();
        hit.damageArg0 = level;
        hit.damageArg1 = level;
        static const std::int32_t kAround[8][2] = {{1, 1}, {1, 0},  {1, -1},  {0, -1},
                                                   {0, 1}, {-1, 0}, {-1, -1}, {-1, 1}};
        // The cloud covers the neighbours that are free of missile companions; the centre cell
        // gets its effect from the shared call at the end.
        for (const auto& o : kAround) {
            const TilePoint c{static_cast<std::uint16_t>(location.x + o[0]),
                              static_cast<std::uint16_t>(location.y + o[1])};
            if (grid_ && grid_->isCellFree(c.x, c.y, kCellMissileCompanion)) {
                // The length grows by 500 per level on a base of 2500, so level 10 gives 7500.
                services.spawnTimedEffect(0, 0, hit, c,
                                          static_cast<std::int32_t>(level * 0.5 * 1000 + 2500), 50);
            }
        }
    } else if (kind == kFireBurst) {
        hit.damageKind = 0x01;
        hit.callback = damage::fixedDamage;
        hit.toHit = 5 * toHit();
        // Damage follows the maximum life of the monster's type, not the life this monster had.
        // The share is 75 percent at difficulty 0 and loses 18 points per step: a type maximum of
        // 200 gives 150 at difficulty 0.
        hit.damageArg0 = static_cast<std::int32_t>(
            actors::typeMaxLife(actors::monsterType(type), 0, d) * (0.75 - d * 0.18));
        services.shakeScreen(40, 0.75);
        for (int i = 0; i < 8; ++i) {
            if (world_) world_->spawnEffect(woundEffectKind(family().hitEffect), true, location);
        }
    } else if (kind == kShatter) {
        if (world_) world_->spawnEffect(kShatter, true, location);
        // The shatter is placed with a fresh record, so nothing of the monster's attack goes with
        // it.
        hit = HitRecord{};
    } else if (kind == kFrostNova) {
        hit.damageKind = 0x10;
        hit.effectFlags = 0x2000;
        hit.callback = damage::rollDamageRange48;
        hit.toHit = 5 * toHit();
        hit.damageArg0 = level + d;
        hit.damageArg1 = level + d;
        // Level 20 at difficulty 1 gives (20 + 40 + 60) * 100 = 12000 ms.
        hit.durationMs = (level + 40 * d + 60) * 100;
        services.launchWaveRing(hit, location, 12);
        return;
    }
    addEffectAt(kind, hit, location);
}

// Adds one effect per enchantment at stepCell, the cell the monster is turned to, not the one it
// stands on. A single copy of the hit passes through the blocks, so a field set in one block is
// still set in the next unless overwritten there.
void Monster::onMeleeHit(const HitRecord& hit) {
    HitRecord copy = hit;
    const std::int32_t d = difficulty();
    MonsterServices& services = MonsterServices::current();
    if (hasAbility(actors::ability::FireEnchanted)) {
        copy.damageKind = 0x02;
        addEffectAt(34, copy, stepCell);
    }
    if (hasAbility(actors::ability::ColdEnchanted)) {
        copy.damageKind = 0x10;
        // From 2000 ms at difficulty 0 to 5000 ms at difficulty 2.
        copy.durationMs = 1500 * d + 2000;
        addEffectAt(45, copy, stepCell);
    }
    if (hasAbility(actors::ability::LightningEnchanted)) {
        copy.damageKind = 0x04;
        services.spawnTimedEffect(1, 19, copy, stepCell, 250, 200);
    }
    if (hasAbility(actors::ability::ArcaneEnchanted)) {
        copy.damageKind = 0x08;
        addEffectAt(16, copy, stepCell);
    }
}

// Does nothing without a world and a level, and skips a null effect from the factory, so callers
// need no checks of their own. The new effect joins the world's pending list.
void Monster::addEffectAt(std::int32_t graphic, const HitRecord& hit, TilePoint at) {
    if (!world_ || !level_) return;
    if (MapEffect* e = world_->factory().createAnimatedEffect(graphic, 0, at, hit, *level_)) {
        world_->add(World::kPending, e);
    }
}

// Matches exactly one element bit; a mix of bits, or an element not listed, makes nothing. The
// damage kind stays as the caller set it, and duration matters for element 16 alone.
void Monster::spawnElementEffect(const HitRecord& hit, std::int32_t element,
                                 std::int32_t duration) {
    HitRecord copy = hit;
    switch (element) {
        case 2:
            addEffectAt(34, copy, stepCell);
            break;
        case 4:
            MonsterServices::current().spawnTimedEffect(1, 19, copy, stepCell, 250, 200);
            break;
        case 8:
            addEffectAt(16, copy, stepCell);
            break;
        case 16:
            copy.durationMs = duration;
            addEffectAt(45, copy, stepCell);
            break;
        default:
            break;
    }
}

void Monster::counterAttack(TilePoint attackerCell) {
    HitRecord hit = attackRecord();
    // The base is a fixed hit of 1. Each block below copies it, so its changes do not reach the
    // others.
    hit.damageArg0 = 1;
    hit.callback = damage::fixedDamage;
    const std::int32_t level = monsterLevel();
    MonsterServices& services = MonsterServices::current();
    if (hasAbility(actors::ability::LightningEnchanted)) {
        HitRecord bolt = hit;
        bolt.damageKind = 0x04;
        // Integer division gives 0 below level 4, hence the floor of 1; level 30 gives 7.
        bolt.damageArg0 = std::max(1, level / 4);
        for (std::int32_t dir : {4, 0, 2, 6, 3, 5, 1, 7}) {
            services.launchChargedBolts(bolt, location, stepPoint(location, dir), 500,
                                        difficulty() + 1, 0.12f);
        }
    }
    if (hasAbility(actors::ability::ArcaneEnchanted)) {
        HitRecord pair = hit;
        pair.damageKind = 0x08;
        pair.effectFlags = 0x2000;
        pair.callback = damage::eighthDamage;
        pair.damageArg0 = level;
        services.spawnEffectPair(pair, location, 600, 100);
    }
    // A poison bolt needs a cell other than the monster's own to fly to. The random draw comes
    // last, so it is made only when the other conditions hold, and it succeeds half the time.
    if (hasAbility(actors::ability::PoisonEnchanted) && attackerCell != location &&
        crt::rand() % 2 == 1) {
        HitRecord bolt = hit;
        bolt.damageKind = 0x08;
        bolt.effectFlags = 0x880;
        bolt.damageArg0 = 2 * level;
        bolt.damageArg1 = 2 * level;
        // Grade 2 gives (2 + 8) * 50 = 500.
        services.launchBolt(bolt, location, attackerCell, (grade + 8) * 50, 0.16f);
    }
}
