// How the level renderers put tile frames on the canvas: a frame or a part of one with a colour
// per corner. OpenGL in the game; a recording double in tests.
#pragma once
#include "gfx/CornerLight.h"

class ImageSheet;

class TileDrawer {
  public:
    virtual ~TileDrawer() = default;
    // Rows sy..sy + h - 1 and columns sx..sx + w - 1 of a frame, drawn with that part's
    // top-left at (x, y).
    virtual void drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                          const CornerLight& light) = 0;
    // Dust particles: round points of a size at canvas positions, in white.
    virtual void drawPoint(float x, float y, float size) = 0;
    // Which colour channels the world writes this frame.
    virtual void setColourMask(bool red, bool green, bool blue) = 0;

    // A frame of the world on a canvas of that size: from here to endFrame the parts may be
    // kept and drawn later, in their order, with what later parts hide left out.
    virtual void beginFrame(int canvasWidth, int canvasHeight) {}
    // Puts every part kept so far on the canvas: before anything else draws there.
    virtual void flush() {}
    // Flushes; parts are drawn at once again afterwards.
    virtual void endFrame() {}
};

// The drawer over the sheets' own textures.
TileDrawer& glTileDrawer();
