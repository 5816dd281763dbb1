// The kit's three bitmap fonts with real letter shapes: DejaVu Sans Bold (Debian's
// fonts-dejavu-core, a free licence) rasterised with FreeType without smoothing, one glyph per
// cell, each letter squeezed into its advance, in the palettes' white with a black shadow, so
// text reads on any picture and the fonts' tables colour it.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "GlyphRasteriser.h"
#include "KitPictures.h"
#include "encoders/CelEncoder.h"
#include "encoders/IndexedImage.h"
#include "gfx/FontTables.h"

namespace datakit {
namespace {

using encoders::IndexedImage;
using encoders::kTransparentPixel;

constexpr std::uint16_t kShadowIndex = 0;  // black in every kit palette, kept by every table

// How tall a font's capitals are and the first cell row under them.
struct Shape {
    int capHeight;
    int baseline;
};
Shape shapeOf(int font) {
    static const Shape kShapes[fonts::kFontCount] = {{8, 9}, {15, 19}, {32, 40}};
    return kShapes[font];
}

// The character glyph i draws (capitals before small letters), or 0 for a glyph no character
// maps to.
char characterOf(int font, int glyph) {
    for (int c = 32; c < 127; ++c) {
        if (fonts::glyphIndex(static_cast<char>(c), font) == glyph) return static_cast<char>(c);
    }
    return 0;
}

IndexedImage letter(Rasteriser& fonts, int font, int glyph, int pixels, std::uint8_t colour) {
    const fonts::FontSpec& spec = fonts::fontSpec(font);
    const Shape shape = shapeOf(font);
    IndexedImage image(spec.cellWidth, spec.cellHeight);
    const char c = characterOf(font, glyph);
    if (c != 0 && c != ' ') {
        // The letter and its shadow stay inside the advance, the larger fonts with a column
        // to spare, so neighbours never touch.
        const int shadow = font == fonts::kBig ? 2 : 1;
        const int gap = font == fonts::kSmall ? 0 : 1;
        const int room = std::max(1, fonts::glyphRecord(font, glyph).advance - shadow - gap);
        double xScale = 1.0;
        Bitmap b = fonts.render(c, pixels, xScale);
        for (int tries = 0; tries < 4 && b.width > room; ++tries) {
            xScale *= double(room) / double(b.width);
            b = fonts.render(c, pixels, xScale);
        }
        const int x0 = std::max(0, (room - b.width) / 2);
        const int y0 = shape.baseline - b.top;
        auto put = [&](int x, int y, std::uint16_t value) {
            if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.set(x, y, value);
        };
        for (int y = 0; y < b.rows; ++y)
            for (int x = 0; x < b.width; ++x)
                if (b.at(x, y)) put(x0 + x + shadow, y0 + y + shadow, kShadowIndex);
        for (int y = 0; y < b.rows; ++y)
            for (int x = 0; x < b.width; ++x)
                if (b.at(x, y)) put(x0 + x, y0 + y, colour);
    }
    // The game reads a font's cell width from the bottom row of its first glyph, which must
    // therefore be one opaque run: the shadow fills it.
    if (glyph == 0) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, image.height - 1) == kTransparentPixel) {
                image.set(x, image.height - 1, kShadowIndex);
            }
        }
    }
    return image;
}

}  // namespace

void addFonts(DataKit& kit) {
    Rasteriser rasteriser;
    for (int font = 0; font < fonts::kFontCount; ++font) {
        const fonts::FontSpec& spec = fonts::fontSpec(font);
        const std::uint8_t colour = kPlainTextIndex;
        const int pixels = rasteriser.pixelsForCapitals(shapeOf(font).capHeight);
        std::vector<IndexedImage> glyphs;
        for (int i = 0; i < spec.glyphCount; ++i)
            glyphs.push_back(letter(rasteriser, font, i, pixels, colour));
        kit.add(KitArchive::Base, spec.fileName,
                encoders::encodeCel(glyphs, encoders::CelFrameHeader::None));
    }
}

}  // namespace datakit
