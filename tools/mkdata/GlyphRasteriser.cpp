// FreeType's monochrome glyphs of the kit's one font file.
#include "GlyphRasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace datakit {
namespace {

// Opens one font through FreeType and turns single characters into one-bit bitmaps with their pen
// offsets. render resizes the shared face and overwrites its glyph slot, so it copies the pixels
// out before returning; pixelsForCapitals finds its size by rendering H repeatedly.
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

Rasteriser::Rasteriser() {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, kFontFile, 0, &face_) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library_);
        throw std::runtime_error(std::string("cannot read the font ") + kFontFile +
                                 " (Debian package fonts-dejavu-core)");
    }
}

Rasteriser::~Rasteriser() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

Bitmap Rasteriser::render(char c, int pixels, double xScale) {
    Bitmap b;
    // FreeType sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 12 pixels give
    // 768.
    const auto height = static_cast<FT_F26Dot6>(pixels * 64);
    const auto width = static_cast<FT_F26Dot6>(pixels * 64 * xScale + 0.5);
    if (FT_Set_Char_Size(face_, width, height, 72, 72) != 0) return b;
    if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) !=
        0) {
        return b;
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& map = slot->bitmap;
    b.left = slot->bitmap_left;
    b.top = slot->bitmap_top;
    b.advance = static_cast<int>(slot->advance.x / 64);
    b.width = static_cast<int>(map.width);
    b.rows = static_cast<int>(map.rows);
    b.ink.assign(static_cast<std::size_t>(b.width) * b.rows, false);
    for (int y = 0; y < b.rows; ++y) {
        const unsigned char* row = map.buffer + static_cast<std::ptrdiff_t>(y) * map.pitch;
        for (int x = 0; x < b.width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
            b.ink[static_cast<std::size_t>(y) * b.width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    return b;
}

int Rasteriser::pixelsForCapitals(int capHeight) {
    int best = capHeight;
    for (int px = capHeight; px <= 3 * capHeight; ++px) {
        if (render('H', px, 1.0).rows <= capHeight) best = px;
    }
    return best;
}

}  // namespace datakit
