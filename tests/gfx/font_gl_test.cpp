// The fonts built from synthetic font files, drawn for real into the window and read back.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>

#include "common/Errors.h"
#include "encoders/FontFiles.h"
#include "encoders/PaletteFiles.h"
#include "formats/Palette.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/ImageLoader.h"
#include "support/FontIconArchive.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"

namespace {

using testsupport::windowPixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

// Gives each test its own archive and Font, so a pending clip or a page already built in one test
// does not reach the next. The palette comes from ImageLoader::instance(), which the fixture does
// not own.
class FontGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        resetColor();
        // The archive must stand before the Font is made: the constructor reads the font files and
        // throws a fileError when one cannot be read.
        archive_ = std::make_unique<testsupport::GfxArchive>(std::vector<encoders::ArchiveEntry>{});
        font_ = std::make_unique<Font>(ImageLoader::instance());
    }
    // The font goes before the archive it was built from, and the error check comes last so that
    // it also catches GL errors raised while the font is destroyed.
    void TearDown() override {
        font_.reset();
        archive_.reset();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // The colour of palette index i as the general palette gives it.
    static void expectIndex(int x, int y, int index, const char* what) {
        // The palette is looked up at the time of the call, so this fits only while the palette
        // stands as it did when the font was made.
        const Rgb c =
            ImageLoader::instance().generalPalette()->entry(static_cast<std::uint8_t>(index));
        const auto got = windowPixel(x, y);
        EXPECT_EQ(got[0], c.r) << what << " at " << x << ',' << y;
        EXPECT_EQ(got[1], c.g) << what << " at " << x << ',' << y;
        EXPECT_EQ(got[2], c.b) << what << " at " << x << ',' << y;
    }
    static void expectBackground(int x, int y, const char* what) {
        const auto got = windowPixel(x, y);
        // Channel values are not negative, so the sum is 0 only for pure black.
        EXPECT_EQ(got[0] + got[1] + got[2], 0) << what << " at " << x << ',' << y;
    }

    std::unique_ptr<testsupport::GfxArchive> archive_;
    std::unique_ptr<Font> font_;
};

TEST_F(FontGlTest, PagesAreTexturesOfTheTableSizes) {
    // Indexed by font number, so a further font needs its page size added here.
    const int sizes[] = {128, 256, 512};
    for (int font = 0; font < fonts::kFontCount; ++font) {
        for (int slot = 0; slot < fonts::fontSpec(font).variantCount; ++slot) {
            const FontTexture& page = font_->texture(font, slot);
            EXPECT_NE(page.id, 0u) << font << ' ' << slot;
            EXPECT_EQ(page.width, sizes[font]);
            EXPECT_EQ(page.height, sizes[font]);
        }
    }
}

// The top row of a glyph has an index of its own and the rows below have the glyph's body index,
// so an upside-down glyph would show the wrong colour at both ends. B starts at 20 + a and its
// last column is 20 + a + b - 1; the columns on either side of the text must stay black.
TEST_F(FontGlTest, GlyphsAreDrawnUprightAndMovedByTheirAdvances) {
    for (int font = 0; font < fonts::kFontCount; ++font) {
        const fonts::FontSpec& spec = fonts::fontSpec(font);
        const int y = 10 + 60 * font;
        // "AB": A is glyph 0, B glyph 1 starting after A's advance.
        font_->drawText("AB", 20, y, 0, font, false);
        const int a = fonts::glyphRecord(font, 0).advance;
        const int b = fonts::glyphRecord(font, 1).advance;
        expectIndex(20, y, encoders::kGlyphTopIndex, "top row of A");
        expectIndex(20, y + spec.cellHeight - 1, encoders::glyphBodyIndex(0), "bottom row of A");
        expectIndex(20 + a, y + 1, encoders::glyphBodyIndex(1), "B");
        expectIndex(20 + a + b - 1, y + spec.cellHeight - 1, encoders::glyphBodyIndex(1),
                    "B's end");
        expectBackground(20 + a + b, y + 1, "after B");
        expectBackground(19, y + 1, "before A");
        expectBackground(20, y + spec.cellHeight, "under A");
    }
}

TEST_F(FontGlTest, CentredTextStartsHalfItsWidthLeft) {
    // GOLD is 36 wide in the small font: it starts at 100 - 18.
    font_->drawText("GOLD", 100, 200, 0, 0, true);
    // G is glyph 6, counting from A as 0. Column 82 is its first and 81 the last one before it;
    // row 205 lies below the differently coloured top row.
    expectIndex(82, 205, encoders::glyphBodyIndex(6), "G");
    expectBackground(81, 205, "left of G");
}

TEST_F(FontGlTest, VariantsPickTheColouredPagesAndOthersThePlainOne) {
    struct Case {
        int font, variant, slot;
    };
    // The slot depends on the font as well as the variant: variant 5 has slot 1 in fonts 1 and 2
    // but falls back to the plain slot 0 in font 0.
    const Case cases[] = {{0, 2, 1}, {0, 3, 2}, {0, 4, 3}, {0, 6, 4}, {0, 5, 0},
                          {0, 1, 0}, {1, 5, 1}, {1, 2, 0}, {2, 5, 1}};
    int y = 10;
    for (const Case& k : cases) {
        font_->drawText("A", 300, y, k.variant, k.font, false);
        const int index = k.slot == 0 ? encoders::glyphBodyIndex(0)
                                      : testsupport::fontVariantIndex(k.font, k.slot);
        expectIndex(300, y + 2, index, "variant");
        // Steps past the whole cell and two rows more, so the next letter does not cover this one.
        y += fonts::fontSpec(k.font).cellHeight + 2;
    }
}

TEST_F(FontGlTest, APageFirstDrawnAfterThePaletteTurnedKeepsTheColoursOfItsMaking) {
    // The pages are built on first use; the general palette turns in play meanwhile.
    Palette& general = *ImageLoader::instance().generalPalette();
    const auto index = static_cast<std::uint8_t>(encoders::glyphBodyIndex(0));
    const Rgb made = general.entry(index);
    general.rotate(0, 255);
    const bool turned = !(general.entry(index) == made);
    // The first text this Font draws in font 1, so its page is built here, after the turn, yet
    // must show the colour read before it.
    font_->drawText("A", 400, 60, 0, 1, false);
    const auto got = windowPixel(400, 62);
    // With the turn above these 254 make 255, a full round. The palette is shared through the
    // loader, so a check that returns early must not come between the first turn and this loop.
    for (int turn = 1; turn < 255; ++turn) general.rotate(0, 255);  // back as it was
    EXPECT_TRUE(turned) << "the turn must change the glyph's colour";
    EXPECT_EQ(got[0], made.r);
    EXPECT_EQ(got[1], made.g);
    EXPECT_EQ(got[2], made.b);
    ASSERT_TRUE(general.entry(index) == made);
}

TEST_F(FontGlTest, TheCurrentColourTintsTheGlyphs) {
    // The current colour multiplies the glyph's: red times 1 stays c.r, green and blue times 0
    // become 0.
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    font_->drawText("A", 500, 20, 0, 0, false);
    resetColor();
    const Rgb c = ImageLoader::instance().generalPalette()->entry(
        static_cast<std::uint8_t>(encoders::glyphBodyIndex(0)));
    const auto got = windowPixel(500, 25);
    EXPECT_EQ(got[0], c.r);
    EXPECT_EQ(got[1], 0);
    EXPECT_EQ(got[2], 0);
}

TEST_F(FontGlTest, AVerticalClipCutsTheNextLineOnly) {
    // Cuts four rows from the top of font 0, leaving 304 to 310 of the cell's rows 300 to 310; the
    // -1 leaves the bottom row in place.
    font_->setVerticalClip(0, 4, -1);
    font_->drawText("A", 50, 300, 0, 0, false);
    for (int row = 0; row < 4; ++row) expectBackground(50, 300 + row, "clipped row");
    expectIndex(50, 304, encoders::glyphBodyIndex(0), "fifth row");
    expectIndex(50, 310, encoders::glyphBodyIndex(0), "last row");
    // Drawing the text used up the clip, so the next line needs no call to clear it.
    EXPECT_FALSE(font_->verticalClip().active);

    font_->drawText("A", 80, 300, 0, 0, false);
    expectIndex(80, 300, encoders::kGlyphTopIndex, "the line after is whole");

    // Bottom rows too, in the medium font.
    font_->setVerticalClip(1, 2, 5);
    // Two rows off the top and five off the bottom leave 302 to 316, so 301 and 317 are the
    // nearest rows that must stay black.
    font_->drawText("A", 110, 300, 0, 1, false);
    expectBackground(110, 301, "top cut");
    expectIndex(110, 302, encoders::glyphBodyIndex(0), "first row kept");
    expectIndex(110, 316, encoders::glyphBodyIndex(0), "last row kept");
    expectBackground(110, 317, "bottom cut");
}

TEST_F(FontGlTest, AClipOfTheWholeCellDrawsNothingAndIsUsedUp) {
    // 6 + 5 = 11 rows, the full cell height of the small font, so no row is left to draw. The clip
    // must still be used up, or the next line would vanish too.
    font_->setVerticalClip(0, 6, 5);
    font_->drawText("A", 50, 400, 0, 0, false);
    for (int row = 0; row < 11; ++row) expectBackground(50, 400 + row, "nothing drawn");
    EXPECT_FALSE(font_->verticalClip().active);
    font_->drawText("A", 50, 420, 0, 0, false);
    expectIndex(50, 420, encoders::kGlyphTopIndex, "next line whole");
}

// A plain TEST, because the fixture's SetUp would build a working Font first; here the constructor
// itself has to fail.
TEST(FontFilesTest, AMissingOrDamagedFontFileIsAFileError) {
    KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
    // The loader's palettes and every font file but the medium one.
    std::vector<encoders::ArchiveEntry> files = {
        {"palette\\general.pal", encoders::encodePal(encoders::distinctPalette())},
        {"levels\\towndata\\town.pal", encoders::encodePal(encoders::distinctPalette())}};
    for (const auto& f : testsupport::fontFiles())
        if (f.name != "data\\medtexts.cel") files.push_back(f);
    {
        testsupport::GfxArchive archive(files, false);
        try {
            Font font(ImageLoader::instance());
            // Reached only if the constructor returned without throwing.
            FAIL() << "built without the medium font";
        } catch (const fileerror::fileError& e) {
            // The whole message is compared, so it must name the very file that was left out.
            EXPECT_STREQ(
                e.what(),
                "Cannot read or locate animation file in mpq archive: data\\medtexts.cel.");
        }
    }
    // A big font file of three bytes.
    testsupport::GfxArchive archive({{"data\\bigtgold.cel", std::string("abc")}});
    // The file is found this time but is too short to be a font, and that must give the same error
    // type as a missing one.
    EXPECT_THROW(Font font(ImageLoader::instance()), fileerror::fileError);
}

}  // namespace
