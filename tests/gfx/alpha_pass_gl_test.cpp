// The panels' alpha passes: a rectangle made opaque inside a pass that writes only alpha leaves
// the pass writing only alpha, so the frame drawn after it in that pass does not cover what the
// interface drew before (a tooltip over a docked panel's bottom strip).
#include <gtest/gtest.h>

#include "gfx/DrawPrimitives.h"
#include "gfx/NamedColors.h"
#include "gfx/WriteMask.h"
#include "support/GlWindow.h"

namespace {

using testsupport::windowPixel;

TEST(AlphaPassGlTest, WhatAnAlphaPassDrawsAfterAnOpaqueRectangleStaysOutOfTheColours) {
    KORVANTH_REQUIRE_GL_WINDOW(800, 600);
    testsupport::prepare2dWindow(800, 600);
    // The tooltip, drawn before the masks.
    applyColor(colorRed);
    drawFilledRect(10, 10, 40, 20);
    resetColor();

    // A dock's mask: the panel rectangle made opaque, then its frame, alpha only.
    writemask::alphaOnly();
    drawAlphaRect(0, 0, 100, 100);
    applyColor(colorGreen);
    drawFilledRect(0, 0, 100, 100);
    writemask::all();
    resetColor();

    const testsupport::Pixel tooltip = windowPixel(20, 20);
    EXPECT_GT(tooltip[0], 200);
    EXPECT_LT(tooltip[1], 50) << "the frame drawn over the tooltip in colour";
    EXPECT_TRUE(testsupport::black(windowPixel(70, 70))) << "the frame drawn in colour";

    // Outside a pass, the colours stay written after it.
    drawAlphaRect(200, 200, 10, 10);
    applyColor(colorGreen);
    drawFilledRect(200, 200, 10, 10);
    resetColor();
    EXPECT_GT(windowPixel(205, 205)[1], 200);
}

}  // namespace
