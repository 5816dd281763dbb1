// The handlers of the walls, the flash, the apocalypse, the stone curse and the healing touches.
#include "combat/AreaSpells.h"

#include "combat/CastingHero.h"
#include "combat/DamageRolls.h"
#include "common/CalculationModule.h"
#include "hero/AbilityIds.h"
#include "world/CellPosition.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/LevelServices.h"
#include "world/MapEffects.h"
#include "world/MapMonster.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

using namespace spellid;

// A wall reaches this many cells to each side of its target.
constexpr std::int32_t kWallReach = 5;
// The interval at which every wall piece, flash and field strikes its cell.
constexpr std::int32_t kAreaStrikeMs = 50;
constexpr std::int32_t kFirewallGraphic = 12;
constexpr std::int32_t kFlashLifetimeMs = 950;
constexpr std::int32_t kApocalypseGraphic = 24;
// More monsters than this on the level and the apocalypse shakes the screen.
constexpr std::int32_t kApocalypseShakeCrowd = 10;
constexpr std::int32_t kApocalypseShakeAmplitude = 40;
constexpr float kApocalypseShakeDecay = 0.75f;
constexpr std::int32_t kRessurectGraphic = 36;
// The stone curse looks for its victim this many rings around its target, taking the first of
// at most this many.
constexpr std::int32_t kStoneCurseRings = 10;
constexpr std::int32_t kStoneCurseCandidates = 3;
// The piece's solidity bits: walking, light, missiles and the fourth.
constexpr std::uint8_t kWalkingSolidity = 0x01;
constexpr std::uint8_t kAnySolidity = 0x0F;

// True for a cell a wall's arm may cover: inside the grid, already visited, and with none of the
// four solidity bits set. Without a vision map no cell qualifies.
bool inWall(const Level& level, TilePoint cell) {
    const TileGrid& grid = level.grid();
    const TileCell* c = grid.cellAt(cell);
    const VisionMap* sight = level.sight();
    return c && sight && sight->has(cell.x, cell.y, kSightVisited) &&
           (grid.solAt(*c) & kAnySolidity) == 0;
}

bool castWall(const SpellCast& k) {
    const std::int32_t angle = k.aim();
    if (!k.targetSeen()) return false;
    // The sight test comes first so that a refused wall costs nothing.
    k.payMana();
    const bool fire = k.spellId == kFirewall;
    HitRecord hit = fire ? k.record(4, 0x2002, damage::firewallDamage)
                         : k.record(4, 0x2004, damage::lightningWallDamage);
    // The wall names no attacker of its own: it burns whoever walks in, the caster too.
    hit.attackerKind = 0;
    hit.attackerId = -1;
    hit.attackerFlag = 0;
    // The attacker fields are cleared before this call, so filled works on the record in its final
    // form.
    hit = k.filled(hit);
    const std::int32_t direction = CalculationModule::direction8(angle);
    const auto duration = static_cast<std::int32_t>(k.effect());
    for (const TilePoint cell : wallCells(k.level, k.target, direction)) {
        if (fire) {
            k.place(new SoundingEffect(kFirewallGraphic, cell, k.level, hit, duration,
                                       kAreaStrikeMs, true));
        } else {
            auto* piece =
                new LitStateEffect(cell, k.level, hit, cellCentreX(cell), cellCentreY(cell));
            // Unlike SoundingEffect, this piece gets its duration and strike interval after
            // construction, so they are set before place hands it over.
            piece->setState(0, duration, kAreaStrikeMs);
            k.place(piece);
        }
    }
    return true;
}

// Has no target to test, so once called it pays and returns true in every case.
bool castFlash(const SpellCast& k) {
    k.payMana();
    const HitRecord hit = k.filled(k.record(1, 0x2008, damage::flashDamage));
    // Two effects with the same record lie on the caster's own cell and differ in mode alone.
    for (std::int32_t mode = 0; mode < 2; ++mode) {
        k.place(
            new ExpiringEffect(k.casterCell, k.level, hit, mode, kFlashLifetimeMs, kAreaStrikeMs));
    }
    return true;
}

bool castApocalypse(const SpellCast& k) {
    k.payMana();
    const HitRecord unfilled = k.record(1, 0x2, damage::apocalypseDamage);
    // Copied before filled runs, so that blast goes through filled with its own damage kind and
    // callback rather than with those of the direct hit.
    HitRecord blast = unfilled;
    blast.damageKind = 0x81;
    blast.callback = damage::apocalypseEffectDamage;
    const HitRecord hit = k.filled(unfilled);
    blast = k.filled(blast);
    World& world = *k.level.world();
    const auto& monsters = world.monsters();
    for (std::int32_t i = 0; i < monsters.count(); ++i) {
        MapMonster* m = monsters[i];
        // The cell is taken before the hit, so the effect lands where the monster stood when
        // struck.
        const TilePoint at = m->cell();
        if (!k.level.isCellInSight(at) || !m->isAlive()) continue;
        m->takeHit(hit);
        k.place(new AnimatedEffect(kApocalypseGraphic, at, k.level, blast));
    }
    // Counts the whole list, the dead and unseen included: 11 monsters shake the screen even if
    // none was hit, 10 don't.
    if (monsters.count() > kApocalypseShakeCrowd) {
        k.level.services().startScreenShake(kApocalypseShakeAmplitude, kApocalypseShakeDecay);
    }
    SpellCast::sound(2);
    return true;
}

// Pays last, unlike the other spells here: the mana goes once a victim has taken the hit, and a
// search that finds none returns false with nothing paid. At most one victim is hit.
bool castStoneCurse(const SpellCast& k) {
    if (!k.targetSeen()) return false;
    HitRecord hit = k.record(1, 0x40, damage::stoneCurseDuration);
    hit.toHit = 0;
    hit = k.filled(hit);
    World& world = *k.level.world();
    std::vector<TilePoint> cells;
    world.collectEntitiesAround(k.target, cells, kStoneCurseRings, kStoneCurseCandidates, 0);
    for (const TilePoint cell : cells) {
        if (!k.level.grid().contains(cell)) continue;
        HitTarget* victim = world.targetAtCell(cell);
        if (!victim) continue;
        victim->takeHit(hit);
        k.payMana();
        return true;
    }
    return false;
}

// The healing touch and the resurrection: the record's to-hit names the spell, which tells the
// hero's take-hit whether a dead hero rises.
HitRecord healingTouch(const SpellCast& k) {
    HitRecord hit = k.record(1, hitflag::kHealing, damage::healingAmount);
    hit.toHit = k.spellId;
    return k.filled(hit);
}

bool castHealOther(const SpellCast& k) {
    if (!k.targetSeen()) return false;
    k.payMana();
    const HitRecord hit = healingTouch(k);
    SpellCast::sound(19);
    // The mana is already spent, whether or not a player stands on the target cell.
    k.level.world()->touchPlayerAt(hit, k.target);
    return true;
}

bool castRessurect(const SpellCast& k) {
    if (!k.targetSeen()) return false;
    k.payMana();
    // The record travels in the effect instead of being applied at once as castHealOther does.
    k.place(new AnimatedEffect(kRessurectGraphic, k.target, k.level, healingTouch(k)));
    return true;
}

}  // namespace

// Opposite directions share a case, as a wall across 0 lies on the same line as one across 4.
// Direction 0 steps from (10, 10) to (11, 9) with side set and to (9, 11) without.
TilePoint perpendicularStep(bool side, TilePoint cell, std::int32_t direction) {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    switch (direction) {
        case 0:
        case 4:
            dx = 1;
            dy = -1;
            break;
        case 1:
        case 5:
            dy = -1;
            break;
        case 2:
        case 6:
            dx = -1;
            dy = -1;
            break;
        default:
            dx = -1;
            break;
    }
    if (!side) {
        dx = -dx;
        dy = -dy;
    }
    // Below 0 the coordinates wrap and fall outside any grid.
    return {static_cast<std::uint16_t>(cell.x + dx), static_cast<std::uint16_t>(cell.y + dy)};
}

// Starts at the target and walks outwards one side at a time, for 11 cells at most. With direction
// 0 and a target of (10, 10) the order is (10, 10), then (11, 9) to (15, 5), then (9, 11) to (5,
// 15).
std::vector<TilePoint> wallCells(const Level& level, TilePoint target, std::int32_t direction) {
    std::vector<TilePoint> cells;
    const TileCell* centre = level.grid().cellAt(target);
    const VisionMap* sight = level.sight();
    // The target is held to the walking bit alone, while inWall tests all four. If it fails, the
    // arms are still tried from it.
    if (centre && sight && sight->has(target.x, target.y, kSightVisited) &&
        (level.grid().solAt(*centre) & kWalkingSolidity) == 0) {
        cells.push_back(target);
    }
    for (const bool side : {true, false}) {
        TilePoint at = target;
        for (std::int32_t step = 0; step < kWallReach; ++step) {
            at = perpendicularStep(side, at, direction);
            // Stops this arm for good, so a wall can't continue behind an obstacle.
            if (!inWall(level, at)) break;
            cells.push_back(at);
        }
    }
    return cells;
}

// Keep these ids in step with the switch in castAreaSpell.
bool isAreaSpell(std::int32_t spellId) {
    switch (spellId) {
        case kFirewall:
        case kLightningWall:
        case kFlash:
        case kApocalypse:
        case kStoneCurse:
        case kHealOther:
        case kRessurect:
            return true;
        default:
            return false;
    }
}

bool castAreaSpell(const SpellCast& cast) {
    // Several of the spells below dereference the world without a test of their own.
    if (!cast.level.world()) return false;
    switch (cast.spellId) {
        case kFirewall:
        case kLightningWall:
            return castWall(cast);
        case kFlash:
            return castFlash(cast);
        case kApocalypse:
            return castApocalypse(cast);
        case kStoneCurse:
            return castStoneCurse(cast);
        case kHealOther:
            return castHealOther(cast);
        case kRessurect:
            return castRessurect(cast);
        default:
            return false;
    }
}
