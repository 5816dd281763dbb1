// Tile frames drawn with the sheets' own textures, a colour at each corner, through the world's
// sheet queue: within a frame of the world the parts are kept until the frame (or a drawing of
// something else) needs them on the canvas.
#include <GL/glew.h>

#include "gfx/DrawPrimitives.h"
#include "gfx/ImageSheet.h"
#include "gfx/SheetQueue.h"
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
    void setColourMask(bool red, bool green, bool blue) override {
        flush();
        glColorMask(red, green, blue, GL_TRUE);
    }
};

}  // namespace

TileDrawer& glTileDrawer() {
    static GlTileDrawer drawer;
    return drawer;
}
