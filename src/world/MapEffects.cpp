// The map effect kinds' rows, lights, hits, sounds and lifetimes.
#include "world/MapEffects.h"

#include "common/Random.h"
#include "world/CellPosition.h"
#include "world/HitTarget.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/WorldServices.h"
#include "world/assets/MissileGraphics.h"

namespace {

// Gives the map effects their behaviour: floor splashes that remain after animating, table-driven
// one-shot impacts, timed fields that hit at intervals, and a three-phase effect that rises,
// stands and sinks. Constructors choose rows and lights, the first update delivers the opening
// hit, and later ticks run down lifetimes and flicker the light. Effects end by setting the
// finished state, which stops further updates. Derived constructors rely on the base having bound
// the level and graphics, and radius must be set before a light is attached because the light is
// built from it.
const LightColour kWhiteLight{1.0f, 1.0f, 1.0f};
const LightColour kRed{1.0f, 0.0f, 0.0f};
const LightColour kBlue{0.0f, 0.0f, 1.0f};
const LightColour kGreen{0.0f, 1.0f, 0.0f};
const LightColour kLightYellow{1.0f, 1.0f, 0.376f};
const LightColour kPurple{0.502f, 0.0f, 0.502f};
const LightColour kPaleCyan{0.502f, 1.0f, 1.0f};

// Kind 3's splashes use rows 1, 3 and 4; the others their first three rows.
std::int32_t randomSplashRow(std::int32_t kind) {
    const std::int32_t pick = crt::rand() % 3;
    if (kind != 3) return pick;
    static constexpr std::int32_t kRows[3] = {1, 3, 4};
    return kRows[pick];
}

// One row of settings per effect kind. A lightMin of 0 means no light, and the colour then goes
// unused.
struct AnimatedKind {
    std::int32_t kind;
    std::int32_t row;  // -1: a random splash row
    std::int32_t lightMin;
    std::int32_t lightMax;
    LightColour colour;
    std::int32_t hitRadius;   // -1: 1 when the record does damage, else 0
    std::int32_t hitsCentre;  // -1: only with the physical damage bit
};

const AnimatedKind kAnimatedKinds[] = {
    {2, 0, 2, 10, kWhiteLight, 1, -1}, {3, -1, 0, 0, kWhiteLight, 0, 1},
    {5, -1, 0, 0, kWhiteLight, 0, 1},  {22, -1, 0, 0, kWhiteLight, 0, 1},
    {10, 0, 5, 12, kRed, 1, 1},        {13, 1, 2, 10, kRed, 1, 0},
    {16, 0, 2, 10, kBlue, 0, 1},       {24, 0, 2, 10, kRed, 1, 1},
    {27, 1, 2, 10, kBlue, -1, 0},      {28, 1, 2, 10, kLightYellow, -1, 0},
    {29, 1, 2, 10, kRed, -1, 0},       {30, 0, 0, 0, kWhiteLight, 0, 1},
    {32, 8, 1, 6, kWhiteLight, 0, 1},  {33, 0, 2, 8, kPurple, 0, 1},
    {34, 0, 2, 8, kWhiteLight, 0, 1},  {35, 0, 2, 8, kWhiteLight, 0, 1},
    {36, 0, 5, 15, kWhiteLight, 0, 1}, {37, 0, 1, 6, kWhiteLight, 0, 1},
    {44, 18, 4, 8, kPaleCyan, 0, 1},   {45, 0, 2, 6, kPaleCyan, 0, 1},
    {49, 0, 2, 10, kPaleCyan, 1, 0},
};

// Null for a kind without a row; the constructor then keeps the base's row 0 and attaches no
// light.
const AnimatedKind* animatedKind(std::int32_t kind) {
    for (const AnimatedKind& k : kAnimatedKinds) {
        if (k.kind == kind) return &k;
    }
    return nullptr;
}

}  // namespace

// --- FloorEffect ---------------------------------------------------------------------------

std::uint32_t FloorEffect::bitOf(std::int32_t kind) {
    // One bit per splash kind lets different kinds mark the same cell independently. Any other
    // kind gets 0, which makes setting and clearing the bit do nothing.
    switch (kind) {
        case 3:
            return 1;
        case 5:
            return 2;
        case 22:
            return 4;
        default:
            return 0;
    }
}

FloorEffect::FloorEffect(std::int32_t kind, TilePoint cell, Level& lvl, const HitRecord& record)
    : MapEffect(kind, cell, lvl, record), bit_(bitOf(kind)) {
    if (TileCell* c = grid->cellAt(location)) c->effectBits |= bit_;
    // Replaces row 0, which the base constructor has already chosen.
    setRow(randomSplashRow(kind));
}

// The bit carries no count, so it stands for a single splash of its kind per cell: the first one
// destroyed clears it.
FloorEffect::~FloorEffect() {
    if (!grid) return;
    if (TileCell* c = grid->cellAt(location)) c->effectBits &= ~bit_;
}

// Holds the last frame while staying in the running state, so tick can still retire the splash.
// With 8 frames the frame goes back from 8 to 7, and this repeats whenever the restarted timer
// runs out.
void FloorEffect::onAnimationEnd() {
    frame = frameCount > 0 ? frameCount - 1 : 0;
    timer = 0;
    layer = -1;
}

void FloorEffect::tick(std::int32_t) {
    if (!world) return;
    // Integer percentage of 2500 effects: 849 gives 33 and the splash stays, 850 gives 34 and it
    // finishes.
    const std::int32_t load = world->effects().count() * 100 / 2500;
    if (load > 33) state = kFinished;
}

// --- LitStateEffect ------------------------------------------------------------------------

LitStateEffect::LitStateEffect(TilePoint cell, Level& lvl, const HitRecord& record)
    : MapEffect(19, cell, lvl, record) {}

// Construction attaches no light and leaves row 0 showing; setState supplies the row, light,
// lifetime and interval.
LitStateEffect::LitStateEffect(TilePoint cell, Level& lvl, const HitRecord& record, std::int32_t px,
                               std::int32_t py)
    : MapEffect(19, cell, lvl, record, px, py) {}

// Can be called again, since attachLight drops the previous light first. State 1 shows row 2 and
// state 2 row 1; a state outside 0 to 3 shows row 0.
void LitStateEffect::setState(std::int32_t newState, std::int32_t lifetimeMs,
                              std::int32_t intervalMs) {
    static constexpr std::int32_t kRowOfState[4] = {0, 2, 1, 3};
    lightState = newState;
    lifetime = lifetimeMs;
    interval = intervalMs;
    radius = 5;
    // Reads lightState and radius, so both are assigned above.
    lightUp();
    setRow(newState >= 0 && newState < 4 ? kRowOfState[newState] : 0);
}

void LitStateEffect::lightUp() {
    attachLight(lightState == 3 ? kRed : kWhiteLight, radius);
}

// Hits at once, so the first hit does not wait for an interval to pass.
void LitStateEffect::start() {
    std::int32_t ms = 0;
    hitCells(ms);
}

void LitStateEffect::hitCells(std::int32_t&) {
    hitCell(location.x, location.y);
}

void LitStateEffect::tick(std::int32_t ms) {
    // The lifetime is checked before the interval, so the update that ends the effect delivers no
    // hit. A lifetime of exactly 0 still counts as alive.
    lifetime -= ms;
    if (attackerGone(lifetime)) lifetime = -1;
    if (lifetime < 0) {
        state = kFinished;
        return;
    }
    intervalTimer += ms;
    if (intervalTimer >= interval) {
        hitCells(ms);
        // Subtracting keeps the remainder: with an interval of 500 and steps of 200, the third
        // step reaches 600, hits and carries 100 over. A long step still hits just once.
        intervalTimer -= interval;
    }
}

void LitStateEffect::bindLevel(Level& lvl) {
    MapEffect::bindLevel(lvl);
    // The base rebinds pointers and the sheet but no light, so one is attached to the new level's
    // manager here.
    lightUp();
}

// --- AnimatedEffect ------------------------------------------------------------------------

AnimatedEffect::AnimatedEffect(std::int32_t kind, TilePoint cell, Level& lvl,
                               const HitRecord& record)
    : MapEffect(kind, cell, lvl, record) {
    const AnimatedKind* k = animatedKind(kind);
    if (!k) return;
    setRow(k->row < 0 ? randomSplashRow(kind) : k->row);
    lightMin = k->lightMin;
    lightMax = k->lightMax;
    radius = lightMin;
    // For kinds 27 to 29 the record decides: damage above 0 gives radius 1, otherwise 0. Their
    // hitsCentre is 0, so the eight neighbours are hit and the cell itself is spared.
    hitRadius = k->hitRadius >= 0 ? k->hitRadius : (hit.damageArg0 > 0 ? 1 : 0);
    hitsCentre = k->hitsCentre >= 0 ? k->hitsCentre != 0 : (hit.damageKind & 1) != 0;
    if (lightMin > 0) attachLight(k->colour, lightMin);
}

// Delivers the hits once for the whole life of the effect, and none when the record carries no
// damage. Radius 1 covers nine cells, or eight without the centre; at radius 0 the effect's own
// cell is hit whatever hitsCentre says.
void AnimatedEffect::start() {
    radius = lightMin;
    if (hit.damageArg0 > 0) {
        if (hitRadius == 0) {
            hitCell(location.x, location.y);
        } else {
            for (std::int32_t dx = -hitRadius; dx <= hitRadius; ++dx) {
                for (std::int32_t dy = -hitRadius; dy <= hitRadius; ++dy) {
                    if (dx == 0 && dy == 0 && !hitsCentre) continue;
                    hitCell(location.x + dx, location.y + dy);
                }
            }
        }
    }
    playStartSound();
}

// Picks the sound by graphic kind, and for kinds 2, 10, 34 and 35 also by the physical damage bit.
// Random picks give 34 or 35 and 94 or 95. Kinds 3, 5 and 24 have no case and start silently.
void AnimatedEffect::playStartSound() {
    const bool physical = (hit.damageKind & 1) != 0;
    switch (graphicKind) {
        case 2:
        case 10:
        case 34:
        case 35:
            if (physical) {
                playMisc(97);
            } else {
                const std::int32_t pick = crt::rand() % 2;
                playMisc(34 + pick);
            }
            break;
        case 13:
        case 27:
        case 28:
        case 29:
            playMisc(7);
            break;
        case 16:
            playMisc(37);
            break;
        case 22:
            if (world) world->services().playItemSound(0, pixelX, pixelY);
            break;
        case 30:
            playMisc(83);
            break;
        case 32:
            playMisc(9);
            break;
        case 33:
            playMisc(27);
            break;
        case 36:
            playMisc(63);
            break;
        case 37:
            playMisc(69);
            break;
        case 44:
        case 45:
        case 49: {
            const std::int32_t pick = crt::rand() % 2;
            playMisc(94 + pick);
            break;
        }
        default:
            break;
    }
}

void AnimatedEffect::tick(std::int32_t) {
    flickerLight(lightMin, lightMax, radius);
}

void AnimatedEffect::onAnimationEnd() {
    // The frame has just passed the end, so it is pulled back to the last one, or to 0 for an
    // empty row.
    frame = frameCount > 0 ? frameCount - 1 : 0;
    if (graphicKind == 30) {
        layer = 0;
        // update acts on new and running effects alone, so a decal keeps its last frame without
        // ticking or animating.
        state = kDecal;
    } else {
        state = kFinished;
    }
}

void AnimatedEffect::bindLevel(Level& lvl) {
    MapEffect::bindLevel(lvl);
}

// --- TimedEffect ---------------------------------------------------------------------------

TimedEffect::TimedEffect(std::int32_t kind, TilePoint cell, Level& lvl, const HitRecord& record,
                         std::int32_t px, std::int32_t py, std::int32_t lifetimeMs,
                         std::int32_t intervalMs, std::int32_t maxLight)
    : MapEffect(kind, cell, lvl, record, px, py),
      lifetime(lifetimeMs),
      interval(intervalMs),
      lightMax(maxLight) {}

void TimedEffect::lightUp() {
    // Set even if no light slot is free, so that bindLevel tries again on the next level.
    lit_ = true;
    attachLight(kWhiteLight, radius);
}

// Opens with a hit; the virtual call lets the subclass decide which cells it reaches.
void TimedEffect::start() {
    std::int32_t ms = 0;
    hitCells(ms);
}

// Flickers the light, then runs down the lifetime, then the hit interval. Expiry returns early, so
// the last update does not hit. With endsWithAttacker, a dead attacker forces the lifetime to -1
// and the effect finishes in this same call.
void TimedEffect::runTimers(std::int32_t ms, bool endsWithAttacker) {
    if (lit_) flickerLight(lightMin, lightMax, radius);
    lifetime -= ms;
    if (endsWithAttacker && attackerGone(lifetime)) lifetime = -1;
    if (lifetime < 0) {
        state = kFinished;
        return;
    }
    intervalTimer += ms;
    // Strictly greater: with an interval of 500, a timer of exactly 500 waits for the next update.
    // The remainder carries over, and one call hits at most once.
    if (intervalTimer > interval) {
        hitCells(ms);
        intervalTimer -= interval;
    }
}

void TimedEffect::bindLevel(Level& lvl) {
    MapEffect::bindLevel(lvl);
    if (lit_) attachLight(kWhiteLight, radius);
}

// --- FlickerLightEffect --------------------------------------------------------------------

FlickerLightEffect::FlickerLightEffect(std::int32_t kind, TilePoint cell, Level& lvl,
                                       const HitRecord& record, std::int32_t px, std::int32_t py,
                                       std::int32_t lifetimeMs, std::int32_t intervalMs)
    : TimedEffect(kind, cell, lvl, record, px, py, lifetimeMs, intervalMs, 6) {
    // lightUp builds the light from radius, so this has to be set first.
    radius = lightMin;
    lightUp();
}

void FlickerLightEffect::hitCells(std::int32_t&) {
    hitCell(location.x, location.y);
}

// --- ExpiringEffect ------------------------------------------------------------------------

ExpiringEffect::ExpiringEffect(TilePoint cell, Level& lvl, const HitRecord& record,
                               std::int32_t fieldMode, std::int32_t lifetimeMs,
                               std::int32_t intervalMs)
    : TimedEffect(4, cell, lvl, record, cellScreenX(cell) + 32, cellScreenY(cell) + 16, lifetimeMs,
                  intervalMs, 8),
      mode(fieldMode) {
    // Mode 0 is the lit, sounding part on layer 0 that deals no hits. Other modes show row 1
    // without a light, and of those mode 1 alone hits.
    if (mode == 0) {
        setRow(0);
        layer = 0;
        radius = 1;
        lightUp();
        playMisc(58);
    } else {
        setRow(1);
    }
}

// Reached from start and from the interval timer in every mode, hence the check here. Mode 1
// strikes the eight surrounding cells and leaves out its own.
void ExpiringEffect::hitCells(std::int32_t&) {
    if (mode != 1) return;
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) hitCell(location.x + dx, location.y + dy);
        }
    }
}

// --- SoundingEffect ------------------------------------------------------------------------

SoundingEffect::SoundingEffect(std::int32_t kind, TilePoint cell, Level& lvl,
                               const HitRecord& record, std::int32_t lifetimeMs,
                               std::int32_t intervalMs, bool sound)
    : MapEffect(kind, cell, lvl, record),
      lifetime(lifetimeMs),
      interval(intervalMs),
      withSound(sound) {
    // Parts hold the sheets of the phases: kind 0 rises with row 18, stands with 16 and sinks with
    // 17. Other kinds use row 0 for rising and row 1 for standing. setRow fills the current part,
    // which is still 0 here.
    if (kind == 0) {
        setPart(1, 16);
        setPart(2, 17);
        setRow(18);
        lightMax = 6;
    } else {
        setPart(1, 1);
        setRow(0);
        lightMax = 7;
    }
    radius = lightMin;
    lightUp();
    if (!withSound) return;
    if (kind == 0) {
        // Checking first keeps several effects raised together from stacking the same sound.
        playMisc(60);
    } else if (!isMiscPlaying(82)) {
        playMisc(82);
    }
}

void SoundingEffect::lightUp() {
    attachLight(graphicKind == 0 ? kGreen : kWhiteLight, radius);
}

// Follows the base's order of start, tick, animation, but kind 12 steps its frames separately
// while rising and sinking because sinking plays them backwards.
void SoundingEffect::update(std::int32_t ms) {
    if (state == kNew) {
        state = kRunning;
        start();
    }
    if (state != kRunning) return;
    tick(ms);
    if (graphicKind == 12 && mode != 1) {
        stepWallFrames(ms);
    } else {
        advanceAnimation(ms);
    }
}

void SoundingEffect::stepWallFrames(std::int32_t ms) {
    timer += ms;
    if (timer <= nextFrameTime) return;
    // Advanced by one frame time instead of being computed from the frame number, which would
    // shrink while counting down.
    nextFrameTime += MissileGraphics::kFrameTime;
    if (mode == 0) {
        ++frame;
        // Lift moves the picture 12 pixels down from frame 8 onwards. Sinking undoes it on
        // reaching frame 7, so a frame sits at the same height in both directions.
        if (frame == 8) lift = 12;
        if (frame >= frameCount) onAnimationEnd();
    } else {
        --frame;
        if (frame == 7) lift = 0;
        if (frame < 0) onAnimationEnd();
    }
}

void SoundingEffect::start() {
    mode = 0;
    std::int32_t ms = 0;
    hitCells(ms);
}

void SoundingEffect::hitCells(std::int32_t&) {
    hitCell(location.x, location.y);
}

// Mode 0 is rising, 1 standing and 2 sinking. The light grows by one per update while rising and
// shrinks while sinking. Interval hits run while rising and standing, and stop once it sinks.
void SoundingEffect::tick(std::int32_t ms) {
    if (mode == 0 && radius < lightMax) {
        ++radius;
        setLightRadius(radius);
    } else if (mode == 2 && radius > lightMin) {
        --radius;
        setLightRadius(radius);
    }
    if (mode == 0 || mode == 1) {
        intervalTimer += ms;
        if (intervalTimer > interval) {
            hitCells(ms);
            intervalTimer -= interval;
        }
    }
    if (mode == 1) {
        // Lifetime runs down only while standing, so the rise and the sinking come on top of it.
        lifetime -= ms;
        if (attackerGone(lifetime)) lifetime = -1;
        if (lifetime < 0) startSinking();
    }
}

// Moves rising on to standing, replays the standing row until the lifetime runs out, and finishes
// after sinking. tick, not the animation, is what leaves the standing phase.
void SoundingEffect::onAnimationEnd() {
    if (mode == 0) {
        mode = 1;
        // Must precede setRow, which writes the new sheet into the current part.
        currentPart = 1;
        if (graphicKind == 12) {
            setRow(1);
        } else {
            setRow(16);
            layer = 0;
            // Kind 0 has a peak of 6, so it stands with radius 3; kind 12 keeps the radius it
            // reached while rising.
            radius = lightMax / 2;
            setLightRadius(radius);
        }
    } else if (mode == 1) {
        restartRow();
        if (graphicKind == 12 && withSound && !isMiscPlaying(81)) playMisc(81);
    } else {
        // Kind 12 counted down past 0 to -1 and goes back to 0; the others ran past the end and
        // return to their last frame.
        frame = graphicKind == 12 ? 0 : (frameCount > 0 ? frameCount - 1 : 0);
        state = kFinished;
    }
}

// Kind 12 goes back to its rising sheet and plays it in reverse, while kind 0 has a separate
// sinking row that plays forwards.
void SoundingEffect::startSinking() {
    mode = 2;
    if (graphicKind == 12) {
        currentPart = 0;
        setRow(0);
        // Has to follow setRow, which resets the frame to 0. With 10 frames the sinking runs from
        // 9 down to 0.
        frame = frameCount > 0 ? frameCount - 1 : 0;
        if (withSound) {
            if (isMiscPlaying(81)) stopMisc(81);
            if (!isMiscPlaying(69)) playMisc(69);
        }
    } else {
        currentPart = 2;
        setRow(17);
    }
}

void SoundingEffect::bindLevel(Level& lvl) {
    MapEffect::bindLevel(lvl);
    // The base refreshes the current part's sheet alone, so the later phases' sheets are reloaded
    // from the new graphics here. The light then returns at its present radius.
    setPart(1, graphicKind == 0 ? 16 : 1);
    if (graphicKind == 0) setPart(2, 17);
    lightUp();
}
