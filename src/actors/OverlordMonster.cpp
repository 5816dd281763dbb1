// The overlords' pauses and second blow.
#include "actors/OverlordMonster.h"

// Pauses, blows and approaches set pauseFlag, so the next step is granted without a pause and
// clears the flag; only then can a pause be rolled, at grade 2 on rolls below 72.
bool OverlordMonster::mayTakeStep() {
    if (!pauseFlag && roll(100) < grade + 70) {
        pauseFlag = 1;
        standIdle();
        return false;
    }
    pauseFlag = 0;
    return true;
}

bool OverlordMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (!isAdjacentToTarget() || roll(100) >= 4 * grade + 15) return false;
    pauseFlag = 1;
    queueMelee();
    return true;
}

bool OverlordMonster::tryApproach(std::int32_t& standMs) {
    stepCell = goalCell;
    pauseFlag = 1;
    if (standTime >= 1000 && roll(100) < grade + 20) return walkToStepCell();
    return false;
}

void OverlordMonster::onAnimationEnd() {
    // Read first, since the base handler may change the mode. Only a plain attack leads to the
    // second blow, so specials never chain.
    const std::int32_t ended = mode;
    Monster::onAnimationEnd();
    if (ended == kAttackMode && roll(100) < 4 * grade + 20) {
        pauseFlag = 1;
        startSpecial();
    }
}
