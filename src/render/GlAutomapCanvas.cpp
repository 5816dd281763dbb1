// The automap's strokes as OpenGL lines and points, gathered per colour and sent in one batch.
#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "gfx/DrawPrimitives.h"
#include "gfx/DrawnArea.h"
#include "gfx/NamedColors.h"
#include "gfx/RenderContext.h"
#include "render/Automap.h"

namespace {

// Coordinates are gathered as flat number lists, two per vertex, so a line adds four numbers and a
// point two. Whatever changes the drawing state sends the gathered strokes first, since they
// belong to the old state.
class GlAutomapCanvas : public AutomapCanvas {
  public:
    explicit GlAutomapCanvas(RenderContext* context) : context_(context) {}
    // Sends the last batch; without it the strokes added after the final colour change would be
    // lost.
    ~GlAutomapCanvas() override { flush(); }

    void setColour(const Color& colour) override {
        // Setting the same colour again keeps the batch growing instead of splitting it.
        if (colour == colour_) return;
        flush();
        colour_ = colour;
    }
    void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) override {
        lines_.insert(lines_.end(), {x0, y0, x1, y1});
    }
    void point(std::int32_t x, std::int32_t y) override { points_.insert(points_.end(), {x, y}); }
    void setMapStrokes(bool on) override {
        // Strokes gathered so far must go out with the old width and smoothing.
        flush();
        glLineWidth(on ? 2.0f : 1.0f);
        glPointSize(1.0f);
        if (on) {
            glEnable(GL_LINE_SMOOTH);
        } else {
            glDisable(GL_LINE_SMOOTH);
        }
    }
    void text(std::int32_t textColour, std::int32_t x, std::int32_t y,
              const std::string& text) override {
        // Strokes added before the text must lie under it, so they are sent first.
        flush();
        if (context_) context_->drawText(textColour, x, y, text, false);
        applyColor(colour_);
    }

  private:
    // Within a batch the lines go out before the points, whatever order they were added in.
    void flush() {
        if (lines_.empty() && points_.empty()) return;
        stopTexturing();
        applyColor(colour_);
        if (!lines_.empty()) {
            glBegin(GL_LINES);
            for (std::size_t k = 0; k + 1 < lines_.size(); k += 2) {
                glVertex2f(static_cast<float>(lines_[k]), static_cast<float>(lines_[k + 1]));
            }
            glEnd();
        }
        if (!points_.empty()) {
            glBegin(GL_POINTS);
            for (std::size_t k = 0; k + 1 < points_.size(); k += 2) {
                // Half a pixel moves a point to the middle of its pixel: (10, 20) becomes (10.5,
                // 20.5).
                glVertex2f(static_cast<float>(points_[k]) + 0.5f,
                           static_cast<float>(points_[k + 1]) + 0.5f);
            }
            glEnd();
        }
        // The map can cover any part of the view.
        drawnarea::addAll();
        lines_.clear();
        points_.clear();
    }

    RenderContext* context_;
    Color colour_ = colorDefault;
    std::vector<std::int32_t> lines_;
    std::vector<std::int32_t> points_;
};

}  // namespace

void Automap::draw(RenderContext* context, std::int32_t canvasWidth, std::int32_t viewShift) {
    // The canvas lives for this call alone, and its destructor sends what is left.
    GlAutomapCanvas canvas(context);
    draw(static_cast<AutomapCanvas&>(canvas), canvasWidth, viewShift);
}
