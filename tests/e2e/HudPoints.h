// The HUD as the window shows it on an 800 x 600 canvas: whether it stands under the level (the
// loading screen stays a moment after the log says the loading is complete), and how full the
// life orb is.
#pragma once
#include "GameRun.h"
#include "MenuRun.h"
#include "mkdata/KitHudPicture.h"

namespace e2e {

// A column through the life orb's middle: the orb fills up to 115 rows from 571 up.
constexpr int kLifeOrbX = 82, kLifeOrbTop = 451, kLifeOrbBottom = 576;
// More rows than this: the orb is full.
constexpr int kFullLifeRows = 100;
// A point of the HUD's backdrop between the life orb and the CHAR button.
constexpr int kHudBackdropX = 150, kHudBackdropY = 480;

// How many rows of the life orb's middle column show its red.
inline int lifeOrbRows(const XDisplay& display, Window window) {
    WindowCapture shot(display.get(), window);
    int red = 0;
    for (int y = kLifeOrbTop; y < kLifeOrbBottom; ++y) {
        const datakit::Rgb c = shot.at(kLifeOrbX, y);
        red += c[0] > 100 && c[0] > 2 * c[1] && c[0] > 2 * c[2];
    }
    return red;
}

// Waits until the life orb's rows please `wanted`; rows holds the last count seen.
inline bool waitForLifeOrbRows(const XDisplay& display, Window window, bool (*wanted)(int),
                               int timeoutMs, int& rows) {
    return waitUntil(
        [&] {
            rows = lifeOrbRows(display, window);
            return wanted(rows);
        },
        timeoutMs, "the life orb's rows",
        [&] { return std::to_string(rows) + " rows showed red last"; });
}

// Waits until the HUD's backdrop shows beside the life orb.
inline bool waitForHudShown(const XDisplay& display, Window window, int timeoutMs) {
    const datakit::Rgb backdrop{datakit::kHudBackdropColour[0], datakit::kHudBackdropColour[1],
                                datakit::kHudBackdropColour[2]};
    datakit::Rgb seen{0, 0, 0};
    return waitUntil(
        [&] {
            seen = WindowCapture(display.get(), window).at(kHudBackdropX, kHudBackdropY);
            return nearColour(seen, backdrop);
        },
        timeoutMs,
        "the HUD's backdrop (" + describe(backdrop) + ") at " + std::to_string(kHudBackdropX) +
            "," + std::to_string(kHudBackdropY),
        [&] { return "it showed " + describe(seen) + " last"; });
}

}  // namespace e2e
