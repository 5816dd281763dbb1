// The FPS overlay's rate: frames counted over half-second windows, the clock's wrap included.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/FrameRate.h"

namespace {

// Frames every interval ms from start: the rate once the windows have passed.
float rateOf(std::uint32_t start, std::uint32_t interval, int frames) {
    FrameRate rate;
    for (int i = 0; i < frames; ++i) rate.frameAt(start + static_cast<std::uint32_t>(i) * interval);
    return rate.perSecond();
}

TEST(FrameRateTest, TheRateIsTheFramesOfTheLastWindowOverItsLength) {
    struct Case {
        std::uint32_t start, interval;
        int frames;
        float rate;
    } const cases[] = {
        {0, 20, 100, 50.0f},            // 25 frames a 500 ms window
        {1000, 16, 200, 62.5f},         // windows of 32 frames in 512 ms
        {0, 100, 30, 10.0f},            // slow frames: 5 in each window
        {0, 250, 5, 4.0f},              // a frame a quarter second
        {0xFFFFFF00u, 20, 100, 50.0f},  // across the clock's wrap
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rateOf(c.start, c.interval, c.frames), c.rate)
            << "every " << c.interval << " ms from " << c.start;
}

TEST(FrameRateTest, NothingIsShownUntilAWindowHasPassed) {
    FrameRate rate;
    for (std::uint32_t t = 0; t < FrameRate::kWindowMs; t += 16) rate.frameAt(t);
    EXPECT_EQ(rate.perSecond(), 0.0f);
    // A stall: the long frame counts in its window, the rate drops, then recovers.
    rate.frameAt(1500);
    EXPECT_NEAR(rate.perSecond(), 32.0f * 1000.0f / 1500.0f, 0.01f);
    for (std::uint32_t t = 1520; t <= 2100; t += 20) rate.frameAt(t);
    EXPECT_NEAR(rate.perSecond(), 50.0f, 0.01f);
}

}  // namespace
