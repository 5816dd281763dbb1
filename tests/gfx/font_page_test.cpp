// Glyph frames laid out on the font page: eight a row, right side up, cut at the page's last row.
#include <gtest/gtest.h>

#include "encoders/CelEncoder.h"
#include "encoders/FontFiles.h"
#include "gfx/DecodeBuffer.h"
#include "gfx/FontPage.h"
#include "gfx/FontTables.h"
#include "gfx/IcelData.h"
#include "gfx/PictureFixtures.h"

namespace {

using picturetest::fileOf;

// Goes through each font and probes two or three pixels per glyph instead of comparing whole
// pages: the cell's top-left corner, the bottom row at the last column of the advance, and the
// first column past the advance.
TEST(FontPageTest, EveryGlyphLandsInItsCellRightSideUp) {
    for (int font = 0; font < fonts::kFontCount; ++font) {
        const fonts::FontSpec& spec = fonts::fontSpec(font);
        IcelData frames;
        ASSERT_TRUE(frames.load(fileOf(encoders::syntheticFontFile(font))));
        DecodeBuffer page;
        composeFontPage(frames, font, page);
        ASSERT_EQ(page.width(), spec.pageWidth);
        ASSERT_EQ(page.height(), spec.pageHeight);
        for (int glyph = 0; glyph < spec.glyphCount; ++glyph) {
            // Cells fill left to right, then down: the small font's glyph 67 is in column 3, row
            // 8, so its 13 x 11 cell starts at (39, 88).
            const int left = glyph % 8 * spec.cellWidth;
            const int top = glyph / 8 * spec.cellHeight;
            const int advance = fonts::glyphRecord(font, glyph).advance;
            EXPECT_EQ(page.cell(left, top), encoders::kGlyphTopIndex) << font << ' ' << glyph;
            EXPECT_EQ(page.cell(left + advance - 1, top + spec.cellHeight - 1),
                      encoders::glyphBodyIndex(glyph))
                << font << ' ' << glyph;
            // A glyph whose advance fills its cell has no spare column; left + advance would then
            // be in the next cell.
            if (advance < spec.cellWidth) {
                EXPECT_EQ(page.cell(left + advance, top + 1), DecodeBuffer::kTransparent);
            }
        }
    }
    // The small font's page has four cells past its last glyph; they stay transparent.
    IcelData frames;
    ASSERT_TRUE(frames.load(fileOf(encoders::syntheticFontFile(0))));
    DecodeBuffer page;
    composeFontPage(frames, 0, page);
    // Cells 68 to 71 are columns 4 to 7 of row 8.
    for (int cell = 68; cell < 72; ++cell) {
        EXPECT_EQ(page.cell(cell % 8 * 13, cell / 8 * 11), DecodeBuffer::kTransparent);
    }
}

TEST(FontPageTest, FramesPastThePageAndShortFilesAreHandled) {
    // 80 frames for a page of 72 cells: the last 8 have no cell; 3 frames fill 3 cells.
    for (int frameCount : {80, 3}) {
        std::vector<encoders::IndexedImage> glyphs;
        // The small font has 68 glyphs, so frames 68 to 79 repeat glyphs 0 to 11.
        for (int i = 0; i < frameCount; ++i) glyphs.push_back(encoders::syntheticGlyph(0, i % 68));
        IcelData frames;
        ASSERT_TRUE(
            frames.load(fileOf(encoders::encodeCel(glyphs, encoders::CelFrameHeader::None))));
        DecodeBuffer page;
        composeFontPage(frames, 0, page);
        // Cell 71, the page's last, is filled only when a frame 71 exists.
        EXPECT_EQ(page.cell(7 * 13, 8 * 11),
                  frameCount > 71 ? encoders::kGlyphTopIndex : DecodeBuffer::kTransparent);
        EXPECT_EQ(page.cell(2 * 13, 0), encoders::kGlyphTopIndex);
        EXPECT_EQ(page.cell(3 * 13, 0),
                  frameCount > 3 ? encoders::kGlyphTopIndex : DecodeBuffer::kTransparent);
    }
}

TEST(FontPageTest, ADamagedGlyphKeepsWhatDecodedAndLeavesTheOthers) {
    encoders::Bytes file = encoders::syntheticFontFile(0);
    // Cut the file inside the last glyph's runs.
    file.resize(file.size() - 5);
    const std::uint32_t end = static_cast<std::uint32_t>(file.size());
    // The offset table follows a four-byte count, and its entry 68, at byte 276, holds the end of
    // the last frame. It must match the shortened size, so that the damage is confined to glyph
    // 67's runs. Only the low two bytes are rewritten.
    file[4 + 4 * 68] = end & 0xFF;
    file[5 + 4 * 68] = (end >> 8) & 0xFF;
    IcelData frames;
    ASSERT_TRUE(frames.load(fileOf(file)));
    DecodeBuffer page;
    composeFontPage(frames, 0, page);
    EXPECT_EQ(page.cell(3 * 13, 8 * 11 + 10),
              encoders::glyphBodyIndex(67));  // bottom row decodes first
    // Glyph 66, the cut glyph's left neighbour, is complete up to its top row.
    EXPECT_EQ(page.cell(2 * 13, 8 * 11), encoders::kGlyphTopIndex);
}

}  // namespace
