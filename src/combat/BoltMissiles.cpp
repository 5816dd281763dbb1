// Bolts, waves, falling missiles and rain: their kinds' rows and lights, their strikes and the
// effects they leave.
#include "combat/BoltMissiles.h"

#include "common/CalculationModule.h"
#include "common/Random.h"
#include "world/CellPosition.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

using namespace missilelight;

// How a kind picks its row: one fixed row, or the row of its launch direction.
enum class RowRule { Fixed, By16, By8 };

// The look of one missile kind. The row counts for RowRule::Fixed alone; the other rules take it
// from the launch direction, and their entries hold 0 there.
struct KindLook {
    std::int32_t kind;
    RowRule rule;
    std::int32_t row;
    std::int32_t lightRadius;  // 0 unlit
    LightColour colour;
    bool movingLight;
};

// The same kind may look different here and in kWaveLooks: kind 12 has a white moving light as a
// bolt and a red static one as a wave. A kind should appear once per table, since lookOf stops at
// the first match.
constexpr KindLook kBoltLooks[] = {
    {0, RowRule::By16, 0, 4, kGreen, false},         {6, RowRule::By8, 0, 6, kBlue, false},
    {9, RowRule::By16, 0, 6, kWhite, false},         {12, RowRule::Fixed, 1, 6, kWhite, true},
    {13, RowRule::Fixed, 0, 7, kRed, false},         {15, RowRule::By16, 0, 8, kBlue, false},
    {19, RowRule::Fixed, 2, 5, kWhite, false},       {20, RowRule::By8, 0, 5, kOrange, false},
    {23, RowRule::Fixed, 0, 7, kPurple, false},      {27, RowRule::Fixed, 0, 7, kBlue, false},
    {28, RowRule::Fixed, 0, 7, kLightYellow, false}, {29, RowRule::Fixed, 0, 7, kRed, false},
    {32, RowRule::By8, 0, 5, kWhite, false},         {38, RowRule::By16, 0, 8, kWhite, false},
    {39, RowRule::By16, 0, 8, kOrange, false},       {40, RowRule::By16, 0, 8, kRed, false},
    {41, RowRule::By16, 0, 8, kLightYellow, false},  {44, RowRule::By16, 0, 4, kLightCyan, false},
    {48, RowRule::By16, 0, 8, kLightCyan, false},
};

// The wave constructor reads neither rule nor movingLight: waves use row as given and a static
// light, so another rule here would have no effect. Kind 17 has radius 0 and stays unlit.
constexpr KindLook kWaveLooks[] = {
    {12, RowRule::Fixed, 1, 6, kRed, false},       {17, RowRule::Fixed, 0, 0, kWhite, false},
    {19, RowRule::Fixed, 2, 6, kWhite, false},     {23, RowRule::Fixed, 0, 6, kWhite, false},
    {47, RowRule::Fixed, 0, 6, kLightCyan, false},
};

// Any kind outside its table: row 0, unlit.
constexpr KindLook kPlainLook{-1, RowRule::Fixed, 0, 0, kWhite, false};

template <std::size_t N>
const KindLook& lookOf(const KindLook (&table)[N], std::int32_t kind) {
    for (const KindLook& look : table) {
        if (look.kind == kind) return look;
    }
    return kPlainLook;
}

// The graphic kind of a bolt's impact effect; -1 for none. Kind 0 and 12 leave other effects.
std::int32_t boltBlastKind(std::int32_t kind, const HitRecord& blast) {
    switch (kind) {
        case 6:
            return 33;
        case 9:
            // Kind 9 is the one whose graphic depends on the record: 2 with a non-zero
            // attackerLevel, 35 otherwise.
            return blast.attackerLevel != 0 ? 2 : 35;
        case 13:
        case 27:
        case 28:
        case 29:
        case 32:
        case 44:
            return kind;
        case 15:
            return 16;
        case 20:
        case 38:
        case 39:
        case 40:
        case 41:
            return 35;
        case 48:
            return 49;
        default:
            return -1;
    }
}

}  // namespace

MapEffect* newAcidPool(Level& level, TilePoint cell, const HitRecord& record,
                       std::int32_t strength) {
    // The draw adds 0 to just under 750 ms, from 14999 / 20.0 = 749.95. With strength 0 the pool
    // lasts 2000 to 2749 ms, with strength 2 it lasts 6000 to 6749.
    const std::int32_t draw = crt::rand() % 15000;
    const auto lifetime = static_cast<std::int32_t>(draw / 20.0 + (strength + 1) * 2000.0);
    auto* pool = new SoundingEffect(0, cell, level, record, lifetime, 50, true);
    pool->mode = 1;
    return pool;
}

BoltMissile::BoltMissile(Level& lvl, std::int32_t missileKind, TilePoint c, const HitRecord& record,
                         const HitRecord& blast, double flightAngle, double flightRange,
                         double flightSpeed) {
    // Goes first, because the look below is found by the member kind and not by the parameter.
    init(lvl, missileKind, c, record, flightAngle, flightRange, flightSpeed);
    directHit = record;
    blastHit = blast;
    const KindLook& look = lookOf(kBoltLooks, kind);
    if (look.rule == RowRule::By16) {
        setRowBy16Directions();
    } else if (look.rule == RowRule::By8) {
        setRowBy8Directions();
    } else {
        setRow(look.row);
    }
    if (look.lightRadius > 0 && look.movingLight) attachMovingLight(look.lightRadius, look.colour);
    if (look.lightRadius > 0 && !look.movingLight) attachStaticLight(look.lightRadius, look.colour);
    restartAnimation();
}

// Ends the bolt and leaves the effect of its kind. The state is set before anything else, so a
// second call returns at once and can't leave a second effect; a bolt outside the grid ends
// without one.
void BoltMissile::impact() {
    if (state == kFinished) return;
    state = kFinished;
    if (!insideGrid(currentCell)) return;
    if (kind == 0) {
        leaveEffect(newAcidPool(*level, currentCell, blastHit, hit.damageArg2));
        return;
    }
    if (kind == 12) {
        leaveEffect(new SoundingEffect(12, currentCell, *level, blastHit, 1, 50, false));
        return;
    }
    const std::int32_t effectKind = boltBlastKind(kind, blastHit);
    if (effectKind < 0) return;
    // Changes the member itself before the effect is given it, so these three kinds leave an
    // effect whose record has a zero damageArg0.
    if (kind == 6 || kind == 15 || kind == 32) blastHit.damageArg0 = 0;
    leaveEffect(new AnimatedEffect(effectKind, currentCell, *level, blastHit));
}

WaveMissile::WaveMissile(Level& lvl, std::int32_t missileKind, TilePoint c, const HitRecord& record,
                         double flightAngle, double flightRange, double flightSpeed,
                         std::int32_t interval)
    : strikeInterval(interval) {
    init(lvl, missileKind, c, record, flightAngle, flightRange, flightSpeed);
    hitCopy = record;
    const KindLook& look = lookOf(kWaveLooks, kind);
    setRow(look.row);
    if (look.lightRadius > 0) attachStaticLight(look.lightRadius, look.colour);
    restartAnimation();
    strikeElapsed = 0;
    hitsEnabled = kOwnHits;
}

// Strikes when the wave's cell differs from the previous one and the interval has run out. Time
// keeps adding up while it stays in one cell, and the excess is carried over: with an interval of
// 50 and 70 ms elapsed, 20 remain after the strike.
void WaveMissile::tick(std::int32_t dt) {
    advanceAnimation(dt);
    strikeElapsed += dt;
    if (currentCell == previousCell || strikeElapsed < strikeInterval) return;
    strike();
    strikeElapsed -= strikeInterval;
}

void WaveMissile::strike() {
    if (HitTarget* target = targetAt(currentCell)) target->takeHit(hit);
    if (kind != 23) return;
    // The mind wave pounds the whole square, so its own cell is struck twice.
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            // Signed arithmetic lets the neighbour of cell 0 become -1, which the grid test must
            // reject before the cast to 16 bits.
            const std::int32_t cx = currentCell.x + dx;
            const std::int32_t cy = currentCell.y + dy;
            if (!grid->contains(cx, cy)) continue;
            const TilePoint c{static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy)};
            if (HitTarget* target = targetAt(c)) target->takeHit(hit);
        }
    }
}

void WaveMissile::impact() {
    if (state == kFinished) return;
    state = kFinished;
    if (kind == 12) {
        leaveEffect(new SoundingEffect(12, currentCell, *level, hitCopy, 1, 50, false));
    } else if (kind == 23 && world) {
        world->spawnEffect(22, true, currentCell);
    }
}

FallingMissile::FallingMissile(Level& lvl, std::int32_t missileKind, TilePoint landing,
                               const HitRecord& landHit, const HitRecord& blast, double fallHeight,
                               double flightSpeed)
    : landingHit(landHit), blastHit(blast) {
    // The fall height serves as the range; the angle of 0 is replaced below, once the start point
    // is known.
    init(lvl, missileKind, landing, landHit, 0, fallHeight, flightSpeed);
    const std::int32_t lx = cellCentreX(landing);
    const std::int32_t ly = cellCentreY(landing);
    // The fall starts up and to the right of the landing point: a height of 300 begins 100 to the
    // right and 300 above, as y grows downwards.
    startX = x = lx + fallHeight / 3;
    startY = y = ly - fallHeight;
    landingY = ly;
    angle =
        angleBetween(static_cast<std::int32_t>(startY), ly, static_cast<std::int32_t>(startX), lx);
    setRow(kind == 9 || kind == 44 || kind == 48 ? 1 : 0);
    if (kind == 9) {
        maxLightRadius = 6;
        attachStaticLight(0, missilelight::kOrange);
    }
    lightRadius = 0;
    restartAnimation();
    hitsEnabled = kOwnHits;
}

void FallingMissile::update(std::int32_t dt) {
    if (state != kFlying) {
        releaseLight();
        return;
    }
    remaining -= speed * dt;
    const double travelled = range - remaining;
    const std::int32_t a = static_cast<std::int32_t>(angle);
    // The position is worked out anew from the start point, so rounding doesn't pile up from frame
    // to frame; the angle is cut to whole degrees.
    x = startX + cosDeg(a) * travelled;
    y = startY - sinDeg(a) * travelled;
    // The slanted path is longer than the range, about 316 for a height of 300, so the landing is
    // judged by y and not by remaining.
    if (y >= landingY) {
        impact();
        // When the cell lies outside the grid, impact returns without setting the state; this line
        // ends the missile in that case too.
        state = kFinished;
    }
    if (light) {
        // With a height of 300 and a largest radius of 6, the light has radius 3 after 150
        // travelled.
        const std::int32_t radius =
            maxLightRadius < 1 ? 0 : static_cast<std::int32_t>(travelled / range * maxLightRadius);
        if (radius != lightRadius) {
            lightRadius = radius;
            light->setRadius(radius);
        }
    }
    tick(dt);
}

void FallingMissile::impact() {
    if (state == kFinished) return;
    if (!insideGrid(currentCell)) return;
    if (HitTarget* target = targetAt(currentCell)) target->takeHit(landingHit);
    if (kind == 9) {
        leaveEffect(new AnimatedEffect(2, currentCell, *level, blastHit));
    } else if (kind == 44 || kind == 48) {
        leaveEffect(new FlickerLightEffect(47, currentCell, *level, blastHit,
                                           static_cast<std::int32_t>(x),
                                           static_cast<std::int32_t>(y), 1250, 50));
    }
    state = kFinished;
}

RainMissile::RainMissile(Level& lvl, std::int32_t missileKind, TilePoint centre,
                         const HitRecord& record, const HitRecord& fall, double fallHeight,
                         double flightSpeed, std::int32_t interval, std::int32_t radius,
                         std::int32_t spacing, std::int32_t count)
    : fallHit(fall),
      dropInterval(interval),
      dropsLeft(count),
      dropRadius(radius),
      // A spacing below 1 would never leave the square.
      dropSpacing(spacing < 1 ? 1 : spacing) {
    // The rain itself stays where it is; its range and speed are meant for the drops, and dropOne
    // reads them back.
    init(lvl, missileKind, centre, record, 0, fallHeight, flightSpeed);
    row = 0;
    layer = 0;
    dropElapsed = soundCountdown = 0;
    hitsEnabled = kOwnHits;
}

void RainMissile::update(std::int32_t dt) {
    if (state != kFlying) return;
    dropElapsed += dt;
    soundCountdown -= dt;
    if (soundCountdown <= 0 && kind == 44 && dropsLeft > 8) {
        playSound(98, 1.0f, true);
        soundCountdown = kSoundInterval;
    }
    if (dropElapsed <= dropInterval) return;
    if (dropCells.count() == 0) fillBag();
    // Still empty after a refill means no visited cell in reach, or no vision map, so the rain
    // ends.
    if (dropCells.count() == 0) {
        impact();
        return;
    }
    // One drop at most falls per update, and the excess time stays: with an interval of 100 and
    // 250 elapsed, 150 carries over to the next.
    dropElapsed -= dropInterval;
    dropOne();
    if (--dropsLeft <= 0) impact();
}

void RainMissile::fillBag() {
    const VisionMap* sight = level->sight();
    if (!sight) return;
    // The square is walked in steps of dropSpacing: radius 2 and spacing 3 give offsets -6, -3, 0,
    // 3 and 6, thus up to 25 cells.
    const std::int32_t c = dropRadius * dropSpacing;
    for (std::int32_t cx = currentCell.x - c; cx <= currentCell.x + c; cx += dropSpacing) {
        for (std::int32_t cy = currentCell.y - c; cy <= currentCell.y + c; cy += dropSpacing) {
            if (!grid->contains(cx, cy) || !sight->has(cx, cy, kSightVisited)) continue;
            dropCells.push(
                RandomBag::pack(static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy)));
        }
    }
}

void RainMissile::dropOne() {
    std::int32_t dropKind = kind;
    if (kind == 44) {
        const std::int32_t roll = crt::rand() % 3;
        if (roll == 0) dropKind = 48;
    }
    const std::uint32_t packed = dropCells.pop();
    const TilePoint c{RandomBag::unpackX(packed), RandomBag::unpackY(packed)};
    // The stored speed passes through the 1.33 factor once more, as it always has.
    auto* drop = new FallingMissile(*level, dropKind, c, hit, fallHit, range, speed);
    if (world) {
        world->add(World::kPending, drop);
    } else {
        // Without a world nothing takes the drop over, so it is deleted here.
        delete drop;
    }
}
