// Sheet frames of a frame of the world, kept and put on the canvas together: the rows and
// columns that later opaque frames paint over are never rasterised. Tile parts and sprites
// share the one queue, so a sprite hides the walls behind it and a wall the sprite behind it.
// Whoever draws anything else on the canvas within the frame flushes the queue first.
#pragma once
#include <vector>

#include "gfx/CornerLight.h"
#include "gfx/HiddenParts.h"

class ImageSheet;

class SheetQueue {
  public:
    // From here to endFrame parts are kept (see drawPart).
    void beginFrame(int canvasWidth, int canvasHeight);
    // Puts every part kept so far on the canvas, in its order.
    void flush();
    // Flushes; parts are drawn at once again afterwards.
    void endFrame();
    bool keeping() const { return keeping_; }

    // Rows sy..sy + h - 1 and columns sx..sx + w - 1 of a frame, drawn with that part's
    // top-left at (x, y) in the light's corner colours, or as a tint in the one colour of a
    // sprite. Lit adds the colours' excess over 1. Kept while keeping; a tinted part is drawn
    // at once where the pass does not lay one texel on one pixel (a cut part would filter
    // differently).
    void drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                  const CornerLight& light, bool lit, bool tinted);

    // A sheet about to go: its parts are put on the canvas first.
    void release(const ImageSheet& sheet);

  private:
    struct Pending {
        ImageSheet* sheet;
        int frame;
        CornerLight light;
        bool lit;
        bool tinted;
    };

    static void draw(const Pending& p, int x, int y, int sx, int sy, int w, int h);
    static bool cutsOut(const Pending& p);
    static bool drawsAsDiamond(const Pending& p, const PlannedPart& part, const RowRun* begin,
                               const RowRun* end);

    bool keeping_ = false;
    std::vector<Pending> pending_;
    std::vector<PlannedPart> planned_;
    HiddenParts hidden_;
};

// The queue of the world pass.
SheetQueue& worldSheets();
