// Tile frames drawn with the sheets' own textures, a colour at each corner.
#include <GL/glew.h>

#include "gfx/DrawPrimitives.h"
#include "gfx/ImageSheet.h"
#include "render/TileDrawer.h"

namespace {

class GlTileDrawer : public TileDrawer {
  public:
    void drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                  const CornerLight& light) override {
        sheet.setCornerColours(light.topLeft, light.topRight, light.bottomLeft, light.bottomRight);
        sheet.drawFramePart(frame, x, y, sx, sy, w, h, light.brightens());
        sheet.clearColours();
    }
    void drawPoint(float x, float y, float size) override {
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
        glColorMask(red, green, blue, GL_TRUE);
    }
};

}  // namespace

TileDrawer& glTileDrawer() {
    static GlTileDrawer drawer;
    return drawer;
}
