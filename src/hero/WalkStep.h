// One step of the hero's walk from cell to cell: its speed, its pixel moves and where it ends.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"
#include "world/CellPosition.h"

namespace walkstep {

// The cell step in pixels of stepDistance: 64 in even directions, 32 in odd (diagonal on the
// screen) ones.
std::int32_t fullStep(std::int32_t direction);

// What speeds up or slows down the step under way.
struct StepConditions {
    std::int32_t direction = 0;
    bool doubleSpeed = false;  // this one step is walked at double speed
    bool charging = false;
    std::int32_t slowTimeMs = 0;  // a chill: slowFactor applies while this runs
    double slowFactor = 1.0;
    bool townWalk = false;  // the town walk animation, the only one townWalkIncrease speeds up
    std::int32_t townWalkIncrease = 0;  // percent
};

// The distance the step advances in a frame of frameMs milliseconds. The speed, in distance per
// millisecond, is the hero's walking rate (CharacterStats::walkRate).
float increment(float speed, std::int32_t frameMs, const StepConditions& conditions);

// The milliseconds a whole step takes at this speed.
double durationMs(float speed, const StepConditions& conditions);

// The hero's feet point on the map when it stands on a cell: the centre of its floor diamond.
struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
inline PixelPoint standingPoint(TilePoint cell) {
    return {cellCentreX(cell), cellCentreY(cell)};
}

// The step under way. The hero's picture and the camera move by the returned amounts; when the
// step is finished the hero snaps to standingPoint of its cell and finish() readies the next.
class WalkStep {
  public:
    PixelPoint advance(std::int32_t direction, float distanceMoved);
    bool finished(std::int32_t direction) const { return distance_ >= float(fullStep(direction)); }
    void finish();

    float distance() const { return distance_; }
    std::int32_t progress() const { return progress_; }
    bool halfStepDone() const { return halfStepDone_; }

  private:
    float distance_ = 0;
    std::int32_t progress_ = 0;
    bool halfStepDone_ = true;
};

}  // namespace walkstep
