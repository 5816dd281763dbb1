// The pace of the skeletons and scavengers.
#include "actors/PacedMonster.h"

// Keeps the rhythm through lastAction: after a pause the next step or blow needs no roll, while
// after a step or a blow one is rolled for. A roll that fails becomes a pause, which higher grades
// shorten.
bool PacedMonster::mayTakeStep() {
    if (lastAction == kIdled) return true;
    lastAction = kWalked;
    if (roll(100) < 4 * grade + 65) return true;
    idleFor((roll(10) - 2 * grade + 15) * 50);
    lastAction = kIdled;
    return false;
}

bool PacedMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (!isAdjacentToTarget()) {
        lastAction = kIdled;
        return false;
    }
    // At grade 1 a roll of 4 waits (4 + 10 - 2) * 50 = 600 ms.
    const std::int32_t wait = (roll(10) + 10 - 2 * grade) * 50;
    if (lastAction == kIdled || roll(100) < 2 * grade + 20) {
        lastAction = kAttacked;
        queueMelee();
        return true;
    }
    lastAction = kIdled;
    standMs = wait;
    return false;
}

bool PacedMonster::tryApproach(std::int32_t& standMs) {
    if (isAdjacentToTarget()) return false;
    standMs = 50;
    if (lastAction == kIdled) {
        stepCell = goalCell;
        if (walkToStepCell()) {
            lastAction = kWalked;
            return true;
        }
    }
    // A walk that fails also ends here, as a pause.
    lastAction = kIdled;
    standMs = (roll(10) - 2 * grade + 15) * 50;
    return false;
}
