// Tile frames drawn with the sheets' own textures, a colour at each corner, through the world's
// sheet queue: within a frame of the world the parts are kept until the frame (or a drawing of
// something else) needs them on the canvas.
#include <GL/glew.h>

#include "gfx/DrawPrimitives.h"
#include "gfx/ImageSheet.h"
#include "gfx/SheetQueue.h"
#include "gfx/WriteMask.h"
#include "render/TileDrawer.h"

namespace {

class GlTileDrawer : public TileDrawer {
  public:
    void beginFrame(int canvasWidth, int canvasHeight) override {
        worldSheets().beginFrame(canvasWidth, canvasHeight);
    }
    void endFrame() override { worldSheets().endFrame(); }
    void flush() override { worldSheets().flush(); }
    void drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                  const CornerLight& light) override {
        worldSheets().drawPart(sheet, frame, x, y, sx, sy, w, h, light, light.brightens(), false);
    }
    void drawPoint(float x, float y, float size) override {
        flush();
        stopTexturing();
        glEnable(GL_POINT_SMOOTH);
        glPointSize(size);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glBegin(GL_POINTS);
        glVertex2f(x, y);
        glEnd();
        glPointSize(1.0f);
        glDisable(GL_POINT_SMOOTH);
    }
    // The channels a frame leaves out are cleared black once it is drawn, instead of masked
    // while it is drawn: they were black from the canvas's clear, and the channels kept come
    // out the same, each blended with itself alone. Drawn under a mask, every draw of the world
    // would be a new state to a software renderer, which builds its shaders for each on first
    // use: some 60 ms on the frame the hero dies. The one masked clear costs a shader once.
    void setColourMask(bool red, bool green, bool blue) override {
        flush();
        const bool dropped[3] = {!kept_[0], !kept_[1], !kept_[2]};
        if (dropped[0] || dropped[1] || dropped[2]) {
            GLfloat clearColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            writemask::set({dropped[0], dropped[1], dropped[2], false});
            glClear(GL_COLOR_BUFFER_BIT);
            writemask::all();
            glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        }
        kept_[0] = red;
        kept_[1] = green;
        kept_[2] = blue;
    }

  private:
    bool kept_[3] = {true, true, true};
};

}  // namespace

TileDrawer& glTileDrawer() {
    static GlTileDrawer drawer;
    return drawer;
}
