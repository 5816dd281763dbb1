// The hidden's appearing and vanishing, its retreat and its unseen healing.
#include "actors/HiddenMonster.h"

#include <algorithm>

// For grade 2 the threshold is 4: hidden, it appears below 4 cells; visible, it vanishes beyond 4.
// At exactly 4 it stays as it is, which keeps it from flickering.
bool HiddenMonster::wantsToggle() const {
    const std::int32_t t = 5 - grade / 2;
    const std::int32_t d = goalDistance();
    return (flags & kHidden) ? d < t : d > t;
}

// vanishing must be set before setMode, which reads it to decide whether the hidden flag falls.
void HiddenMonster::toggleVisibility() {
    state |= kBusy;
    if (flags & kHidden) {
        vanishing = false;
        setMode(kSpecialMode, kForward);
    } else {
        vanishing = true;
        setMode(kSpecialMode, kBackward);
    }
}

// Appearing drops the flag as the animation starts, vanishing sets it only in onAnimationEnd, so
// it is visible throughout both.
void HiddenMonster::setMode(std::int32_t newMode, std::int32_t playFlagsIn) {
    if (newMode == kSpecialMode && !vanishing) flags &= ~kHidden;
    Monster::setMode(newMode, playFlagsIn);
}

void HiddenMonster::onAnimationEnd() {
    if (mode == kSpecialMode && vanishing) flags |= kHidden;
    Monster::onAnimationEnd();
}

bool HiddenMonster::mayTakeStep() {
    if (wantsToggle()) {
        toggleVisibility();
        return false;
    }
    if (retreating) {
        --retreatSteps;
        stepFlag = false;
        return true;
    }
    // The first step is free; the next passes with grade + 64 percent, or else it rests 50 ms.
    if (!stepFlag) {
        stepFlag = true;
        return true;
    }
    if (roll(100) < grade + 64) {
        stepFlag = false;
        return true;
    }
    idleFor(50);
    stepFlag = false;
    return false;
}

bool HiddenMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (wantsToggle()) {
        toggleVisibility();
        return true;
    }
    // The retreat ends here, once its steps are used up.
    if (retreating == 1 && retreatSteps <= 0) {
        state &= ~kKindState;
        retreating = 0;
        retreatSteps = 0;
    }
    return false;
}

bool HiddenMonster::tryApproach(std::int32_t& standMs) {
    // For grade 2 this is an 18 percent chance for each try.
    if (!isAdjacentToTarget() || retreating || roll(100) >= 4 * grade + 10) return false;
    queueMelee();
    return true;
}

bool HiddenMonster::tryThirdAction(std::int32_t& standMs) {
    if (isAdjacentToTarget() && !retreating) return false;
    standMs = 50;
    const std::int32_t r = roll(100);
    stepCell = goalCell;
    if (!retreating) {
        if (standTime > 1000 && r < grade + 14 && walkToStepCell()) {
            stepFlag = false;
            return true;
        }
        return false;
    }
    if (sideStepAroundGoal()) {
        stepFlag = false;
        return true;
    }
    // A failed side step still uses up a retreat step, so the retreat ends even when it is boxed
    // in.
    --retreatSteps;
    standMs = durationOf(kWalkMode);
    return false;
}

void HiddenMonster::idleFor(std::int32_t ms) {
    if (!target && !(flags & kHidden)) {
        toggleVisibility();
        return;
    }
    Monster::idleFor(ms);
}

// A higher grade retreats less: grade 2 gives 6 steps.
void HiddenMonster::reactToHit(TilePoint attackerCell) {
    state |= kKindState;
    retreating = 1;
    retreatSteps = 8 - grade;
    Monster::reactToHit(attackerCell);
}

void HiddenMonster::dropLoot() {
    state &= ~kKindState;
    flags &= ~kHidden;
    Monster::dropLoot();
}

void HiddenMonster::regenerate(std::int32_t ms) {
    const std::int32_t f = (flags & kHidden) ? 3 * difficulty() + grade : 1;
    life += std::min(ms * f, 1000) / 1000.0;
}
