// Where drawText puts each glyph quad and which part of the font page it shows.
#include "gfx/Font.h"

// Works out glyph geometry without touching GL or any Font object. makeVerticalClip turns rows to
// cut into texture units, and layoutQuads applies both forms to each quad while a pen moves right
// by each glyph's advance. Callers pass the clip in, so the same arguments give the same quads.
std::vector<GlyphQuad> Font::layoutQuads(const std::string& text, int x, int y, int font,
                                         bool centred, const VerticalClip& clip) {
    std::vector<GlyphQuad> quads;
    if (text.empty() || !fonts::validFont(font)) return quads;
    const fonts::FontSpec& spec = fonts::fontSpec(font);
    const int w = spec.cellWidth;
    const int h = spec.cellHeight;
    if (clip.top + clip.bottom >= h) return quads;

    // Integer halving: a text 25 pixels wide starts 12 left of x.
    const int x0 = centred ? x - textWidth(text, font) / 2 : x;
    const float texWidth = static_cast<float>(spec.textureWidth);
    const float texHeight = static_cast<float>(spec.textureHeight);
    const float du = w / texWidth;
    const float dv = h / texHeight;
    quads.reserve(text.size());
    int pen = 0;
    for (char c : text) {
        const int glyph = fonts::glyphIndex(c, font);
        if (glyph < 0) continue;
        const fonts::GlyphRecord& record = fonts::glyphRecord(font, glyph);
        const float u = w * record.column / texWidth;
        const float v = h * record.row / texHeight;
        GlyphQuad quad{static_cast<float>(x0 + pen),
                       static_cast<float>(y),
                       static_cast<float>(x0 + pen + w),
                       static_cast<float>(y + h),
                       u,
                       v,
                       u + du,
                       v + dv};
        // Screen and texture edges move in by the same rows, so the glyph is cut, not squeezed.
        // With y 100, a 16-row cell, top 4 and bottom 2, the quad runs from 104 to 114.
        if (clip.active) {
            quad.top = static_cast<float>(y + clip.top);
            quad.vMin = v + clip.topV;
            quad.bottom = static_cast<float>(y + h - clip.bottom);
            quad.vMax = v + dv - clip.bottomV;
        }
        quads.push_back(quad);
        // The quad is a full cell wide whatever the advance, so neighbours overlap where the
        // advance is smaller.
        pen += record.advance;
    }
    return quads;
}

VerticalClip Font::makeVerticalClip(const VerticalClip& previous, int font, int top, int bottom) {
    VerticalClip clip = previous;
    if (!fonts::validFont(font)) return clip;
    const fonts::FontSpec& spec = fonts::fontSpec(font);
    const float cellHeight = static_cast<float>(spec.cellHeight);
    const float texHeight = static_cast<float>(spec.textureHeight);
    if (top >= 0) {
        clip.top = top;
        // The cell height cancels out, leaving top / texHeight: 4 rows of a 128-row texture give
        // 0.03125.
        clip.topV = (cellHeight / texHeight) * (top / cellHeight);
    }
    if (bottom >= 0) {
        clip.bottom = bottom;
        clip.bottomV = (cellHeight / texHeight) * (bottom / cellHeight);
    }
    clip.active = true;
    return clip;
}
