// Synthetic font files: one frame per glyph, drawn so a test can tell each glyph apart.
#include "encoders/FontFiles.h"

#include <vector>

#include "encoders/CelEncoder.h"
#include "gfx/FontTables.h"

namespace encoders {

// Draws a picture for each glyph from the sizes and advances in the font tables, and packs them in
// glyph order as a headerless CEL.
std::uint16_t glyphBodyIndex(int glyph) {
    return static_cast<std::uint16_t>(16 + glyph);
}

IndexedImage syntheticGlyph(int font, int glyph) {
    const fonts::FontSpec& spec = fonts::fontSpec(font);
    IndexedImage image(spec.cellWidth, spec.cellHeight);
    const int advance = fonts::glyphRecord(font, glyph).advance;
    // Stops at the advance or the cell's edge, whichever comes first. Glyph 5 gets body index 21
    // below its top row of index 1.
    for (int y = 0; y < spec.cellHeight; ++y)
        for (int x = 0; x < advance && x < spec.cellWidth; ++x)
            image.set(x, y, y == 0 ? kGlyphTopIndex : glyphBodyIndex(glyph));
    return image;
}

Bytes syntheticFontFile(int font) {
    std::vector<IndexedImage> glyphs;
    for (int glyph = 0; glyph < fonts::fontSpec(font).glyphCount; ++glyph)
        glyphs.push_back(syntheticGlyph(font, glyph));
    return encodeCel(glyphs, CelFrameHeader::None);
}

}  // namespace encoders
