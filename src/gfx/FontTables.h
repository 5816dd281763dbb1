// The three bitmap fonts as compiled-in data: files, cell and page sizes, colour variants,
// which character each glyph draws and how far the pen moves after it.
#pragma once
#include <array>
#include <cstdint>

namespace fonts {

constexpr int kSmall = 0;
constexpr int kMedium = 1;
constexpr int kBig = 2;
constexpr int kFontCount = 3;

// Glyph cells are laid out eight to a page row.
constexpr int kCellsPerRow = 8;
constexpr int kMaxVariants = 5;

// One coloured page of a font: the variant number drawText selects it with and the TRN
// table it is coloured through (null for the plain page, always the first).
struct FontVariant {
    int number;
    const char* colourMixFile;
};

struct FontSpec {
    const char* fileName;
    int cellWidth;
    int cellHeight;
    int pageWidth;
    int pageHeight;
    int textureWidth;
    int textureHeight;
    int glyphCount;
    int variantCount;
    std::array<FontVariant, kMaxVariants> variants;
};

// Where a glyph sits on its page and its advance in pixels.
struct GlyphRecord {
    std::int8_t row;
    std::int8_t column;
    std::int8_t advance;
};

bool validFont(int font);
// The table row of fonts 0 to 2; callers check validFont first.
const FontSpec& fontSpec(int font);
// The glyph a character is drawn with (lower case as the capitals), or -1 when the font has none.
int glyphIndex(char c, int font);
const GlyphRecord& glyphRecord(int font, int glyph);
// The advance of the character's glyph; 0 for a character without one.
int characterAdvance(char c, int font);
// The slot of a variant number among the font's textures: the coloured page it names, else 0.
int variantSlot(int font, int variant);

}  // namespace fonts
