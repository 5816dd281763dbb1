// The drawn rectangles of a pass and the one process-wide pointer to the area being recorded.
#include "gfx/DrawnArea.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "gfx/DrawRecord.h"
#include "gfx/OpaqueCover.h"

TexelRect TexelRect::unite(const TexelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

TexelRect TexelRect::intersect(const TexelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void mergeOverlapping(std::vector<TexelRect>& rects) {
    rects.erase(
        std::remove_if(rects.begin(), rects.end(), [](const TexelRect& r) { return r.empty(); }),
        rects.end());
    // A union can reach rectangles that neither half reached: start over after each one.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                if (!rects[i].overlaps(rects[j])) continue;
                rects[i] = rects[i].unite(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
}

void DrawnArea::reset(int width, int height) {
    rects_.clear();
    width_ = width;
    height_ = height;
}

void DrawnArea::add(TexelRect rect) {
    rect = rect.intersect(TexelRect{0, 0, width_, height_});
    if (rect.empty()) return;
    for (const TexelRect& r : rects_) {
        if (r.intersect(rect).area() == rect.area()) return;  // already inside one
    }
    rects_.push_back(rect);
    mergeOverlapping(rects_);
    while (static_cast<int>(rects_.size()) > kMaxRects) {
        // Join the pair whose union adds the least area that nothing was drawn on.
        std::size_t bestI = 0, bestJ = 1;
        long long bestGrowth = -1;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const long long growth =
                    rects_[i].unite(rects_[j]).area() - rects_[i].area() - rects_[j].area();
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects_[bestI] = rects_[bestI].unite(rects_[bestJ]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestJ));
        mergeOverlapping(rects_);
    }
}

namespace drawnarea {
namespace {
DrawnArea* current = nullptr;
std::vector<DrawRecord>* rehearsal = nullptr;
const TexelRect* clip = nullptr;
const OpaqueCover* cull = nullptr;
TexelRect cullOpen;
int cullWindowHeight = 0;

long long flushBudget = 0;
long long sentSinceFlush = 0;

// Counts a draw of (x0, y0)-(x1, y1) towards the next flush.
void noteSent(float x0, float y0, float x1, float y1) {
    if (flushBudget <= 0 || rehearsal) return;
    sentSinceFlush += static_cast<long long>(std::fabs((x1 - x0) * (y1 - y0)));
    if (sentSinceFlush < flushBudget) return;
    sentSinceFlush = 0;
    glFlush();
}

void scissorTo(const TexelRect& r) {
    glScissor(r.x0, cullWindowHeight - r.y1, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0));
}
}  // namespace

void record(DrawnArea* area) {
    current = area;
}

DrawnArea* recording() {
    return current;
}

namespace {

// The texels (x0, y0)-(x1, y1) in modelview coordinates cover, widened by margin; false when
// no plain rectangle holds them (the whole target then).
bool toTexels(float x0, float y0, float x1, float y1, float margin, TexelRect& out) {
    // Translations and scales of the modelview move the drawing: its corners go through it.
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    if (m[3] != 0.0f || m[7] != 0.0f || m[15] != 1.0f) {
        return false;  // a projective modelview: no plain rectangle holds it
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
    for (int i = 0; i < 4; ++i) {
        const float x = xs[i & 1], y = ys[i >> 1];
        const float tx = m[0] * x + m[4] * y + m[12];
        const float ty = m[1] * x + m[5] * y + m[13];
        if (i == 0 || tx < minX) minX = tx;
        if (i == 0 || tx > maxX) maxX = tx;
        if (i == 0 || ty < minY) minY = ty;
        if (i == 0 || ty > maxY) maxY = ty;
    }
    if (!(minX == minX) || !(maxX == maxX) || !(minY == minY) || !(maxY == maxY)) {
        return false;  // a matrix no one can follow
    }
    // Far outside the target is outside it: clamped before the conversion to int.
    auto clampToInt = [](float v) { return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f)); };
    out = TexelRect{clampToInt(std::floor(minX - margin)), clampToInt(std::floor(minY - margin)),
                    clampToInt(std::ceil(maxX + margin)), clampToInt(std::ceil(maxY + margin))};
    return true;
}

// Under the cull: false when the draw lands wholly outside the pass's open part or wholly on
// covered texels. reach is its rectangle within the open part, empty when its place is not
// known (it is then drawn).
bool showsUnderCull(float x0, float y0, float x1, float y1, float margin, TexelRect& reach) {
    reach = TexelRect{};
    TexelRect onWindow;
    if (!toTexels(x0, y0, x1, y1, margin, onWindow)) return true;
    reach = onWindow.intersect(cullOpen);
    return !reach.empty() && !cull->covers(onWindow);
}

}  // namespace

bool add(float x0, float y0, float x1, float y1, float margin) {
    noteSent(x0, y0, x1, y1);
    if (!current) {
        if (!cull || rehearsal) return true;
        TexelRect reach;
        return showsUnderCull(x0, y0, x1, y1, margin, reach);
    }
    TexelRect rect;
    if (!toTexels(x0, y0, x1, y1, margin, rect)) {
        current->addAll();
        return true;
    }
    current->add(rect);
    return !clip || rect.overlaps(*clip);
}

void flushEvery(long long pixels) {
    flushBudget = pixels;
    sentSinceFlush = 0;
}

void cullTo(const OpaqueCover* cover, const TexelRect& open, int windowHeight) {
    cull = cover;
    cullOpen = open;
    cullWindowHeight = windowHeight;
    if (cover) scissorTo(open);
}

bool addNarrowing(float x0, float y0, float x1, float y1, bool& narrowed) {
    narrowed = false;
    if (current || !cull || rehearsal) return add(x0, y0, x1, y1);
    noteSent(x0, y0, x1, y1);
    TexelRect reach;
    if (!showsUnderCull(x0, y0, x1, y1, 1.0f, reach)) return false;
    if (reach.empty()) return true;
    const TexelRect open = cull->uncoveredBoundsIn(reach);
    if (open.empty()) return false;
    // A scissor of nearly all of it saves less than the state change costs.
    if (open.area() * 10 >= reach.area() * 9) return true;
    scissorTo(open);
    narrowed = true;
    return true;
}

void endNarrowed() {
    if (cull) scissorTo(cullOpen);
}

void clipTo(const TexelRect* rect) {
    clip = rect;
}

void rehearseInto(std::vector<DrawRecord>* records) {
    rehearsal = records;
}

bool rehearsing() {
    return rehearsal != nullptr;
}

void rehearse(float x0, float y0, float x1, float y1, const DrawKey& drawn, float margin) {
    if (!rehearsal) return;
    DrawKey key = drawn;
    add(x0, y0, x1, y1, margin);
    DrawRecord record;
    record.unknown = !toTexels(x0, y0, x1, y1, margin, record.rect);
    drawrecord::addGlState(key, &record.texture);
    record.key = key.value();
    rehearsal->push_back(record);
}

void addAll() {
    if (current) current->addAll();
    if (rehearsal) {
        DrawRecord record;
        record.unknown = true;
        rehearsal->push_back(record);
    }
}

bool startsInvisible() {
    if (!current || !current->empty()) return false;
    GLfloat colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    if (colour[3] != 0.0f || !glIsEnabled(GL_BLEND)) return false;
    GLint program = 0, env = 0, srcRgb = 0, dstRgb = 0, srcAlpha = 0, dstAlpha = 0;
    GLint equationRgb = 0, equationAlpha = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    glGetIntegerv(GL_BLEND_SRC_RGB, &srcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &dstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &srcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &dstAlpha);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &equationRgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &equationAlpha);
    return program == 0 && env == GL_MODULATE &&
           !(GLEW_ARB_fragment_program && glIsEnabled(GL_FRAGMENT_PROGRAM_ARB)) &&
           srcRgb == GL_SRC_ALPHA && dstRgb == GL_ONE_MINUS_SRC_ALPHA &&
           (srcAlpha == GL_SRC_ALPHA || srcAlpha == GL_ZERO) &&
           (dstAlpha == GL_ONE_MINUS_SRC_ALPHA || dstAlpha == GL_ONE) &&
           equationRgb == GL_FUNC_ADD && equationAlpha == GL_FUNC_ADD;
}

}  // namespace drawnarea
