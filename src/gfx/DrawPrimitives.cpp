// The untextured primitives; each one leaves texturing off and the bound-texture cache unknown.
#include "gfx/DrawPrimitives.h"

#include <GL/glew.h>

#include <algorithm>

#include "gfx/BoundTexture.h"
#include "gfx/DrawRecord.h"
#include "gfx/DrawnArea.h"
#include "gfx/NamedColors.h"
#include "gfx/WriteMask.h"

void applyColor(const Color& c) {
    glColor4f(c.red, c.green, c.blue, c.alpha);
}

void resetColor() {
    applyColor(colorDefault);
}

void stopTexturing() {
    glDisable(GL_TEXTURE_2D);
    boundtexture::forget();
}

void drawFilledRect(float x, float y, float w, float h) {
    stopTexturing();
    // While rehearsing, the rectangle and a key of its coordinates are recorded and nothing is
    // drawn. Texturing is already off by then, as it is in the drawing pass.
    if (drawnarea::rehearsing()) {
        DrawKey key;
        for (float v : {x, y, w, h}) key.add(v);
        drawnarea::rehearse(x, y, x + w, y + h, key);
        return;
    }
    // A false return skips the quad, but texturing stays off and the bound texture forgotten.
    if (!drawnarea::add(x, y, x + w, y + h)) return;
    glBegin(GL_QUADS);
    glVertex2f(x, y);
    glVertex2f(x, y + h);
    glVertex2f(x + w, y + h);
    glVertex2f(x + w, y);
    glEnd();
}

void drawAlphaRect(float x, float y, float w, float h) {
    // The caller's write mask comes back afterwards: inside an alpha pass, what it draws next
    // must stay in the alpha channel.
    const writemask::Channels kept = writemask::current();
    // The colour is set before the fill because drawFilledRect uses the current one, and during a
    // rehearsal too.
    applyColor(colorDefault);
    writemask::alphaOnly();
    drawFilledRect(x, y, w, h);
    writemask::set(kept);
    resetColor();
}

void drawShade(float x, float y, float w, float h) {
    glColor4f(0.0f, 0.0f, 0.0f, 0.75f);
    drawFilledRect(x, y, w, h);
    resetColor();
}

void drawLine(float x0, float y0, float x1, float y1) {
    stopTexturing();
    if (drawnarea::rehearsing()) {
        DrawKey key;
        for (float v : {x0, y0, x1, y1}) key.add(v);
        // The ends may come in any order: (10, 5) to (2, 9) gives the area 2, 5 to 10, 9. The key
        // keeps the order given, so the same line reversed has another key.
        drawnarea::rehearse(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1),
                            key);
        return;
    }
    if (!drawnarea::add(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1))) {
        return;
    }
    glBegin(GL_LINES);
    glVertex2f(x0, y0);
    glVertex2f(x1, y1);
    glEnd();
}
