// The hero's animation clock: how long each frame of the current animation lasts and how it runs.
#include "hero/HeroAnimation.h"

#include <algorithm>

namespace heroanim {
namespace {

// The blows of these abilities last this long in all, spread over the animation's frames.
constexpr std::int32_t kFixedBlowMs = 200;

// The range is inclusive, so mode 5, which has no enumerator, counts as a cast as well.
bool isCast(std::int32_t mode) {
    return mode >= kCastFirst && mode <= kCastLast;
}

// The zero defaults matter: a mode without a speed of its own still goes through the scaling in
// frameTiming, where only the minimum frame time can then change it.
struct Speed {
    double speed = 0;
    double extra = 0;  // lengthens each frame by this fraction before the speed shortens it
};

Speed speedOf(const TimingInputs& in) {
    // Each unit of weaponSpeed adds 15 percent to the frame, so 2 gives an extra of 0.3.
    if (in.mode == kAttack) return {in.attackSpeed, in.weaponSpeed * 15 / 100};
    if (in.mode == kHitRecovery) return {in.hitSpeed, 0};
    if (isCast(in.mode)) return {in.castSpeed, 0};
    if (in.mode == kBlock) return {in.blockSpeed, 0};
    return {};
}

}  // namespace

// A form lacking a hit animation stands instead, and one lacking a special attacks instead.
// Blocking and both standing modes reach the final return.
std::int32_t formFrameCount(std::int32_t mode, const FormFrameCounts& counts) {
    if (mode == kWalk || mode == kTownWalk) return counts.walk;
    if (mode == kAttack) return counts.attack;
    if (mode == kHitRecovery) return counts.hasHit ? counts.hit : counts.stand;
    if (isCast(mode)) return counts.hasSpecial ? counts.special : counts.attack;
    if (mode == kDeath) return counts.death;
    return counts.stand;
}

std::int32_t speedScaledFrameMs(std::int32_t baseFrameMs, double extra, double speed) {
    std::int32_t d = std::int32_t(baseFrameMs * (extra + 1));
    // Both steps cut off fractions. A base of 50 with extra 0.5 gives 75; at speed 0.5 the change
    // is -37 * 0.5, cut to -18, leaving 57. At speed 2 only 1 would be left, so the minimum
    // applies.
    d += std::int32_t((d / -2) * speed);
    return std::max(d, kMinimumFrameMs);
}

Timing frameTiming(const TimingInputs& in) {
    Timing timing;
    timing.frameCount = in.frameCount;
    // Integer halves: 15 frames give points 7, 3 and 10, and the last becomes 11 below unless the
    // speed is negative.
    timing.halfPoint = in.frameCount / 2;
    timing.quarterPoint = timing.halfPoint / 2;
    timing.threeQuarterPoint = timing.halfPoint + timing.quarterPoint;
    // Leaving here keeps the fixed blow time further down from being divided by zero.
    if (in.frameCount <= 0) {
        timing.frameTime = kMinimumFrameMs;
        return timing;
    }

    const Speed speed = speedOf(in);
    std::int32_t d = in.baseFrameMs;
    if (speed.speed >= 0) {
        timing.threeQuarterPoint += 1;
        d = speedScaledFrameMs(in.baseFrameMs, speed.extra, speed.speed);
    }
    if (in.mode == kTownWalk) d = std::int32_t(d - in.townWalkIncrease / 100.0 * (d / 2));
    // This comes last because it replaces whatever the speeds gave: 8 frames get 25 ms each.
    if (in.pendingAbility == kMortalStrike || in.pendingAbility == kChargeHitUnselectable) {
        d = kFixedBlowMs / in.frameCount;
    }
    timing.frameTime = d;
    return timing;
}

// Copying the three points arms them again, since advanceAnimation clears each one as it fires.
void AnimationClock::start(const Timing& timing) {
    frameCount = timing.frameCount;
    frameDelay = timing.frameTime;
    frame = 0;
    frameTimer = 0;
    quarterPoint = timing.quarterPoint;
    halfPoint = timing.halfPoint;
    threeQuarterPoint = timing.threeQuarterPoint;
}

// The clock is not stopped: further advancing runs the last frame out again and reports the end
// again, so the listener has to hold it each time.
void AnimationClock::holdLastFrame() {
    frame = std::max(0, frameCount - 1);
    frameTimer = 0;
}

void advanceAnimation(AnimationClock& clock, std::int32_t frameMs, double slowFactor,
                      AnimationListener& listener) {
    // Without the floor of 1, a short step under a strong slow would be cut to 0 and the animation
    // would stall.
    clock.frameTimer += std::max(1, std::int32_t(frameMs * slowFactor));
    while (clock.frameTimer >= clock.frameDelay) {
        // Time left over carries into the next frame, so one call can pass several: a timer of 30
        // with a delay of 12 passes two frames and keeps 6.
        clock.frameTimer -= clock.frameDelay;
        // The points are tested before the frame number rises, so each fires as its frame runs
        // out. With 3 frames the quarter point is 0 and fires at the end of frame 0.
        if (clock.frame == clock.quarterPoint) {
            listener.onQuarterFrame();
            clock.quarterPoint = 0;
        }
        if (clock.frame == clock.halfPoint) {
            listener.onHalfFrame();
            clock.halfPoint = 0;
        }
        if (clock.frame == clock.threeQuarterPoint) {
            listener.onThreeQuarterFrame();
            clock.threeQuarterPoint = 0;
        }
        clock.frame += 1;
        if (clock.frame >= clock.frameCount) {
            listener.onAnimationEnd();
            // A restart clears the timer; stopping here also keeps a zero frame time from
            // running the loop forever.
            return;
        }
    }
}

}  // namespace heroanim
