// Drawing text as one textured quad per glyph, and the one-call vertical clip.
#include <GL/glew.h>

#include <algorithm>

#include "gfx/BoundTexture.h"
#include "gfx/DrawRecord.h"
#include "gfx/DrawnArea.h"
#include "gfx/Font.h"

// Lays the text out under the pending clip, takes the font page for the variant, then sends the
// quads to GL or only reports them to a rehearsal. The clip is the state shared between calls:
// setVerticalClip must run before the drawText it is meant for, as that call resets it. While an
// area is recorded, one box around all glyphs decides whether any vertices are sent.
void Font::drawText(const std::string& text, int x, int y, int variant, int font, bool centred) {
    const std::vector<GlyphQuad> quads = layoutQuads(text, x, y, font, centred, clip_);
    // The clip belongs to this call alone, whether or not it drew anything.
    clip_ = VerticalClip{};
    if (quads.empty()) return;

    // An unknown font gave no quads and has already returned, so the number is a valid index here.
    // This call may build the texture.
    const FontTexture& page = texture(font, fonts::variantSlot(font, variant));
    bool reaches = true;
    if (drawnarea::recording() || drawnarea::rehearsing()) {
        float left = quads[0].left, top = quads[0].top, right = quads[0].right;
        float bottom = quads[0].bottom;
        for (const GlyphQuad& q : quads) {
            left = std::min({left, q.left, q.right});
            right = std::max({right, q.left, q.right});
            top = std::min({top, q.top, q.bottom});
            bottom = std::max({bottom, q.top, q.bottom});
        }
        if (drawnarea::rehearsing()) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, page.id);  // the key reads the bound texture
            DrawKey key;
            for (const GlyphQuad& q : quads) {
                for (float v : {q.left, q.top, q.right, q.bottom, q.uMin, q.vMin, q.uMax, q.vMax})
                    key.add(v);
            }
            drawnarea::rehearse(left, top, right, bottom, key);
            // A rehearsal sends no vertices, yet the binding and unbinding below still run,
            // leaving GL's state as a real draw would.
            reaches = false;
        } else {
            reaches = drawnarea::add(left, top, right, bottom);
        }
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, page.id);
    if (reaches) {
        glBegin(GL_QUADS);
        for (const GlyphQuad& q : quads) {
            glTexCoord2f(q.uMin, q.vMin);
            glVertex2f(q.left, q.top);
            glTexCoord2f(q.uMin, q.vMax);
            glVertex2f(q.left, q.bottom);
            glTexCoord2f(q.uMax, q.vMax);
            glVertex2f(q.right, q.bottom);
            glTexCoord2f(q.uMax, q.vMin);
            glVertex2f(q.right, q.top);
        }
        glEnd();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    boundtexture::forget();
}

void Font::setVerticalClip(int font, int top, int bottom) {
    // Starting from the pending clip lets two calls add up: (font, 3, -1) then (font, -1, 2) cuts
    // 3 rows above and 2 below.
    clip_ = makeVerticalClip(clip_, font, top, bottom);
}
