// The hero's walking step: its speed, its pixel moves per direction and where it ends.
#include <gtest/gtest.h>

#include "common/Geometry.h"
#include "hero/WalkStep.h"

namespace {

using walkstep::PixelPoint;
using walkstep::StepConditions;
using walkstep::WalkStep;

// Drives a walking step by hand to pin down its geometry and timing. Some tests feed a distance
// per frame straight into advance and add up the pixel moves until finished reports true, after
// which finish readies the object for another step. Others need no step object and check the free
// functions: increment turns a rate, a frame time and conditions into a distance, and durationMs
// gives the time of the whole step. heading supplies conditions that are default apart from the
// direction, so a test sets just the flags it is about.
StepConditions heading(std::int32_t direction) {
    StepConditions c;
    c.direction = direction;
    return c;
}

// Whatever the frame lengths, a whole step moves the hero's picture exactly from where it stood
// on its cell to where it stands on the neighbour cell, so the snap at the end never jumps.
TEST(WalkStepTest, AWholeStepMovesFromCellToNeighbourCellInEveryDirection) {
    const TilePoint start{40, 40};
    for (std::int32_t direction = 0; direction < 8; ++direction) {
        for (float perFrame : {1.0f, 1.5f, 2.38f, 7.0f, 30.0f, 100.0f}) {
            WalkStep step;
            PixelPoint at = walkstep::standingPoint(start);
            int frames = 0;
            while (!step.finished(direction)) {
                PixelPoint move = step.advance(direction, perFrame);
                at.x += move.x;
                at.y += move.y;
                // A step is at most 64 long and the smallest frame here covers 1, so about 64
                // frames are enough; the bound turns a step that never finishes into a failure
                // rather than a hang.
                ASSERT_LT(++frames, 200);
            }
            const PixelPoint end = walkstep::standingPoint(stepPoint(start, direction));
            EXPECT_EQ(at.x, end.x) << direction << " at " << perFrame;
            EXPECT_EQ(at.y, end.y) << direction << " at " << perFrame;
            EXPECT_EQ(step.progress(), walkstep::fullStep(direction));
        }
    }
}

TEST(WalkStepTest, TheHalfStepIsPassedAtHalfTheStepsLength) {
    struct Case {
        std::int32_t direction;
        float walked;
        bool halfDone;
    } const cases[] = {{0, 31.9f, false}, {0, 32, true}, {3, 15.9f, false}, {3, 16, true}};
    // An even direction is 64 long and an odd one 32, so the halves lie at 32 and 16, and reaching
    // the midpoint exactly counts as passing it.
    for (const Case& c : cases) {
        WalkStep step;
        step.advance(c.direction, c.walked);
        EXPECT_EQ(step.halfStepDone(), c.halfDone) << c.direction << " " << c.walked;
        EXPECT_FALSE(step.finished(c.direction));
    }
}

TEST(WalkStepTest, FinishingReadiesTheNextStep) {
    WalkStep step;
    step.advance(1, 40);
    ASSERT_TRUE(step.finished(1));
    step.finish();
    EXPECT_EQ(step.distance(), 0);
    EXPECT_EQ(step.progress(), 0);
    // finish clears the distance but leaves the half-step mark set, so the mark does not tell that
    // a new step has begun.
    EXPECT_TRUE(step.halfStepDone());
    EXPECT_FALSE(step.finished(1));
    const PixelPoint move = step.advance(6, 10);
    EXPECT_EQ(move.x, 10);
    EXPECT_EQ(move.y, 0);
}

TEST(WalkStepTest, EachConditionScalesTheDistanceOfAFrame) {
    struct Case {
        const char* what;
        StepConditions conditions;
        double factor;
    };
    StepConditions fast = heading(2), charging = heading(2), odd = heading(5);
    fast.doubleSpeed = true;
    charging.charging = true;
    StepConditions chilled = heading(0), chillOver = heading(0);
    chilled.slowTimeMs = 1;
    chilled.slowFactor = 0.5;
    // The time left stays at its default here, so the factor alone must not slow the hero.
    chillOver.slowFactor = 0.5;
    StepConditions townWalk = heading(0), dungeonWalk = heading(0);
    townWalk.townWalk = true;
    townWalk.townWalkIncrease = 100;
    dungeonWalk.townWalkIncrease = 100;
    StepConditions everything = heading(1);
    everything.doubleSpeed = everything.charging = everything.townWalk = true;
    everything.slowTimeMs = 100;
    everything.slowFactor = 0.5;
    everything.townWalkIncrease = 50;
    const Case cases[] = {
        {"plain", heading(0), 1},
        {"the fast step", fast, 2},
        {"a charge", charging, 2.75},
        {"an odd direction", odd, 0.714},
        {"a chill", chilled, 0.5},
        {"a chill run out", chillOver, 1},
        {"the town walk", townWalk, 2},
        {"the town increase in a dungeon", dungeonWalk, 1},
        {"all at once", everything, 2 * 2.75 * 0.714 * 0.5 * 1.5},
    };
    for (const Case& c : cases) {
        // A rate of 0.14 over 10 ms is 1.4; all conditions together multiply it by 2.94525, giving
        // about 4.123.
        EXPECT_NEAR(walkstep::increment(0.14f, 10, c.conditions), 1.4 * c.factor, 1e-5) << c.what;
    }
}

TEST(WalkStepTest, AnOddStepLastsSevenTenthsOfAnEvenOne) {
    const float speed = 0.14f;  // the walking rate of a hero without a walk-speed bonus
    const double even = walkstep::durationMs(speed, heading(0));
    EXPECT_NEAR(even, 64 / 0.14, 1e-3);
    // An odd step has half the length at 0.714 of the rate: 0.5 / 0.714 is about 0.7003.
    EXPECT_NEAR(walkstep::durationMs(speed, heading(3)) / even, 0.7, 1e-3);
    StepConditions townWalk = heading(0);
    townWalk.townWalk = true;
    townWalk.townWalkIncrease = 100;
    EXPECT_NEAR(walkstep::durationMs(speed, townWalk), even / 2, 1e-3);
}

TEST(WalkStepTest, TheHeroStandsAtTheCentreOfItsCellsFloor) {
    const PixelPoint origin = walkstep::standingPoint({0, 0});
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 16);
    const PixelPoint p = walkstep::standingPoint({10, 4});
    // The second coordinate less the first sets x, here -192, and their sum sets y, here 240.
    EXPECT_EQ(p.x, 32 * (4 - 10));
    EXPECT_EQ(p.y, 16 * 14 + 16);
}

}  // namespace
