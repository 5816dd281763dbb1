// The menu sheets' frame stepping: one step per reached frame time, the excess dropped, wrapping.
#include <gtest/gtest.h>

#include "ui/SheetAnimation.h"
#include "world/assets/UiArtCache.h"

namespace {

UiArtSheet logoSheet() {
    UiArtSheet sheet;
    sheet.frameCount = 15;
    sheet.frameDuration = 50;
    return sheet;
}

TEST(SheetAnimationTest, FrameStepsWhenTheTimerReachesTheFrameTime) {
    UiArtSheet logo = logoSheet();
    SheetAnimation animation;
    animation.advance(&logo, 49);
    EXPECT_EQ(animation.frame(), 0);
    EXPECT_EQ(animation.timer(), 49);
    animation.advance(&logo, 1);
    EXPECT_EQ(animation.frame(), 1);
    EXPECT_EQ(animation.timer(), 0);
    // A long tick still moves one frame and drops what lies past the frame time.
    animation.advance(&logo, 175);
    EXPECT_EQ(animation.frame(), 2);
    EXPECT_EQ(animation.timer(), 0);
}

TEST(SheetAnimationTest, FrameWrapsAtTheFrameCount) {
    UiArtSheet logo = logoSheet();
    SheetAnimation animation;
    for (int i = 0; i < 14; ++i) animation.advance(&logo, 50);
    EXPECT_EQ(animation.frame(), 14);
    animation.advance(&logo, 50);
    EXPECT_EQ(animation.frame(), 0);
}

TEST(SheetAnimationTest, NoSheetOrNoFramesStaysOnFrameZero) {
    SheetAnimation animation;
    animation.advance(nullptr, 1000);
    EXPECT_EQ(animation.frame(), 0);
    UiArtSheet empty;
    animation.advance(&empty, 1000);
    EXPECT_EQ(animation.frame(), 0);
}

}  // namespace
