// The hero's animation clock: frame times per mode and speed, and the frames as time passes.
#include <gtest/gtest.h>

#include <string>

#include "hero/HeroAnimation.h"

namespace {

using heroanim::AnimationClock;
using heroanim::FormFrameCounts;
using heroanim::Timing;
using heroanim::TimingInputs;

// Sets only the three basic inputs. Speeds and pending ability keep their defaults, which leave a
// base time of 50 as it is.
TimingInputs mode(std::int32_t m, std::int32_t frameCount, std::int32_t baseFrameMs) {
    TimingInputs in;
    in.mode = m;
    in.frameCount = frameCount;
    in.baseFrameMs = baseFrameMs;
    return in;
}

// A speed of 0.5 takes half of half the base off: 60 - 0.5 x 30 = 45. Where the fraction is
// dropped matters: an attack truncates the change, so 55 - 8 = 47 and not 46, while a town walk
// truncates the result, so 43.5 becomes 43.
TEST(HeroAnimationTimingTest, EachModeTakesItsOwnSpeedAndTheResultIsTruncated) {
    struct Case {
        const char* name;
        TimingInputs in;
        std::int32_t frameTime;
    };
    // Works on its own copy of the inputs and returns it, so a row can change single fields within
    // one expression.
    auto with = [](TimingInputs in, auto set) {
        set(in);
        return in;
    };
    // The minimum is 12 ms, so 20 at speed 1.5 would be 20 - 15 = 5 and is raised to 12. It does
    // not hold for a negative speed, which also leaves the base unchanged: a base of 5 stays 5.
    const Case cases[] = {
        {"stand ignores every speed",
         with(mode(heroanim::kStand, 8, 50), [](auto& in) { in.attackSpeed = 1; }), 50},
        {"walk ignores every speed",
         with(mode(heroanim::kWalk, 8, 50), [](auto& in) { in.castSpeed = 1; }), 50},
        {"attack", with(mode(heroanim::kAttack, 16, 60), [](auto& in) { in.attackSpeed = 0.5; }),
         45},
        // 55 / -2 is -27 (toward zero), times 0.3 is -8.1, truncated to -8.
        {"odd base", with(mode(heroanim::kAttack, 16, 55), [](auto& in) { in.attackSpeed = 0.3; }),
         47},
        // WeaponSpeed 10 lengthens by 10 x 15 / 100 = 1.5: 40 x 2.5 = 100, then half of it off.
        {"weapon speed",
         with(mode(heroanim::kAttack, 16, 40),
              [](auto& in) {
                  in.weaponSpeed = 10;
                  in.attackSpeed = 1;
              }),
         50},
        {"weapon speed only in attacks",
         with(mode(heroanim::kBlock, 6, 40), [](auto& in) { in.weaponSpeed = 10; }), 40},
        {"hit recovery",
         with(mode(heroanim::kHitRecovery, 8, 40), [](auto& in) { in.hitSpeed = 0.5; }), 30},
        {"first cast", with(mode(4, 12, 40), [](auto& in) { in.castSpeed = 0.25; }), 35},
        {"last cast", with(mode(6, 12, 40), [](auto& in) { in.castSpeed = 0.25; }), 35},
        {"block", with(mode(heroanim::kBlock, 6, 40), [](auto& in) { in.blockSpeed = 1; }), 20},
        {"fast is at least the minimum",
         with(mode(heroanim::kAttack, 16, 20), [](auto& in) { in.attackSpeed = 1.5; }), 12},
        {"a short base is raised to the minimum", mode(heroanim::kStand, 8, 5), 12},
        {"slow keeps the base",
         with(mode(heroanim::kHitRecovery, 8, 40), [](auto& in) { in.hitSpeed = -0.5; }), 40},
        {"slow has no minimum",
         with(mode(heroanim::kHitRecovery, 8, 5), [](auto& in) { in.hitSpeed = -1; }), 5},
        // 51 - 0.3 x (51 / 2 = 25) = 43.5.
        {"town walk",
         with(mode(heroanim::kTownWalk, 8, 51), [](auto& in) { in.townWalkIncrease = 30; }), 43},
        {"increase only in town walk",
         with(mode(heroanim::kWalk, 8, 51), [](auto& in) { in.townWalkIncrease = 30; }), 51},
        {"mortal strike is 200 ms in all",
         with(mode(heroanim::kAttack, 15, 60),
              [](auto& in) {
                  // The fixed length overrides the speed: 200 / 15 is 13 after truncation, where
                  // attack speed 1 would have given 60 - 30 = 30.
                  in.attackSpeed = 1;
                  in.pendingAbility = heroanim::kMortalStrike;
              }),
         13},
        {"charge hit is 200 ms in all",
         with(mode(heroanim::kAttack, 3, 60),
              [](auto& in) { in.pendingAbility = heroanim::kChargeHitUnselectable; }),
         66},
        {"other abilities keep the speed",
         with(mode(heroanim::kAttack, 16, 60),
              [](auto& in) {
                  // Ability 2 has no fixed length, so the ordinary sum applies: 60 - 0.5 x 30 =
                  // 45.
                  in.attackSpeed = 0.5;
                  in.pendingAbility = 2;
              }),
         45},
    };
    for (const Case& c : cases) {
        const Timing timing = heroanim::frameTiming(c.in);
        EXPECT_EQ(timing.frameTime, c.frameTime) << c.name;
        EXPECT_EQ(timing.frameCount, c.in.frameCount) << c.name;
        // The length comes from the truncated frame time, so the 15 frames of the mortal strike
        // last 195 ms and not quite 200.
        EXPECT_EQ(timing.animationLength(), c.in.frameCount * c.frameTime) << c.name;
    }
}

TEST(HeroAnimationTimingTest, ActionPointsSitAtQuartersAndTheLastMovesOnUnlessSlowed) {
    struct Case {
        std::int32_t frameCount;
        double hitSpeed;
        std::int32_t quarter, half, threeQuarter;
    } const cases[] = {
        {16, 0, 4, 8, 13}, {8, 0.5, 2, 4, 7},    {7, 0, 1, 3, 5},  {3, 0, 0, 1, 2},
        {1, 0, 0, 0, 1},   {16, -0.5, 4, 8, 12}, {8, -1, 2, 4, 6},
    };
    // In each row the first two points are the frame count divided by 4 and by 2, rounded down.
    // The last is their sum, plus one unless the hit speed is negative: 7 frames give 1, 3 and 1 +
    // 3 + 1 = 5, while 16 slowed frames give 4, 8 and 12.
    for (const Case& c : cases) {
        TimingInputs in = mode(heroanim::kHitRecovery, c.frameCount, 40);
        in.hitSpeed = c.hitSpeed;
        const Timing timing = heroanim::frameTiming(in);
        EXPECT_EQ(timing.quarterPoint, c.quarter) << c.frameCount << " " << c.hitSpeed;
        EXPECT_EQ(timing.halfPoint, c.half) << c.frameCount << " " << c.hitSpeed;
        EXPECT_EQ(timing.threeQuarterPoint, c.threeQuarter) << c.frameCount << " " << c.hitSpeed;
    }
}

// An animation the graphics have no frames for must not divide by its frame count (the fixed
// 200 ms blows) nor leave a frame time of zero; it runs at the minimum frame time.
TEST(HeroAnimationTimingTest, NoFramesGiveTheMinimumFrameTime) {
    TimingInputs inputs[] = {mode(heroanim::kStand, 0, 50), mode(heroanim::kAttack, 0, 0),
                             mode(heroanim::kTownWalk, 0, 50), mode(heroanim::kHitRecovery, 0, 0)};
    // This ability would divide 200 by the frame count of zero.
    inputs[1].pendingAbility = heroanim::kMortalStrike;
    inputs[2].townWalkIncrease = 100;
    // A slowed mode normally has no minimum, so with a base of 0 it would keep a frame time of
    // zero if the missing frames were not handled first.
    inputs[3].hitSpeed = -1;
    for (const TimingInputs& in : inputs) {
        const Timing timing = heroanim::frameTiming(in);
        EXPECT_EQ(timing.frameTime, heroanim::kMinimumFrameMs) << in.mode;
        EXPECT_EQ(timing.animationLength(), 0) << in.mode;
    }
}

TEST(HeroAnimationTimingTest, AMonsterFormPlaysTheMatchingAnimationOrItsStandIn) {
    // The counts all differ, so the number that comes back tells which animation was chosen.
    FormFrameCounts counts;
    counts.attack = 11;
    counts.death = 12;
    counts.hit = 13;
    counts.stand = 14;
    counts.special = 15;
    counts.walk = 16;
    // Only the two flags differ between the sets. The plain one also has counts for hit and
    // special, so the flag decides and not a count above zero.
    FormFrameCounts withExtras = counts;
    withExtras.hasHit = true;
    withExtras.hasSpecial = true;
    struct Case {
        std::int32_t mode;
        std::int32_t plain, withExtras;
    } const cases[] = {
        {heroanim::kWalk, 16, 16},
        {heroanim::kTownWalk, 16, 16},
        {heroanim::kStand, 14, 14},
        {heroanim::kTownStand, 14, 14},
        {heroanim::kAttack, 11, 11},
        {heroanim::kHitRecovery, 14, 13},
        {4, 11, 15},
        {6, 11, 15},
        {heroanim::kBlock, 14, 14},
        {heroanim::kDeath, 12, 12},
    };
    // Without a hit animation the recovery falls back to standing, 14 instead of 13, and without a
    // special one the casts in modes 4 and 6 fall back to the attack, 11 instead of 15. A block
    // uses the standing frames either way.
    for (const Case& c : cases) {
        EXPECT_EQ(heroanim::formFrameCount(c.mode, counts), c.plain) << c.mode;
        EXPECT_EQ(heroanim::formFrameCount(c.mode, withExtras), c.withExtras) << c.mode;
    }
}

// Writes down each action point and end with the frame it came on, and restarts (or holds the
// last frame, as death does) at the end.
class RecordingListener : public heroanim::AnimationListener {
  public:
    // Starts the clock at once, so a test need not do so. The clock is held by reference and has
    // to outlive the listener, which is why the tests declare it first.
    RecordingListener(AnimationClock& clock, Timing timing) : clock_(clock), timing_(timing) {
        clock_.start(timing_);
    }
    void onQuarterFrame() override { note("Q"); }
    void onHalfFrame() override { note("H"); }
    void onThreeQuarterFrame() override { note("T"); }
    // The event is noted before the clock is changed, since restarting sets the frame back to 0:
    // an animation of 8 frames must read E8. Holding steps back to the last frame instead.
    void onAnimationEnd() override {
        note("E");
        if (holdAtEnd) {
            clock_.holdLastFrame();
        } else {
            clock_.start(timing_);
        }
    }

    std::string events;
    bool holdAtEnd = false;

  private:
    // Reads the frame at the moment of the call, so "Q2 " means the quarter point came while the
    // clock stood on frame 2.
    void note(const char* what) { events += what + std::to_string(clock_.frame) + " "; }

    AnimationClock& clock_;
    Timing timing_;
};

Timing timingOf(std::int32_t frameCount, std::int32_t frameTime) {
    // The action points come from the real calculation, and only the frame time is replaced
    // afterwards. This allows times below the 12 ms minimum, such as the 10 used further down.
    Timing timing = heroanim::frameTiming(mode(heroanim::kStand, frameCount, 50));
    timing.frameTime = frameTime;
    return timing;
}

TEST(HeroAnimationClockTest, ActionPointsFireOnceOnTheirFramesThenTheAnimationStartsOver) {
    // With one or two frames the last action point equals the frame count. The animation is over
    // before that frame is played, so no T appears.
    struct Case {
        std::int32_t frameCount;
        const char* events;
    } const cases[] = {
        {8, "Q2 H4 T7 E8 "}, {16, "Q4 H8 T13 E16 "}, {3, "Q0 H1 T2 E3 "},
        {2, "Q0 H1 E2 "},    {1, "Q0 H0 E1 "},
    };
    for (const Case& c : cases) {
        // One step is exactly a frame, one is shorter and one spans more than two frames. The
        // events must be the same for all three, so a long step may not skip a point.
        for (std::int32_t frameMs : {20, 7, 45}) {
            AnimationClock clock;
            RecordingListener listener(clock, timingOf(c.frameCount, 20));
            std::int32_t elapsed = 0;
            while (listener.events.find('E') == std::string::npos) {
                heroanim::advanceAnimation(clock, frameMs, 1.0, listener);
                elapsed += frameMs;
                // Turns an end that never comes into a failure instead of an endless loop.
                ASSERT_LT(elapsed, 10000) << c.frameCount;
            }
            EXPECT_EQ(listener.events, c.events) << c.frameCount << " by " << frameMs;
            EXPECT_EQ(clock.frame, 0);
            EXPECT_EQ(clock.frameTimer, 0) << "the time left over at the end is dropped";
            EXPECT_GE(elapsed, c.frameCount * 20);
            // The end must come in the very call that reaches the full length: 8 frames of 20 ms
            // are 160 ms, reached at 161 in steps of 7 and at 180 in steps of 45.
            EXPECT_LT(elapsed, c.frameCount * 20 + frameMs);
        }
    }
}

TEST(HeroAnimationClockTest, TimeGathersAcrossCallsScaledByTheChillAndAtLeastOneMillisecond) {
    struct Case {
        std::int32_t frameMs;
        double slowFactor;
        int calls;
        std::int32_t frame, frameTimer;
    } const cases[] = {
        {25, 1.0, 1, 2, 5}, {7, 1.0, 3, 2, 1},  {15, 0.5, 3, 2, 1},
        {0, 1.0, 25, 2, 5}, {1, 0.2, 10, 1, 0}, {30, 0.5, 1, 1, 5},
    };
    // Each call's time is scaled, truncated and raised to at least 1 ms before it is added. Three
    // calls of 15 at 0.5 add 7 each, and 21 ms make 2 frames with 1 left. Ten calls of 1 at 0.2
    // still add 10 ms, one whole frame.
    for (const Case& c : cases) {
        AnimationClock clock;
        // Eight frames of 10 ms last 80 ms, more than any row adds up to, so no restart disturbs
        // the timer.
        RecordingListener listener(clock, timingOf(8, 10));
        for (int i = 0; i < c.calls; ++i) {
            heroanim::advanceAnimation(clock, c.frameMs, c.slowFactor, listener);
        }
        EXPECT_EQ(clock.frame, c.frame) << c.frameMs << " x " << c.slowFactor;
        EXPECT_EQ(clock.frameTimer, c.frameTimer) << c.frameMs << " x " << c.slowFactor;
    }
}

TEST(HeroAnimationClockTest, DeathHoldsTheLastFrameAndEndsAgainAfterEachFrameTime) {
    AnimationClock clock;
    RecordingListener listener(clock, timingOf(5, 10));
    listener.holdAtEnd = true;
    // The five frames take 50 ms. The end puts the clock back on frame 4, and the 5 ms left over
    // are dropped.
    heroanim::advanceAnimation(clock, 55, 1.0, listener);
    EXPECT_EQ(listener.events, "Q1 H2 T4 E5 ");
    EXPECT_EQ(clock.frame, 4);
    EXPECT_EQ(clock.frameTimer, 0);
    // Nine milliseconds are one short of a frame. The next single millisecond completes it and
    // brings a second end, but none of the action points again.
    heroanim::advanceAnimation(clock, 9, 1.0, listener);
    EXPECT_EQ(clock.frame, 4);
    heroanim::advanceAnimation(clock, 1, 1.0, listener);
    EXPECT_EQ(listener.events, "Q1 H2 T4 E5 E5 ") << "the fired points stay cleared";
    EXPECT_EQ(clock.frame, 4);
}

// A clock started on an animation without frames, or with a zero frame time, ends at once
// instead of running its frame loop forever.
TEST(HeroAnimationClockTest, AnAnimationWithoutFramesOrFrameTimeStillEnds) {
    {
        AnimationClock clock;
        RecordingListener listener(clock, heroanim::frameTiming(mode(heroanim::kStand, 0, 50)));
        // The frame time is the 12 ms minimum here. After 11 ms not even the points on frame 0
        // have fired, so a point fires when its frame's time is up and not when the frame begins.
        heroanim::advanceAnimation(clock, 11, 1.0, listener);
        EXPECT_EQ(listener.events, "");
        // All three points fire on frame 0 and the end follows once. The rest of the 1000 ms is
        // dropped and does not run the restarted animation again.
        heroanim::advanceAnimation(clock, 1000, 1.0, listener);
        EXPECT_EQ(listener.events, "Q0 H0 T0 E1 ");
    }
    {
        TimingInputs in = mode(heroanim::kHitRecovery, 4, 0);
        in.hitSpeed = -1;
        const Timing timing = heroanim::frameTiming(in);
        // Makes sure the case is the one intended: a base of 0 with a negative speed is not raised
        // to the minimum.
        ASSERT_EQ(timing.frameTime, 0);
        AnimationClock clock;
        RecordingListener listener(clock, timing);
        // With a frame time of zero a single call runs through all four frames and has to stop at
        // the first end, although the listener restarts the clock there.
        heroanim::advanceAnimation(clock, 16, 1.0, listener);
        EXPECT_EQ(listener.events, "Q1 H2 T3 E4 ");
    }
}

}  // namespace
