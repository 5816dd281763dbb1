// Orbs, arrows, trails and charged bolts: their emissions, pierce, trail effects and headings.
#include "combat/OrbMissiles.h"

#include "combat/ActionManager.h"
#include "combat/MissileSounds.h"
#include "common/CalculationModule.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

// Gives orbs, arrows, trails and charged bolts their behaviour in flight and at its end.
// Constructors run init first, because the later steps read the kind and angle it sets up. During
// flight, tick drives animation, sounds and timers, while a change of cell triggers an orb's
// strikes, a trail's lights and a charged bolt's turns. The impact methods test for kFinished
// first, so a missile already finished does not act twice. Each row of this type holds one trail
// kind's light and repeating sound.
struct TrailLook {
    bool flicker;  // a flickering light, else a lit state effect
    std::int32_t graphicOrState;
    std::int32_t soundInterval;
    std::int32_t sound;
};

// Indexed directly by trailKind, so the row order is the numbering that the spell handlers pass
// in. Chain lightning's kind 3 leaves state 0 and repeats sound 24 after 500.
constexpr TrailLook kTrailLooks[TrailMissile::kTrailKinds] = {
    {true, 37, 750, 69}, {false, 0, 350, 55}, {false, 1, 350, 54},
    {false, 0, 500, 24}, {false, 3, 750, 24}, {true, 47, 750, 69},
};

// Unlike a half-open range, exactly 360 stays as it is: 315 + 45 remains 360, while 340 + 45
// becomes 25.
double intoCircle(double a) {
    if (a < 0) return a + 360;
    if (a > 360) return a - 360;
    return a;
}

}  // namespace

OrbMissile::OrbMissile(Level& lvl, std::int32_t missileKind, TilePoint c, const HitRecord& record,
                       double flightAngle, double flightRange, double flightSpeed,
                       std::int32_t interval)
    : hitCopy(record), strikeInterval(interval) {
    init(lvl, missileKind, c, record, flightAngle, flightRange, flightSpeed);
    setRow(0);
    if (kind == kMindMace) attachStaticLight(6, missilelight::kWhite);
    if (kind == kFrozenOrb) {
        attachStaticLight(8, missilelight::kLightCyan);
        emitAngleStep = 50;
        // The first direction is random within one step, 0 to 49, so two orbs seldom send their
        // bolts along the same lines.
        emitAngle = crt::rand() % 50;
    }
    restartAnimation();
    impactAtRangeEnd = true;
    hitsEnabled = kOwnHits;
    strikeElapsed = emitCount = 0;
}

void OrbMissile::tick(std::int32_t dt) {
    advanceAnimation(dt);
    strikeElapsed += dt;
    // An emission needs both a new cell and enough time. Time goes on adding up while the orb
    // stays inside one cell.
    if (currentCell == previousCell || strikeElapsed < strikeInterval) return;
    emit();
    // Subtracting keeps the surplus: 70 elapsed at an interval of 50 leaves 20 towards the next
    // emission.
    strikeElapsed -= strikeInterval;
}

void OrbMissile::emit() {
    if (kind == kMindMace) {
        // Strikes the orb's own cell and its eight neighbours, with at most one hit per cell and
        // emission.
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            for (std::int32_t dy = -1; dy <= 1; ++dy) {
                const std::int32_t cx = currentCell.x + dx;
                const std::int32_t cy = currentCell.y + dy;
                // Tested while the coordinates are still signed. After the cast, -1 would have
                // become 65535.
                if (!grid->contains(cx, cy)) continue;
                const TilePoint c{static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy)};
                if (HitTarget* target = targetAt(c)) target->takeHit(hit);
            }
        }
        return;
    }
    if (kind != kFrozenOrb) return;
    const TilePoint aim = stepPointTowardAngle(currentCell, emitAngle);
    // At the map's edge the bolt is left out, but the angle still moves on, so the rotation keeps
    // its rhythm.
    if (grid->contains(aim)) {
        ActionManager::instance().emitOrbBolt(aim, hit, currentCell, kBoltRange, kBoltSpeed, -1);
    }
    // Seven steps make 350 degrees, so each turn falls 10 degrees behind the last: a start at 40
    // comes back at 30, and the bolts fill the gaps.
    emitAngle += emitAngleStep;
    if (emitAngle >= 360) emitAngle -= 360;
    // The counter runs from 0 to 5, so only one emission in six is heard.
    if (emitCount == 0) MissileSounds::current().playMisc(93, 1.1f, false, 0, 0);
    if (++emitCount > 5) emitCount = 0;
}

void OrbMissile::impact() {
    if (state == kFinished) return;
    // Set before the world is tested, so an orb without a world still ends, just without effect or
    // ring.
    state = kFinished;
    if (!world) return;
    if (kind == kMindMace) {
        world->spawnEffect(22, true, currentCell);
    } else if (kind == kFrozenOrb) {
        world->spawnEffect(49, true, currentCell);
        ActionManager::instance().emitBoltRing(hit, currentCell, kBoltRange, kBoltSpeed);
    }
}

// Picks the arrow's look from its strongest elemental part. Fire 10, lightning 15 and cold 15 give
// 18, the lightning kind; with no part above zero the arrow stays plain.
std::int32_t ArrowMissile::kindFor(const HitRecord& fire, const HitRecord& lightning,
                                   const HitRecord& cold, const HitRecord& magic) {
    struct Part {
        const HitRecord& record;
        std::uint32_t flag;
        std::int32_t kind;
    };
    const Part parts[] = {{fire, hitflag::kFire, 8},
                          {lightning, hitflag::kLightning, 18},
                          {cold, hitflag::kCold, 46},
                          {magic, hitflag::kMagic, 42}};
    std::int32_t best = 0;
    std::int32_t chosen = kPlainKind;
    for (const Part& p : parts) {
        // A record counts only if it carries the flag of its own slot, so a plain physical record
        // may be passed in any slot.
        const std::int32_t strength = p.record.has(p.flag) ? p.record.damageArg0 : 0;
        // Strictly larger: on a tie the earlier part keeps the arrow.
        if (strength > best) {
            best = strength;
            chosen = p.kind;
        }
    }
    return chosen;
}

ArrowMissile::ArrowMissile(Level& lvl, TilePoint c, const HitRecord& physicalHit,
                           const HitRecord& fire, const HitRecord& lightning, const HitRecord& cold,
                           const HitRecord& magic, double flightAngle, double flightRange,
                           double flightSpeed, std::int32_t pierceValue) {
    init(lvl, kindFor(fire, lightning, cold, magic), c, physicalHit, flightAngle, flightRange,
         flightSpeed);
    takeElementalParts(fire, lightning, cold, magic);
    // Narrowed to eight signed bits, so the value has to stay within 127.
    pierce = static_cast<std::int8_t>(pierceValue);
    if (kind == kPlainKind) {
        // The plain arrow's sheet holds one still frame per direction.
        setRow(0);
        frame = CalculationModule::direction16(static_cast<std::int32_t>(angle));
        // Later calls rely on this flag: tick leaves the chosen direction frame alone, and impact
        // plays the plain arrow's sound.
        animated = 0;
        return;
    }
    setRowBy16Directions();
    frame = 0;
    animated = 1;
    attachStaticLight(4, missilelight::kWhite);
    restartAnimation();
}

// One record fills every slot, and each slot looks only for its own flag. With equal strengths the
// first match wins, so a record flagged both fire and cold flies as a fire arrow.
ArrowMissile::ArrowMissile(Level& lvl, TilePoint c, const HitRecord& record, double flightAngle,
                           double flightRange, double flightSpeed)
    : ArrowMissile(lvl, c, record, record, record, record, record, flightAngle, flightRange,
                   flightSpeed, 0) {}

// The main record also stands in the cold and magic slots, so its own flags can still decide the
// arrow's look.
ArrowMissile::ArrowMissile(Level& lvl, TilePoint c, const HitRecord& main, const HitRecord& fire,
                           const HitRecord& lightning, double flightAngle, double flightRange,
                           double flightSpeed)
    : ArrowMissile(lvl, c, main, fire, lightning, main, main, flightAngle, flightRange, flightSpeed,
                   0) {}

void ArrowMissile::tick(std::int32_t dt) {
    if (animated && state == kFlying) advanceAnimation(dt);
}

void ArrowMissile::impact() {
    if (state == kFinished) return;
    // When strikeThrough returns false, the call ends here with neither elemental effects nor
    // sound.
    if (!strikeThrough()) return;
    leaveElementalEffects();
    if (!animated) playSound(3, 1.0f);
}

TrailMissile::TrailMissile(Level& lvl, std::int32_t kindOfTrail, TilePoint c,
                           const HitRecord& record, double flightAngle, double flightRange,
                           double flightSpeed, std::int32_t effectA, std::int32_t effectB,
                           std::int32_t maxCells, bool withSound)
    : lastTrailCell(c),
      trailStartCell(c),
      trailKind(kindOfTrail),
      effectParamB(effectB),
      effectParamA(effectA),
      maxTrailCells(maxCells) {
    // Never drawn: no row is given a texture.
    init(lvl, kKind, c, record, flightAngle, flightRange, flightSpeed);
    hitsEnabled = kOwnHits;
    // Guards the table lookup. A kind outside the table flies silently and leaves no lights.
    const bool known = trailKind >= 0 && trailKind < kTrailKinds;
    if (withSound && known) {
        // Zero lets the first tick with any dt play the sound at once.
        trailSoundCountdown = 0;
        trailSoundId = kTrailLooks[trailKind].sound;
    } else {
        trailSoundCountdown = 500;
        trailSoundId = -1;
    }
}

void TrailMissile::onCellEntered() {
    // Recorded before the kind is checked, because tick measures the trail's length from it for
    // unknown kinds too.
    lastTrailCell = currentCell;
    if (trailKind < 0 || trailKind >= kTrailKinds) return;
    const TrailLook& look = kTrailLooks[trailKind];
    const auto px = static_cast<std::int32_t>(x);
    const auto py = static_cast<std::int32_t>(y);
    if (look.flicker) {
        leaveEffect(new FlickerLightEffect(look.graphicOrState, currentCell, *level, hit, px, py,
                                           effectParamA, effectParamB));
        return;
    }
    auto* flash = new LitStateEffect(currentCell, *level, hit, px, py);
    // The state and its two parameters are set before leaveEffect passes the flash on.
    flash->setState(look.graphicOrState, effectParamA, effectParamB);
    leaveEffect(flash);
}

void TrailMissile::tick(std::int32_t dt) {
    if (trailSoundId >= 0) {
        trailSoundCountdown -= dt;
        if (trailSoundCountdown <= 0) {
            // Reloaded in full, so a long tick plays the sound once and does not catch up.
            trailSoundCountdown = kTrailLooks[trailKind].soundInterval;
            playSound(trailSoundId, 1.0f);
        }
    }
    if (!isDrawable()) return;
    // Compares the distance between start and last entered cell, not a count of cells. With a
    // limit of 5 the trail ends once it has entered a cell 5 away.
    if (tileDistance(trailStartCell, lastTrailCell) >= maxTrailCells) state = kFinished;
}

ChargedBoltMissile::ChargedBoltMissile(Level& lvl, std::int32_t missileKind, TilePoint c,
                                       const HitRecord& record, double flightAngle,
                                       double flightRange, double flightSpeed) {
    init(lvl, missileKind, c, record, flightAngle, flightRange, flightSpeed);
    launchAngle = angle;
    // Both side headings are fixed at launch. From 20 they are 335 and 65.
    leftAngle = intoCircle(angle - 45);
    rightAngle = intoCircle(angle + 45);
    if (kind == 19) {
        setRow(1);
        attachStaticLight(4, missilelight::kWhite);
    }
    restartAnimation();
}

void ChargedBoltMissile::tick(std::int32_t dt) {
    if (currentCell != lastCell) {
        lastCell = currentCell;
        restartFlightHere();
        // Straight, left and right are equally likely. Since the choice is among launch headings
        // and not relative to the current one, the bolt zigzags but never turns more than 45
        // degrees from its aim.
        const std::int32_t choice = crt::rand() % 3;
        angle = choice == 0 ? launchAngle : choice == 1 ? leftAngle : rightAngle;
    }
    advanceAnimation(dt);
}

void ChargedBoltMissile::impact() {
    if (state == kFinished) return;
    state = kFinished;
    auto* flash = new LitStateEffect(currentCell, *level, hit);
    // The same state 0 that trail kinds 1 and 3 leave in their cells, here with fixed parameters.
    flash->setState(0, 250, 250);
    leaveEffect(flash);
}
