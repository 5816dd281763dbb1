// One step of the hero's walk from cell to cell: its speed, its pixel moves and where it ends.
#include "hero/WalkStep.h"

#include <algorithm>

namespace walkstep {
namespace {

// An odd step is half as long but walked at 0.714 of the speed, so it lasts 0.7 of an even one.
constexpr double kOddStepSpeed = 0.714;
constexpr double kChargeSpeed = 2.75;

// The screen signs of x and y of the step per direction, matching stepPoint's cell offsets.
struct StepSigns {
    std::int32_t x;
    std::int32_t y;
};
constexpr StepSigns kSigns[8] = {{0, 1},  {-1, 1}, {-1, 0}, {-1, -1},
                                 {0, -1}, {1, -1}, {1, 0},  {1, 1}};

bool isOdd(std::int32_t direction) {
    return (direction & 1) != 0;
}

}  // namespace

std::int32_t fullStep(std::int32_t direction) {
    return isOdd(direction) ? 32 : 64;
}

float increment(float speed, std::int32_t frameMs, const StepConditions& conditions) {
    double amount = double(speed) * frameMs;
    if (conditions.doubleSpeed) amount *= 2;
    if (conditions.charging) amount *= kChargeSpeed;
    if (isOdd(conditions.direction)) amount *= kOddStepSpeed;
    if (conditions.slowTimeMs > 0) amount *= conditions.slowFactor;
    if (conditions.townWalk) amount *= 1 + conditions.townWalkIncrease / 100.0;
    return float(amount);
}

double durationMs(float speed, const StepConditions& conditions) {
    return fullStep(conditions.direction) / double(increment(speed, 1, conditions));
}

PixelPoint WalkStep::advance(std::int32_t direction, float distanceMoved) {
    const std::int32_t full = fullStep(direction);
    distance_ += distanceMoved;
    const std::int32_t progress = std::clamp(std::int32_t(distance_), 0, full);
    halfStepDone_ = distance_ >= float(full / 2);
    // y moves half as far as x; both halves are taken before subtracting so that a step's y
    // moves always add up to exactly half of its x moves.
    const std::int32_t dx = progress - progress_;
    const std::int32_t dy = progress / 2 - progress_ / 2;
    progress_ = progress;
    const StepSigns& signs = kSigns[direction & 7];
    return {signs.x * dx, signs.y * dy};
}

void WalkStep::finish() {
    distance_ = 0;
    progress_ = 0;
    halfStepDone_ = true;
}

}  // namespace walkstep
