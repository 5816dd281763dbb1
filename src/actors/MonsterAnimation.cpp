// A monster's animation modes, their frame timing and the events they fire, and the melee
// blow struck at the attack's action frame.
#include <algorithm>

#include "actors/Monster.h"
#include "combat/DamageRolls.h"
#include "common/Random.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/MonsterGraphicsTable.h"

namespace {

// Without loaded graphics the kind's row still knows its modes, frames and times.
int tableColumn(int kind, int mode) {
    // A mode that is missing from the kind's flags takes the column of StandCode, so asking for it
    // still yields a frame count and a time.
    const int code = (monstergfx::modeFlags(kind) & mode) ? mode : monstergfx::StandCode;
    return monstergfx::columnOfCode(code);
}

}  // namespace

std::int32_t Monster::framesOf(std::int32_t m) const {
    if (graphics) return graphics->framesPerDirection(m);
    return monstergfx::kindRow(graphicsId).framesPerDirection[tableColumn(graphicsId, m)];
}

std::int32_t Monster::frameTimeOf(std::int32_t m) const {
    if (graphics) return graphics->frameTime(m);
    return monstergfx::kindRow(graphicsId).frameTime[tableColumn(graphicsId, m)];
}

// The table branch gives the plain length, for example 12 frames of 50 ms make 600 ms. It leaves
// out both the haste cut made in setMode and speedFactor.
std::int32_t Monster::durationOf(std::int32_t m) const {
    if (graphics) return graphics->animationDuration(m);
    return framesOf(m) * frameTimeOf(m);
}

// Every mode starts with a fresh clock. The cue falls on a quarter and the action on half of the
// frames, rounded down: 13 frames give cue 3 and action 6.
void Monster::setMode(std::int32_t newMode, std::int32_t playFlagsIn) {
    mode = newMode;
    frameClock = 0;
    playFlags = 0;
    const std::int32_t frames = framesOf(newMode);
    frameTime = frameTimeOf(newMode);
    endFrame = frames;
    cueFrame = frames >> 2;
    actionFrame = frames >> 1;
    frame = 0;
    // Haste shortens the frame time by difficulty, so 50 ms becomes 25 ms at difficulty 2. The
    // index must stay within 0 to 3.
    if (hasAbility(actors::ability::Haste) && newMode != kDeathMode) {
        static const double kHaste[4] = {0.7, 0.6, 0.5, 0.4};
        frameTime = static_cast<std::int32_t>(frameTime * kHaste[difficulty()]);
    }
    if (newMode != kStandMode) standTime = 0;
    // A mode without frames ends at once. playFlags is still 0 here, so onAnimationEnd cannot take
    // its loop branch and call back into setMode without end.
    if (frames < 1) {
        onAnimationEnd();
        return;
    }
    // Playing backward runs from the last frame down to -1, and a loop request is dropped.
    if (playFlagsIn & kBackward) {
        frame = frames - 1;
        playFlags = kBackward;
        endFrame = -1;
    } else {
        playFlags = (playFlagsIn & kLoop) ? (kForward | kLoop) : kForward;
    }
}

void Monster::advanceAnimation(std::int32_t ms) {
    // The fraction is cut off on each call: 16 ms at a factor of 0.7 advance the clock by 11.
    const std::int32_t step = static_cast<std::int32_t>(ms * speedFactor);
    if (step <= 0) return;
    frameClock += step;
    // A frame time of 0 would never let the clock run down.
    while (frameClock >= frameTime && frameTime > 0) {
        frameClock -= frameTime;
        frame += (playFlags & kForward) ? 1 : -1;
        // Frames are passed one by one, so a long tick skips no event. Forward play never returns
        // to frame 0, so with two or three frames the cue at 0 stays silent and only the action at
        // 1 fires.
        if (mode != kWalkMode && mode != kStandMode) {
            if (frame == cueFrame) onCueFrame();
            if (frame == actionFrame) onActionFrame();
        }
        // The end may have started another mode with its own clock, so the loop must not go on.
        if (frame == endFrame) {
            onAnimationEnd();
            return;
        }
    }
}

void Monster::onAnimationEnd() {
    state &= ~kBusy;
    if (playFlags & kLoop) {
        setMode(mode, playFlags);
        return;
    }
    switch (mode) {
        case kAttackMode:
        case kHitMode:
        case kSpecialMode:
            idleFor(0);
            break;
        case kDeathMode:
            // The frame has run past the last one, so it is set back for the corpse to show; max
            // covers a kind without death frames.
            frame = std::max(0, framesOf(kDeathMode) - 1);
            // The assignment drops all other state flags, moving and settled included; cell()
            // still answers location because of kDead.
            flags = kDead;
            becomeCorpse();
            break;
        default:
            break;
    }
}

HitRecord Monster::attackRecord() const {
    HitRecord hit;
    hit.attacker = const_cast<Monster*>(this);
    const EntityRef ref = entityRef();
    hit.attackerKind = ref.kind;
    hit.attackerId = ref.id;
    hit.attackerFlag = ref.flags;
    hit.attackType = 2;
    hit.toHit = toHit();
    hit.attackerLevel = monsterLevel();
    return hit;
}

HitRecord Monster::meleeRecord(HitTarget& victim, std::int32_t damage) const {
    HitRecord hit = attackRecord();
    hit.damageKind = actors::monsterType(type).meleeDamageKinds;
    // These bits line up with the flags takeHit tests: 0x80 is blockable, and 0x700 lets through
    // knock-back, life steal and mana steal.
    hit.effectFlags = 0x80 | (hitFlags & 0x700);
    hit.damageArg0 = damage;
    hit.callback = damage::fixedDamage;
    return hit;
}

// The blow lands on whatever target is registered at stepCell at this frame, not on the pursued
// target as such, so a victim that has left the cell is missed.
void Monster::strikeMelee() {
    playOwnSound(0);
    HitTarget* victim = world_ ? world_->targetAtCell(stepCell) : nullptr;
    if (!victim) return;
    logCell("strikes");
    const actors::MonsterStatSource s = statSource();
    const std::int32_t lo = actors::monsterMinDamage(s, victim->lifePercent());
    const std::int32_t hi = actors::monsterMaxDamage(s, victim->lifePercent());
    // Both ends are included: 4 to 9 gives 4 plus 0 to 5. The max keeps the divisor above zero
    // when hi lies below lo, and the blow then deals lo.
    const std::int32_t dmg = lo + crt::rand() % std::max(1, hi - lo + 1);
    const HitRecord hit = meleeRecord(*victim, dmg);
    victim->takeHit(hit);
    onMeleeHit(hit);
}
