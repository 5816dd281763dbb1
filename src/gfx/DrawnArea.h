// Where the drawing of a pass landed in its render target: a few rectangles of texels that hold
// all of it. Everywhere else the target still holds its clear colour, so the alpha fill and
// the present of a target need only cover these rectangles; on the software renderer every
// pixel a full-screen pass touches costs as much as a pixel of a sprite.
//
// The drawing primitives of this folder (images, sheets, fonts, rectangles, lines, points and
// the screen's stretch) report what they draw. Code that draws into a target with OpenGL
// calls of its own must report it too, with drawnarea::add or drawnarea::addAll, or what it
// draws may never reach the window.
#pragma once
#include <cstdint>
#include <vector>

// Texels [x0, x1) x [y0, y1) of a target, y counted as the target's projection counts it.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool overlaps(const TexelRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    TexelRect unite(const TexelRect& o) const;
    TexelRect intersect(const TexelRect& o) const;
};

// Joins overlapping rectangles until none overlap; empty ones are dropped.
void mergeOverlapping(std::vector<TexelRect>& rects);

class DrawnArea {
  public:
    // Rectangles beyond this are joined with their cheapest neighbour.
    static constexpr int kMaxRects = 12;

    // Nothing drawn yet on a target of width x height texels.
    void reset(int width, int height);
    // A rectangle drawn, clipped to the target.
    void add(TexelRect rect);
    // Drawing whose place is not known: the whole target.
    void addAll() { add(TexelRect{0, 0, width_, height_}); }

    bool empty() const { return rects_.empty(); }
    // Rectangles that do not overlap and together hold everything drawn.
    const std::vector<TexelRect>& rects() const { return rects_; }

  private:
    std::vector<TexelRect> rects_;
    int width_ = 0;
    int height_ = 0;
};

class DrawKey;
struct DrawRecord;
class OpaqueCover;

namespace drawnarea {

// The area that drawing goes to from now on; null while drawing goes to the window or no
// target is being drawn.
void record(DrawnArea* area);
DrawnArea* recording();

// The rectangle (x0, y0)-(x1, y1) in the coordinates of the current modelview matrix, widened
// by margin pixels on every side. The pass's projection maps one unit to one texel. False when
// the draw cannot reach the clip rectangle: the primitive may then leave its vertices unsent.
bool add(float x0, float y0, float x1, float y1, float margin = 1.0f);
// Drawing whose place is not known.
void addAll();

// While drawing goes straight to the window (nothing recorded, no rehearsal), draws that land
// wholly on the opaque texels of cover, or wholly outside open, are answered false by add: a
// target presented over the window later hides them whole. The window (windowHeight rows, the
// canvas hung from its top) is drawn through a scissor around open, the part of the canvas
// cover leaves open, from here on. Null: none.
void cullTo(const OpaqueCover* cover, const TexelRect& open = TexelRect{}, int windowHeight = 0);
// While pixels is above 0: each time draws of about that many pixels have been sent, what was
// sent is handed to the renderer (glFlush), so that a renderer rasterising on threads of its own
// starts on it while the rest of the pass is built. 0: off.
void flushEvery(long long pixels);

// As add; while culling, a draw that reaches only partly into the covered texels is drawn
// through a scissor around the part of it they leave open (narrowed true) until endNarrowed.
bool addNarrowing(float x0, float y0, float x1, float y1, bool& narrowed);
// The pass's own scissor again after a narrowed draw.
void endNarrowed();

// While a rehearsal records into records, the primitives draw nothing: each reports its
// rectangle as add does, with a key of what it would draw (rehearse), and leaves GL's state as
// the draw would. Null ends the rehearsal.
void rehearseInto(std::vector<DrawRecord>* records);
// While recording, draws that reach no texel of clip (the scissor of a pass that redraws only
// that rectangle) are answered false by add. Null: no clip.
void clipTo(const TexelRect* clip);
bool rehearsing();
// The draw of (x0, y0)-(x1, y1), as add takes it, whose content the primitive has fed into
// key; the GL state it depends on is added here.
void rehearse(float x0, float y0, float x1, float y1, const DrawKey& key, float margin = 1.0f);

// Whether a draw in the current GL colour, starting a pass that has drawn nothing yet, would
// leave the target as it is: a colour of alpha 0, modulated textures and no shader give
// fragments of alpha 0, which the pass's alpha blending adds nothing of. (The interface pass
// starts in white of alpha 0.) Asked only while nothing is drawn, as reading the current
// colour ends the renderer's batch of vertices.
bool startsInvisible();

}  // namespace drawnarea
