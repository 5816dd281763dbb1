// The font page: the coded rows run bottom first, the page runs top first, so every glyph is turned
// over.
#include "gfx/FontPage.h"

#include "gfx/DecodeBuffer.h"
#include "gfx/FontTables.h"
#include "gfx/ImageData.h"

void composeFontPage(ImageData& frames, int font, DecodeBuffer& page) {
    const fonts::FontSpec& spec = fonts::fontSpec(font);
    const int w = spec.cellWidth;
    const int h = spec.cellHeight;
    page.allocate(static_cast<std::uint16_t>(spec.pageHeight),
                  static_cast<std::uint16_t>(spec.pageWidth));
    DecodeBuffer glyph(static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(w));
    const int frameCount = frames.frameCount();
    for (int row = 0; (row + 1) * h <= spec.pageHeight; ++row) {
        for (int column = 0; column < fonts::kCellsPerRow; ++column) {
            const int frame = row * fonts::kCellsPerRow + column;
            if (frame >= frameCount) return;
            glyph.reset();
            // The cell size is the frame size: a guess from the file's first row cannot move
            // glyphs.
            frames.decodeFrame(static_cast<std::uint32_t>(frame), glyph);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    page.setCell(column * w + x, row * h + (h - 1 - y), glyph.cell(x, y));
        }
    }
}
