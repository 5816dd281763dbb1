// The Fallen's pauses, rallies and flights.
#include "actors/FallenMonster.h"

#include <algorithm>

#include "common/Geometry.h"
#include "world/World.h"

namespace {

// Runs a monster on two shared fields: mood, which is calm, emboldened or fleeing, and lastMove,
// the last thing it did. Calm, it alternates steps with pauses and rolls for its blows;
// emboldened, it skips those rolls. rally() queues an area event of kind 7, and onAreaEvent turns
// such events into boldness or flight. updateKind runs the boldness out, while steps use up the
// flight.
constexpr std::int32_t kPaused = 8;
constexpr std::int32_t kWalked = 32;
constexpr std::int32_t kAttacked = 1;
constexpr std::int32_t kRallied = 16;

}  // namespace

std::int32_t FallenMonster::pauseMs() {
    // A higher grade pauses less: a roll of 4 gives (15 + 4) * 50 = 950 ms at grade 0 and 750 ms
    // at grade 2.
    return (15 + roll(10) - 2 * grade) * 1000 / 20;
}

void FallenMonster::endFlight() {
    state &= ~kKindState;
    fleeSteps = 0;
    mood = kCalm;
}

bool FallenMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (mood == kCalm) {
        const std::int32_t s = durationOf(kStandMode);
        // Each full 2 * s of standing buys one rally roll and is then deducted, so with s = 400 a
        // roll comes per 800 ms stood. The s > 0 test guards the division.
        if (s > 0 && standTime / (2 * s) > 0) {
            standTime -= 2 * s;
            if (roll(std::max(4 - grade, 1)) == 0) {
                rally();
                return true;
            }
        }
    } else if (mood == kFleeing && fleeSteps <= 0) {
        endFlight();
    }
    return false;
}

bool FallenMonster::tryApproach(std::int32_t& standMs) {
    if (!isAdjacentToTarget()) {
        lastMove = kPaused;
        return false;
    }
    if (mood == kEmboldened) {
        idleFor(0);
        lastMove = kAttacked;
        queueMelee();
        return true;
    }
    // After a pause the blow comes without a roll; otherwise the chance is 2 * grade + 20, so 24
    // at grade 2.
    if (mood == kCalm && (lastMove == kPaused || roll(100) < 2 * grade + 20)) {
        lastMove = kAttacked;
        queueMelee();
        return true;
    }
    return false;
}

bool FallenMonster::tryThirdAction(std::int32_t& standMs) {
    if (isAdjacentToTarget() && mood != kFleeing) return false;
    standMs = 50;
    if (mood == kEmboldened) {
        stepCell = goalCell;
        lastMove = kWalked;
        return walkToStepCell();
    }
    if (mood == kFleeing) {
        stepCell = goalCell;
        if (sideStepAroundGoal()) {
            lastMove = kWalked;
            return true;
        }
        mood = kCalm;
        fleeSteps = 0;
        lastMove = kPaused;
        standMs = durationOf(kWalkMode);
        return false;
    }
    if (lastMove == kPaused) {
        stepCell = goalCell;
        if (walkToStepCell()) {
            lastMove = kWalked;
            return true;
        }
    }
    lastMove = kPaused;
    standMs = pauseMs();
    return false;
}

bool FallenMonster::mayTakeStep() {
    if (mood == kFleeing) {
        --fleeSteps;
        lastMove = kWalked;
        return true;
    }
    if (mood == kEmboldened) {
        lastMove = kWalked;
        return true;
    }
    // The first step after a pause is free; later ones must pass the roll, 69 at grade 1, or the
    // walk breaks off into a new pause.
    if (lastMove == kPaused) return true;
    lastMove = kWalked;
    if (roll(100) < 4 * grade + 65) return true;
    idleFor(pauseMs());
    lastMove = kPaused;
    return false;
}

void FallenMonster::rally() {
    lastMove = kRallied;
    startSpecial();
    if (world_) {
        world_->queueAreaEvent(location, grade + 4, 7, 1, 1500 * grade + 5250, 0);
    }
    const std::int32_t d = difficulty();
    addLife(2 * (25 * d + grade) + 2);
}

void FallenMonster::onAreaEvent(std::int32_t& kind, std::int32_t& eventFlags, std::int32_t& a,
                                std::int32_t& b) {
    Monster::onAreaEvent(kind, eventFlags, a, b);
    if (kind != 7 || mood == kFleeing) return;
    if (eventFlags == 1) {
        // The longer time wins, so a weaker cry cannot shorten boldness already running.
        boldTimer = std::max(boldTimer, a);
        mood = kEmboldened;
    } else if (eventFlags == 0 && (flags & kAlerted)) {
        const TilePoint at{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
        // Here a and b are a cell, not a time. At grade 2 only events less than 4 cells away scare
        // it, and it flees max(7 - 4, 2) = 3 steps.
        if (tileDistance(at, location) < 6 - grade) {
            commands.clear();
            state |= kKindState;
            mood = kFleeing;
            fleeSteps = std::max(7 - 2 * grade, 2);
        }
    }
}

void FallenMonster::updateKind(std::int32_t ms) {
    if (boldTimer <= 0) return;
    if (mood == kFleeing) {
        // Dropping the timer keeps its expiry from turning a flight into calm halfway.
        boldTimer = 0;
        return;
    }
    boldTimer -= ms;
    if (boldTimer <= 0) mood = kCalm;
}
