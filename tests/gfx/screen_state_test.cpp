// The screen's pure state: canvas geometry per window, the zoom window, fades and the shake.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Random.h"
#include "gfx/NamedColors.h"
#include "gfx/ScreenFade.h"
#include "gfx/ScreenGeometry.h"
#include "gfx/ScreenShake.h"

namespace {

// Exercises the arithmetic of the screen without a window: sizes and texture extents for a given
// window, the zoomed part of the canvas, the tint that fades over time and the shake's
// displacement. Fades and shakes are driven by passing elapsed milliseconds to update() or step(),
// so the tests choose the frame times and can count steps exactly. The shake draws random numbers,
// which one test replaces with a script to follow its path step by step.
TEST(ScreenGeometryTest, CanvasAndTargetsFollowTheWindow) {
    struct Case {
        int w, h;
        // The canvas is 600 high and as wide as the window's shape asks: 1280 x 1024 gives 600 *
        // 1280 / 1024 = 750. The target is the next power of two, so a canvas of about 1067 needs
        // 2048 where 750 and 800 fit in 1024.
        float canvas, target;
    } const cases[] = {
        {1024, 768, 800.0f, 1024.0f},
        {800, 600, 800.0f, 1024.0f},
        {1280, 720, 1280.0f * 600.0f / 720.0f, 2048.0f},
        {1280, 1024, 750.0f, 1024.0f},  // not 4:3: narrower than 800
        {640, 480, 800.0f, 1024.0f},
    };
    for (const Case& c : cases) {
        const ScreenGeometry g = ScreenGeometry::compute(c.w, c.h);
        EXPECT_FLOAT_EQ(g.canvasWidth, c.canvas) << c.w << "x" << c.h;
        EXPECT_EQ(g.canvasHeight, 600.0f);
        EXPECT_EQ(g.targetWidthA, c.target) << c.w << "x" << c.h;
        EXPECT_EQ(g.targetWidthB, c.target);
        EXPECT_EQ(g.targetHeightA, 1024.0f);
        // The extent is the share of the texture that the canvas fills, 800 / 1024 = 0.78125 for a
        // 4:3 window.
        EXPECT_FLOAT_EQ(g.extentUA, c.canvas / c.target);
        EXPECT_FLOAT_EQ(g.extentVA, 600.0f / 1024.0f);
        EXPECT_FLOAT_EQ(g.extentUB, g.extentUA);
        EXPECT_FLOAT_EQ(g.zoomShift, 0.125f);
        EXPECT_FLOAT_EQ(g.canvasQuarter, c.canvas / 4);
        // Measured in window pixels, unlike the canvas values: a window 600 high has the line at
        // about 472.
        EXPECT_FLOAT_EQ(g.panelLine, c.h * 0.7866666913032532f);
    }
}

TEST(ScreenGeometryTest, ZoomWindowShrinksAndMovesUp) {
    const ScreenGeometry g = ScreenGeometry::compute(1024, 768);
    ZoomWindow zoom;
    // Zoom 0.35 cuts 35 percent from each side: 280 of 800 columns and 210 of 600 rows, leaving
    // rows 210 to 390. The window then moves up by 0.35 * 0.125 * 1024 = 44.8 rows, to 165.2 and
    // 345.2.
    ASSERT_TRUE(zoom.set(0.35f, g));
    // Canvas columns 280 to 520 and rows 165.2 to 345.2.
    EXPECT_NEAR(zoom.uMin * g.targetWidthA, 280.0f, 1e-3);
    EXPECT_NEAR(zoom.uMax * g.targetWidthA, 520.0f, 1e-3);
    EXPECT_NEAR(zoom.vMin * g.targetHeightA, 165.2f, 1e-3);
    EXPECT_NEAR(zoom.vMax * g.targetHeightA, 345.2f, 1e-3);

    ASSERT_TRUE(zoom.set(0.0f, g));
    EXPECT_EQ(zoom.uMin, 0.0f);
    EXPECT_FLOAT_EQ(zoom.uMax, g.extentUA);
    EXPECT_FLOAT_EQ(zoom.vMax, g.extentVA);

    // Zoom must lie between 0 and 0.35. A refused value returns false, and zoom still reads 0 as
    // after the accepted call before.
    for (float bad : {-0.01f, 0.36f, 1.0f}) {
        EXPECT_FALSE(zoom.set(bad, g)) << bad;
        EXPECT_EQ(zoom.zoom, 0.0f);
    }
}

TEST(ScreenFadeTest, FadeToBlackTakesSixteenFramesOfSixteenMs) {
    ScreenFade fade;
    fade.tintMode = kTintFadeToBlack;
    int frames = 0;
    // The limit of 100 keeps a fade that never finishes from hanging the test.
    while (fade.tintMode == kTintFadeToBlack && frames < 100) {
        fade.update(16);
        ++frames;
    }
    // Each frame takes 16 / 255 off. Fifteen frames reach 240, the sixteenth would pass 255, and
    // the tint stops at exactly 0.
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(fade.tintMode, kTintBlack);
    EXPECT_EQ(fade.fadeTint, (Color{0, 0, 0, 1}));
    fade.update(16);  // black stays black
    EXPECT_EQ(fade.tintMode, kTintBlack);
    EXPECT_EQ(*fade.tint(), colorBlack);
}

TEST(ScreenFadeTest, StepsWaitForTenMsAndUseTheFrameTime) {
    ScreenFade fade;
    fade.tintMode = kTintFadeToBlack;
    fade.update(6);
    EXPECT_EQ(fade.fadeTint.red, 1.0f);  // 6 ms gathered, no step yet
    fade.update(6);                      // 12 ms gathered: a step of 6 / 255
    // The gathered time decides when to step, but the size of the step is the last frame's 6 ms
    // and not the 12 ms gathered. The timer then starts again from 0.
    EXPECT_FLOAT_EQ(fade.fadeTint.red, 1.0f - 6 / 255.0f);
    EXPECT_EQ(fade.tintTimer, 0);
    fade.update(200);  // long frames step by 50 / 255
    EXPECT_FLOAT_EQ(fade.fadeTint.red, 1.0f - 6 / 255.0f - 0.19607843f);
    EXPECT_FLOAT_EQ(fade.fadeTint.blue, fade.fadeTint.red);
}

TEST(ScreenFadeTest, FadeInRisesToWhiteAndStaysInItsMode) {
    ScreenFade fade;
    fade.tintMode = kTintFadeIn;
    // A new fade starts at white, so the tint is set to black to give the fade-in something to do.
    fade.fadeTint = Color{0, 0, 0, 1};
    // Sixteen frames would be enough; the other 24 show that the tint stops at white.
    for (int i = 0; i < 40; ++i) fade.update(16);
    EXPECT_EQ(fade.tintMode, kTintFadeIn);
    EXPECT_EQ(fade.fadeTint, colorDefault);
}

TEST(ScreenFadeTest, TintByMode) {
    ScreenFade fade;
    fade.ownTint = colorOrange;
    fade.fadeTint = Color{0.5f, 0.5f, 0.5f, 1};
    fade.tintMode = kTintOff;
    // Null means that no tint applies, so a caller has to test the pointer before using it.
    EXPECT_EQ(fade.tint(), nullptr);
    fade.tintMode = kTintOwnColour;
    EXPECT_EQ(*fade.tint(), colorOrange);
    fade.tintMode = kTintFadeIn;
    EXPECT_EQ(fade.tint()->red, 0.5f);
    fade.tintMode = kTintBlack;
    EXPECT_EQ(*fade.tint(), colorBlack);
    // Other modes do not step the fade.
    fade.tintMode = kTintOwnColour;
    fade.update(100);
    EXPECT_EQ(fade.tintTimer, 0);
}

TEST(ScreenShakeTest, ThirteenSwingsOfShrinkingAmplitudeThenStops) {
    ScreenShake shake;
    // Each swing has 0.75 times the amplitude of the one before, and those below 1 are left out.
    // 40 * 0.75^12 is about 1.27 and is kept; the next would be 0.95. The speed shrinks by the
    // same factor, from 1 to about 0.0317.
    shake.start(40.0f, 0.75f);
    ASSERT_EQ(shake.swings().size(), 13u);
    EXPECT_EQ(shake.swings().front().amplitude, 40.0f);
    EXPECT_NEAR(shake.swings().back().amplitude, 1.27f, 0.01f);
    EXPECT_NEAR(shake.swings().back().speed, 0.0317f, 0.001f);
    EXPECT_TRUE(shake.active());
    int steps = 0;
    while (shake.active() && steps < 10000) {
        shake.step(16);
        ++steps;
    }
    EXPECT_FALSE(shake.active());
    EXPECT_LT(steps, 10000);
    EXPECT_EQ(shake.offset().x, 0.0f);
    EXPECT_EQ(shake.offset().y, 0.0f);
}

TEST(ScreenShakeTest, DecayIsCappedSoTheShakeEnds) {
    ScreenShake shake;
    // A factor of 1.5 would make the swings grow without end, so 0.9 is used instead. 10 * 0.9^21
    // is about 1.09, and one more factor falls below 1.
    shake.start(10.0f, 1.5f);
    EXPECT_EQ(shake.swings().size(), 22u);  // 10 x 0.9^k >= 1 for k = 0..21
    shake.stop();
    EXPECT_TRUE(shake.swings().empty());
    EXPECT_FALSE(shake.active());
    shake.start(0.5f, 0.5f);  // below one pixel: no swing, ends on the first step
    shake.step(16);
    EXPECT_FALSE(shake.active());
}

TEST(ScreenShakeTest, SwingsOutBackAndToTheOtherSide) {
    // Has to exist before start(), which already draws for the first swing. Each swing takes two
    // numbers, the jitter and then the side.
    crt::ScriptedDraws draws({10, 4, 0, 1});  // jitter 10, side set; then jitter 0, side clear
    ScreenShake shake;
    shake.start(2.0f, 0.5f);  // swings {2, 1} and {1, 0.5}
    ASSERT_EQ(shake.swings().size(), 2u);
    EXPECT_EQ(shake.jitter(), 10.0f);
    EXPECT_TRUE(shake.side());

    // Speed 1 for 1 ms moves the displacement to 1. The angle is 270 degrees plus the jitter of
    // 10, and y grows downwards, so a negative y is up.
    shake.step(1);  // out to 1 pixel at 280 degrees: up and a little right
    EXPECT_EQ(shake.state(), 1);
    ShakeOffset o = shake.offset();
    EXPECT_NEAR(o.x, std::cos(280.0f * 3.1415927f / 180.0f), 1e-5);
    EXPECT_NEAR(o.y, std::sin(280.0f * 3.1415927f / 180.0f), 1e-5);
    EXPECT_LT(o.y, 0.0f);

    shake.step(1);  // reaches the amplitude: turns back
    EXPECT_EQ(shake.state(), 3);
    // Two milliseconds at speed 1 take the displacement from 2 back to 0. That ends the first
    // swing and draws the jitter and side of the second.
    shake.step(2);  // back at 0: the next swing goes down
    EXPECT_EQ(shake.state(), 2);
    EXPECT_EQ(shake.index(), 1);
    EXPECT_EQ(shake.jitter(), 0.0f);
    EXPECT_FALSE(shake.side());
    shake.step(1);
    o = shake.offset();
    EXPECT_NEAR(o.x, 0.0f, 1e-5);
    EXPECT_NEAR(o.y, 0.5f, 1e-5);  // 90 degrees: down by |displacement|
    // The second swing has amplitude 1 and speed 0.5, so it takes two steps of 1 ms to reach the
    // turn and two more to return.
    shake.step(1);
    EXPECT_EQ(shake.state(), 4);
    shake.step(1);
    shake.step(1);  // back at 0: the last swing is done
    EXPECT_EQ(shake.index(), 2);
    // Finishing the last swing moves the index past the end but does not stop the shake; the
    // following step finds no swing and does.
    EXPECT_TRUE(shake.active());
    shake.step(1);  // nothing left: stopped
    EXPECT_FALSE(shake.active());
}

}  // namespace
