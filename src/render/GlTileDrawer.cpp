// Tile frames drawn with the sheets' own textures, a colour at each corner. Within a frame of
// the world the parts are kept until the frame (or a drawing of something else) needs them on
// the canvas, so that the rows later opaque parts paint over are never rasterised.
#include <GL/glew.h>

#include <vector>

#include "gfx/DrawPrimitives.h"
#include "gfx/ImageSheet.h"
#include "render/HiddenParts.h"
#include "render/TileDrawer.h"

namespace {

class GlTileDrawer : public TileDrawer {
  public:
    void beginFrame(int canvasWidth, int canvasHeight) override {
        pending_.clear();
        planned_.clear();
        hidden_.setCanvas(canvasWidth, canvasHeight);
        keeping_ = true;
    }
    void endFrame() override {
        flush();
        keeping_ = false;
    }
    void flush() override {
        if (pending_.empty()) return;
        hidden_.plan(planned_);
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            const Pending& p = pending_[i];
            const PlannedPart& part = planned_[i];
            const RowRun* begin = hidden_.runsBegin(i);
            const RowRun* end = hidden_.runsEnd(i);
            if (begin == end) continue;
            if (drawsAsDiamond(p, part, begin, end)) {
                p.sheet->setCornerColours(p.light.topLeft, p.light.topRight, p.light.bottomLeft,
                                          p.light.bottomRight);
                p.sheet->drawFrameDiamond(p.frame, part.x, part.y, p.light.brightens());
                p.sheet->clearColours();
                continue;
            }
            for (const RowRun* run = begin; run != end; ++run)
                draw(*p.sheet, p.frame, part.x + run->left - part.sx, part.y + run->first - part.sy,
                     run->left, run->first, run->right - run->left, run->count, p.light);
        }
        pending_.clear();
        planned_.clear();
    }
    void drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                  const CornerLight& light) override {
        if (!keeping_) {
            draw(sheet, frame, x, y, sx, sy, w, h, light);
            return;
        }
        PlannedPart part;
        part.bands = sheet.frameBands(frame);
        part.bandCount = bandsPerFrame(sheet.height());
        part.x = x;
        part.y = y;
        part.sx = sx;
        part.sy = sy;
        part.w = w;
        part.h = h;
        // Rows may be left out where the colours do not change down the part, and columns
        // where they do not change across it either: what is kept gets the colours it had in
        // the whole part.
        const bool evenDown =
            light.topLeft == light.bottomLeft && light.topRight == light.bottomRight;
        const bool evenAcross = light.topLeft == light.topRight;
        part.crop = !evenDown    ? PlannedPart::Whole
                    : evenAcross ? PlannedPart::Blocks
                                 : PlannedPart::Rows;
        part.opaque = light.topLeft.alpha >= 1.0f && light.topRight.alpha >= 1.0f &&
                      light.bottomLeft.alpha >= 1.0f && light.bottomRight.alpha >= 1.0f;
        planned_.push_back(part);
        pending_.push_back({&sheet, frame, light});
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

  private:
    struct Pending {
        ImageSheet* sheet;
        int frame;
        CornerLight light;
    };

    // A floor drawn whole, in one colour, as its diamond: half the pixels for the same picture.
    // A lit floor keeps its quad: its colours are spread over the quad's two triangles, and
    // other triangles would round some of them the other way. A floor partly covered keeps its
    // runs: the whole diamond would be more pixels, and cutting it more corners to set up.
    static bool drawsAsDiamond(const Pending& p, const PlannedPart& part, const RowRun* begin,
                               const RowRun* end) {
        const CornerLight& c = p.light;
        int rows = 0;
        for (const RowRun* run = begin; run != end; ++run) rows += run->count;
        return rows == p.sheet->height() && part.sx == 0 && part.sy == 0 &&
               part.w == p.sheet->width() && part.h == p.sheet->height() &&
               c.topLeft == c.topRight && c.topLeft == c.bottomLeft && c.topLeft == c.bottomRight &&
               p.sheet->fitsDiamond(p.frame);
    }

    static void draw(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                     const CornerLight& light) {
        sheet.setCornerColours(light.topLeft, light.topRight, light.bottomLeft, light.bottomRight);
        sheet.drawFramePart(frame, x, y, sx, sy, w, h, light.brightens());
        sheet.clearColours();
    }

    bool keeping_ = false;
    std::vector<Pending> pending_;
    std::vector<PlannedPart> planned_;
    HiddenParts hidden_;
};

}  // namespace

TileDrawer& glTileDrawer() {
    static GlTileDrawer drawer;
    return drawer;
}
