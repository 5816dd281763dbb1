// Canvas and target sizes for a window, and the zoom window over target A.
#include "gfx/ScreenGeometry.h"

#include "gfx/PowerOfTwo.h"

ScreenGeometry ScreenGeometry::compute(int windowWidth, int windowHeight) {
    ScreenGeometry g;
    g.windowWidth = static_cast<float>(windowWidth);
    g.windowHeight = static_cast<float>(windowHeight);
    g.panelLine = g.windowHeight * 0.7866666913032532f;
    // A 4:3 window gets exactly 800 with no rounding; 1280 x 720 takes the next branch and gets
    // about 1066.67.
    if (g.windowWidth > 0.0f && g.windowHeight / g.windowWidth == 0.75f) {
        g.canvasWidth = 800.0f;
    } else if (g.windowHeight > 0.0f) {
        g.canvasWidth = g.windowWidth * kCanvasHeight / g.windowHeight;
    } else {
        g.canvasWidth = 800.0f;
    }
    g.canvasHeight = kCanvasHeight;
    g.targetWidthA = g.targetWidthB =
        static_cast<float>(nextPowerOfTwo(static_cast<int>(g.canvasWidth)));
    g.targetHeightA = g.targetHeightB = 1024.0f;
    g.zoomShiftPixels = kZoomShiftPixels;
    // The canvas fills only part of its power-of-two target: 800 of 1024 texels is 0.78125, and
    // 600 of 1024 rows is 0.5859375.
    g.extentUA = g.canvasWidth / g.targetWidthA;
    g.extentVA = kCanvasHeight / g.targetHeightA;
    g.zoomShift = kZoomShiftPixels / g.targetHeightA;
    g.canvasWidthB = g.canvasWidth;
    g.canvasHeightB = g.canvasHeight;
    g.extentUB = g.canvasWidthB / g.targetWidthB;
    g.extentVB = kCanvasHeight / g.targetHeightB;
    g.targetToCanvas = g.targetWidthA / g.canvasWidth;
    g.canvasQuarter = g.canvasWidth * 0.25f;
    return g;
}

// The negated test also turns away NaN, and a refused zoom leaves the previous window untouched.
bool ZoomWindow::set(float z, const ScreenGeometry& g) {
    if (!(z >= 0.0f && z <= kMaxZoom)) return false;
    zoom = z;
    uMin = z * g.extentUA;
    uMax = g.extentUA - uMin;
    // Both v edges move by the same shift, so only the position changes. At zoom 0.25 they are
    // 0.115234375 and 0.408203125, half the full extent.
    vMin = z * g.extentVA - z * g.zoomShift;
    vMax = (g.extentVA - z * g.extentVA) - z * g.zoomShift;
    return true;
}
