// The hero's animation: the timing of each mode from its graphics and speeds, the frame clock,
// the footsteps at the walk's action points and what the end of an animation starts.
#include "hero/HeroMap.h"
#include "hero/Player.h"

std::int32_t Player::modeFrameCount(std::int32_t mode) const {
    if (mode < 0 || mode >= kAnimationModes) return 0;
    return modeFrames_[mode];
}

void Player::updateAnimationLength() {
    readModeTimings();
    restartAnimation(true);
    animationLength = clock.frameCount * frameTime;
}

void Player::restartAnimation(bool continuing) {
    if (!continuing) {
        const std::int32_t ended = animationMode;
        pendingAbility = 0;
        if (ended == heroanim::kDeath) {
            stateFlags |= kLyingDead;
            clock.holdLastFrame();
            onDeathAnimationEnd();
            return;
        }
        if (ended == heroanim::kHitRecovery || ended == heroanim::kBlock) {
            stateFlags &= ~kRecovering;
            inSpecialAction = false;
            specialAction = kNoSpecial;
            if (actionKind == kCastAction) {
                busy = false;
                actionKind = kIdle;
            }
            // The action in progress picks the mode to go on with.
            animationMode = -1;
            setAction(actionKind);
            return;
        }
        if (ended == heroanim::kAttack || (ended >= heroanim::kCastFirst &&
                                           ended <= heroanim::kCastLast)) {
            busy = false;
            setAction(kIdle);
        }
    }
    heroanim::TimingInputs inputs;
    inputs.mode = animationMode;
    inputs.frameCount = modeFrameCount(animationMode);
    inputs.baseFrameMs = inputs.frameCount > 0 ? modeFrameMs_[animationMode] : 0;
    inputs.attackSpeed = attackSpeed;
    inputs.hitSpeed = hitSpeed;
    inputs.castSpeed = castSpeed;
    inputs.blockSpeed = blockSpeed;
    inputs.weaponSpeed = stats.total(CharacterStats::WeaponSpeed);
    inputs.townWalkIncrease = townWalkIncrease;
    inputs.pendingAbility = pendingAbility;
    const heroanim::Timing timing = heroanim::frameTiming(inputs);
    frameTime = timing.frameTime;
    clock.start(timing);
}

void Player::advanceAnimation(std::int32_t frameMs) {
    // A hero lying dead keeps its last frame.
    if (stateFlags & kLyingDead) return;
    heroanim::advanceAnimation(clock, frameMs, slowFactor, *this);
}

void Player::onQuarterFrame() {
    if (animationMode == heroanim::kWalk || animationMode == heroanim::kTownWalk) playFootstep();
    // A two-blow form's first blow.
    if (animationMode == heroanim::kAttack && actionKind == kMeleeAction && twoBlowForm()) {
        meleeAttack(true);
    }
}

void Player::onThreeQuarterFrame() {
    if (animationMode == heroanim::kWalk || animationMode == heroanim::kTownWalk) playFootstep();
    if (animationMode == heroanim::kAttack && actionKind == kMeleeAction && twoBlowForm()) {
        meleeAttack(false);
    }
}

void Player::onAnimationEnd() {
    restartAnimation(false);
}

void Player::playFootstep() {
    // A walk without pictures has no steps to sound.
    if (map_ && clock.frameCount > 0) map_->playFootstep(pixelX, pixelY);
}
