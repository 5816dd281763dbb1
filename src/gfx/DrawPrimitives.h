// Untextured drawing in window or target pixels: rectangles, the alpha fill, shades and lines.
#pragma once

#include "gfx/Color.h"

// Texture draws leave texturing on; anything drawn untextured calls this first (the
// primitives below do). It also tells the bound-texture cache to bind again.
void stopTexturing();
// Current GL colour = c.
void applyColor(const Color& c);
// Current GL colour = colorDefault.
void resetColor();
// An untextured quad in the current colour.
void drawFilledRect(float x, float y, float w, float h);
// Writes alpha 1 over the rectangle and leaves the colours; ends in colorDefault.
void drawAlphaRect(float x, float y, float w, float h);
// Black at alpha 0.75 over the rectangle; ends in colorDefault.
void drawShade(float x, float y, float w, float h);
// One line segment in the current colour.
void drawLine(float x0, float y0, float x1, float y1);
