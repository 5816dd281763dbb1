// Drawing an Image: one textured quad, coloured by its mode, through the bound-texture cache.
#include "gfx/Image.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "gfx/BoundTexture.h"
#include "gfx/CutOutDraw.h"
#include "gfx/DrawRecord.h"
#include "gfx/DrawnArea.h"
#include "gfx/TextureChanges.h"

namespace {

// What a tint adds on top of the texel: each channel's excess over 1, at most 1.
void secondaryOf(const Color& c) {
    auto excess = [](float v) { return std::clamp(v - 1.0f, 0.0f, 1.0f); };
    glSecondaryColor3f(excess(c.red), excess(c.green), excess(c.blue));
}

void primaryOf(const Color& c) {
    glColor4f(c.red, c.green, c.blue, c.alpha);
}

}  // namespace

Image::Image(std::unique_ptr<TextureBuild> build) : build_(std::move(build)) {
    workTexcoords_ = build_->texcoords;
    workRect_ = build_->pixels;
    textureWidth_ = build_->pageWidths.empty() ? 0.0f : build_->pageWidths[0];
    textureHeight_ = build_->pageHeights.empty() ? 0.0f : build_->pageHeights[0];
}

Image::~Image() {
    // A deleted name is handed out again: the cache must not claim a binding it no longer has.
    for (std::uint32_t id : build_->textureIds) {
        if (boundtexture::current() == static_cast<std::int32_t>(id)) boundtexture::forget();
        boundtexture::filtersReset(id);
    }
    if (!build_->textureIds.empty()) {
        glDeleteTextures(static_cast<GLsizei>(build_->textureIds.size()),
                         build_->textureIds.data());
        texturechanges::note(build_->textureIds.data(), build_->textureIds.size());
    }
}

void Image::emitQuad(int n, bool useWorkTexcoords, bool useWorkRect, bool lit) {
    const TexRect& t = useWorkTexcoords ? workTexcoords_ : build_->texcoords;
    const PixelRect& r = useWorkRect ? workRect_ : build_->pixels;
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float x1 = x0 + r.w, y1 = y0 + r.h;
    const ShapeCorner corners[4] = {{x0, y0, t.uMin, t.vMin},
                                    {x0, y1, t.uMin, t.vMax},
                                    {x1, y1, t.uMax, t.vMax},
                                    {x1, y0, t.uMax, t.vMin}};
    emitShape(n, corners, r, lit);
}

void Image::emitShape(int n, const ShapeCorner (&shape)[4], const PixelRect& bounds, bool lit) {
    if (n < 0 || n >= build_->pageCount) return;
    // Texturing stays on after a draw and the untextured draws switch it off: every switch
    // costs the software renderer a state validation, so runs of sprites keep it on.
    glEnable(GL_TEXTURE_2D);
    boundtexture::bind(build_->textureIds[n]);
    const float x0 = static_cast<float>(bounds.x), y0 = static_cast<float>(bounds.y);
    const float x1 = x0 + bounds.w, y1 = y0 + bounds.h;
    // A quad that blends to nothing costs the renderer its whole area all the same: only its
    // state is kept.
    if (colourMode_ == kImageColourNone && drawnarea::startsInvisible()) {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    const bool texelForPixel = showsTexelForPixel(n, shape);
    boundtexture::sampleNearest(build_->textureIds[n], texelForPixel);
    const bool rehearsed = drawnarea::rehearsing();
    bool narrowed = false;
    const bool reaches = rehearsed || drawnarea::addNarrowing(x0, y0, x1, y1, narrowed);
    const bool corners = colourMode_ == kImageColourCorners;
    // The colours are stored top-left, top-right, bottom-left, bottom-right.
    static constexpr int kColourOf[4] = {0, 2, 3, 1};
    if (colourMode_ == kImageColourTint) {
        primaryOf(cornerColours_[0]);
        if (lit) secondaryOf(cornerColours_[0]);
    }
    if (rehearsed) {
        DrawKey key;
        key.add(static_cast<std::int64_t>(build_->textureIds[n]));
        for (const ShapeCorner& c : shape) {
            for (float v : {c.x - x0, c.y - y0, c.u, c.v}) key.add(v);
        }
        key.add(static_cast<std::int64_t>(corners));
        key.add(static_cast<std::int64_t>(lit));
        if (corners) {
            for (const Color& c : cornerColours_) {
                for (float v : {c.red, c.green, c.blue, c.alpha}) key.add(v);
            }
        }
        drawnarea::rehearse(x0, y0, x1, y1, key);
    }
    if (rehearsed || !reaches) {
        // The state the shape's vertices would have left.
        if (corners && lit) secondaryOf(cornerColours_[kColourOf[3]]);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    // A filtered texel mixes its neighbours' alpha: only a texel for each pixel is cut out.
    cutout::use(cutOut_ && texelForPixel);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        if (corners) {
            primaryOf(cornerColours_[kColourOf[i]]);
            if (lit) secondaryOf(cornerColours_[kColourOf[i]]);
        }
        glTexCoord2f(shape[i].u, shape[i].v);
        glVertex2f(shape[i].x, shape[i].y);
    }
    glEnd();
    if (narrowed) drawnarea::endNarrowed();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

bool Image::showsTexelForPixel(int n, const ShapeCorner (&shape)[4]) const {
    if (!boundtexture::pixelExactPass() || n >= static_cast<int>(build_->pageWidths.size()) ||
        n >= static_cast<int>(build_->pageHeights.size())) {
        return false;
    }
    // Along each axis the shape must map pixels onto texels one to one (either way round) with
    // texel edges on pixel edges: then every pixel centre samples a texel centre.
    auto oneToOne = [&shape](auto position, auto texel) {
        float scale = 0.0f;
        bool found = false;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                const float dp = position(shape[j]) - position(shape[i]);
                if (std::fabs(dp) < 1e-3f) continue;
                const float s = (texel(shape[j]) - texel(shape[i])) / dp;
                if (std::fabs(std::fabs(s) - 1.0f) > 1e-3f) return false;
                if (found && std::fabs(s - scale) > 1e-3f) return false;
                scale = s;
                found = true;
            }
        }
        if (!found) return false;
        const float offset = texel(shape[0]) - scale * position(shape[0]);
        if (std::fabs(offset - std::round(offset)) > 1e-3f) return false;
        for (const ShapeCorner& c : shape) {
            if (std::fabs(texel(c) - scale * position(c) - offset) > 1e-3f) return false;
        }
        return true;
    };
    const float pageW = build_->pageWidths[n], pageH = build_->pageHeights[n];
    return oneToOne([](const ShapeCorner& c) { return c.x; },
                    [pageW](const ShapeCorner& c) { return c.u * pageW; }) &&
           oneToOne([](const ShapeCorner& c) { return c.y; },
                    [pageH](const ShapeCorner& c) { return c.v * pageH; });
}

void Image::drawQuad(int n, bool useWorkTexcoords, bool useWorkRect) {
    emitQuad(n, useWorkTexcoords, useWorkRect, false);
}

void Image::drawQuadLit(int n, bool useWorkTexcoords, bool useWorkRect) {
    // The colour sum goes off again after the draw: left on, every later draw would pay for
    // adding a black secondary colour at every pixel, which costs the software renderer more
    // than switching it.
    glEnable(GL_COLOR_SUM);
    emitQuad(n, useWorkTexcoords, useWorkRect, true);
    endLitDraw();
}

void Image::endLitDraw() {
    glSecondaryColor3f(0.0f, 0.0f, 0.0f);
    glDisable(GL_COLOR_SUM);
}

void Image::drawShape(int n, const ShapeCorner (&corners)[4], const PixelRect& bounds, bool lit) {
    if (!lit) {
        emitShape(n, corners, bounds, false);
        return;
    }
    glEnable(GL_COLOR_SUM);
    emitShape(n, corners, bounds, true);
    endLitDraw();
}

void Image::draw(int x, int y, bool lit) {
    workRect_ = PixelRect{x, y, build_->pixels.w, build_->pixels.h};
    if (lit)
        drawQuadLit(0, false, true);
    else
        drawQuad(0, false, true);
}

void Image::drawCentered(int n, int x, int y, bool lit) {
    const int w = build_->pixels.w, h = build_->pixels.h;
    workRect_ = PixelRect{x - (w >> 1), y - (h >> 1), w, h};
    if (lit)
        drawQuadLit(n, false, true);
    else
        drawQuad(n, false, true);
}

void Image::drawRegion(int n, int x, int y, int sx, int sy, int w, int h, bool lit) {
    workRect_ = PixelRect{x, y, w, h};
    workTexcoords_ = TexRect{sx / textureWidth_, sy / textureHeight_, (sx + w) / textureWidth_,
                             (sy + h) / textureHeight_};
    drawWith(n, lit);
}

void Image::drawStretched(int x0, int y0, int x1, int y1, int n, bool lit) {
    workRect_ = PixelRect{x0, y0, x1 - x0, y1 - y0};
    const TexRect& d = build_->texcoords;
    // Pulled in a little so linear filtering does not reach the texels beyond the picture.
    workTexcoords_ = TexRect{d.uMin + 0.01f, d.vMin + 0.01f, d.uMax - 0.01f, d.vMax - 0.01f};
    drawWith(n, lit);
}

void Image::setTint(const Color& tint) {
    colourMode_ = kImageColourTint;
    cornerColours_[0] = tint;
}

void Image::setCornerColours(const Color& topLeft, const Color& topRight, const Color& bottomLeft,
                             const Color& bottomRight) {
    colourMode_ = kImageColourCorners;
    cornerColours_[0] = topLeft;
    cornerColours_[1] = topRight;
    cornerColours_[2] = bottomLeft;
    cornerColours_[3] = bottomRight;
}

void Image::clearColours() {
    colourMode_ = kImageColourNone;
    cutOut_ = false;
    for (Color& c : cornerColours_) c = Color{};
}
