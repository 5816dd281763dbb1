// Where points of the game's 800 x 600 canvas show in the window: the canvas fills the window's
// height and is centred across its width; the docked panels sit in the canvas's margin.
#pragma once
#include "GameRun.h"

namespace e2e {

// The window pixel of a canvas point.
inline void canvasToWindow(const XDisplay& display, Window window, int canvasX, int canvasY, int& x,
                           int& y) {
    int width = 0, height = 0;
    display.size(window, width, height);
    const double scale = height / 600.0;
    const double canvasWidth = width / scale;
    x = int(width / 2 + (canvasX - canvasWidth / 2) * scale);
    y = int(canvasY * scale);
}

// The canvas x where the left dock starts; the right dock is 320 further.
inline int dockOriginX(const XDisplay& display, Window window) {
    int width = 0, height = 0;
    display.size(window, width, height);
    const int canvasWidth = int(width / (height / 600.0));
    const int margin = (canvasWidth - 640) / 2;
    return margin + margin / 2;
}

// The x of the left dock's panels on the canvas: half the interface margin.
inline int leftDockOriginX(const XDisplay& display, Window window) {
    int width = 0, height = 0;
    display.size(window, width, height);
    const int canvasWidth = int(width / (height / 600.0));
    return (canvasWidth - 640) / 2 / 2;
}

// The canvas point of a spell's slot on its page of the spell book (seven spells a page, in
// id order), in the right dock.
inline void spellSlotPoint(const XDisplay& display, Window window, int spellId, int& canvasX,
                           int& canvasY) {
    canvasX = dockOriginX(display, window) + 331 + 18;
    canvasY = 60 + 18 + 43 * (spellId % 7) + 19;
}

// The canvas point of the tab of the spell book's page that holds a spell.
inline void spellPageTabPoint(const XDisplay& display, Window window, int spellId, int& canvasX,
                              int& canvasY) {
    canvasX = dockOriginX(display, window) + 327 + 51 * (spellId / 7) + 26;
    canvasY = 60 + 320 + 15;
}

}  // namespace e2e
