// The virtual canvas of 600 rows that follows the window's aspect, its render-target sizes and the
// part of the world target shown at a zoom.
#pragma once

constexpr float kCanvasHeight = 600.0f;
constexpr float kZoomShiftPixels = 128.0f;
constexpr float kMaxZoom = 0.35f;

struct ScreenGeometry {
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    float panelLine = 0.0f;  // 472 of 600 rows
    float targetWidthA = 0.0f;
    float targetHeightA = 0.0f;
    float targetWidthB = 0.0f;
    float targetHeightB = 0.0f;
    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;
    float zoomShiftPixels = 0.0f;
    float extentUA = 0.0f;  // canvas width in texture units of target A
    float extentVA = 0.0f;
    float zoomShift = 0.0f;  // 128 rows in texture units
    float canvasWidthB = 0.0f;
    float canvasHeightB = 0.0f;
    float extentUB = 0.0f;
    float extentVB = 0.0f;
    float targetToCanvas = 0.0f;
    float canvasQuarter = 0.0f;

    static ScreenGeometry compute(int windowWidth, int windowHeight);
};

// The part of target A drawn over the window.
struct ZoomWindow {
    float zoom = 0.0f;
    float uMin = 0.0f;
    float uMax = 0.0f;
    float vMin = 0.0f;
    float vMax = 0.0f;

    // Ignores zooms outside 0..0.35 and answers false for them.
    bool set(float z, const ScreenGeometry& geometry);
};
