// The rendering context on a real archive: its tables and palettes, text through the fonts,
// frames drawn as points and read back.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstring>

#include "common/Errors.h"
#include "common/PaletteFile.h"
#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "gfx/Cl2Data.h"
#include "gfx/ColorMixTable.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/GameScreen.h"
#include "gfx/IcelData.h"
#include "gfx/PictureFixtures.h"
#include "gfx/RenderContext.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"

namespace {

using encoders::IndexedImage;
using testsupport::Pixel;
using testsupport::windowPixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

using picturetest::fileOf;

// Runs the rendering context against an archive and a GL window, then checks its tables, its
// palettes and the pixels it leaves in the window. Each test first creates the archive and then a
// context or screen, because construction already reads files from it. Text goes to a recording
// font that notes each call instead of drawing; frames are encoded in memory, drawn as points and
// read back with windowPixel. The context keeps state between calls, such as the chosen colour
// table and the current GL colour, so tests set it back or check what a draw leaves behind.
std::unique_ptr<Palette> paletteOf(const encoders::PaletteBytes& bytes) {
    return paletteFromFile(fileOf(encoders::encodePal(bytes)));
}

// Records what the context asks of the fonts, with the GL colour at the time.
class ColourRecordingFont : public TextPainter {
  public:
    // One drawText call. The tint is not an argument of the call but travels in the current GL
    // colour, so it is stored beside the arguments.
    struct Call {
        std::string text;
        int x, y, variant, font;
        bool centred;
        float red, green, blue;
    };
    void drawText(const std::string& text, int x, int y, int variant, int font,
                  bool centred) override {
        // GL writes four floats for the current colour, so the array needs four places although
        // alpha is not kept.
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        calls.push_back({text, x, y, variant, font, centred, c[0], c[1], c[2]});
    }
    std::vector<Call> calls;
};

class RenderContextGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes first because the lines after it, and the contexts the tests build, need a current
        // GL window.
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        town = paletteOf(testsupport::GfxArchive::townPaletteBytes());
    }
    // Runs after the test's local objects are gone, so GL errors raised while a context is
    // destroyed are caught as well.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    // Contexts receive this as a raw pointer. As a fixture member it outlives the contexts, which
    // are locals of the tests.
    std::unique_ptr<Palette> town;
};

TEST_F(RenderContextGlTest, BuildsWithTheDefaultAndStoneTablesAndLoadsEachTableOnce) {
    testsupport::GfxArchive archive({});
    RenderContext context(town.get());
    EXPECT_TRUE(context.hasColorMix(kColorMixDefault));
    EXPECT_TRUE(context.hasColorMix(kColorMixStone));
    ASSERT_NE(context.generalPalette(), nullptr);
    EXPECT_EQ(context.levelPalette(), nullptr);
    // Both slots point to the same table after construction; the default table maps an index to
    // itself, as 7 shows, apart from 255.
    EXPECT_EQ(context.mixA(), context.mixB());
    EXPECT_EQ(context.mixA()[7], 7);
    EXPECT_EQ(context.mixA()[255], 0) << "entries 255 are made 0";
    // The address is kept to compare after the second load: an unchanged pointer shows that the
    // table stayed where it was.
    const std::uint8_t* first = context.mixA();
    context.loadColorMix(kColorMixDefault, true);  // already there: not read again
    EXPECT_EQ(context.mixA(), first);
    EXPECT_EQ(context.mixA()[255], 0);
    context.useStoneColorMix();
    // The stone table sends index 3 to 200 where the default one keeps 3, so one entry is enough
    // to tell which table is selected.
    EXPECT_EQ(context.mixA()[3], 200);
    context.useDefaultColorMix();
    EXPECT_EQ(context.mixB()[3], 3);
    EXPECT_EQ(context.cycle().cycleCount, 0);
    try {
        context.loadColorMix(0, false);  // "monsters\acid\acidb.trn" is not in the archive
        FAIL() << "no error";
    } catch (const gfxerror::gfxError& e) {
        EXPECT_STREQ(e.what(), "Failed to create color mix file: monsters\\acid\\acidb.trn.");
    }
}

TEST_F(RenderContextGlTest, ShortColourTablesAreRefused) {
    // A table needs one byte for each of the 256 colour indexes; this one has 100.
    testsupport::GfxArchive archive({{"monsters\\acid\\acidb.trn", std::string(100, '\x05')}});
    RenderContext context(town.get());
    EXPECT_THROW(context.loadColorMix(0, false), gfxerror::gfxError);
}

TEST_F(RenderContextGlTest, PalettesAndTheirColours) {
    testsupport::GfxArchive archive(
        {{"levels\\l1data\\l1_1.pal", encoders::encodePal(encoders::distinctPalette())}});
    RenderContext context(town.get());
    context.setPaletteColor(20);
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    // GL holds the colour as floats from 0 to 1, so it is scaled by 255 and compared within half a
    // step of the palette's byte.
    EXPECT_NEAR(c[0] * 255, town->entry(20).r, 0.5);
    EXPECT_NEAR(c[2] * 255, town->entry(20).b, 0.5);
    EXPECT_EQ(c[3], 1.0f);
    context.setPaletteColor(300);  // outside 0..255: unchanged
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0] * 255, town->entry(20).r, 0.5);

    context.setPalette("levels\\l1data\\l1_1.pal");
    ASSERT_NE(context.levelPalette(), nullptr);
    // Taken as a copy, because cyclePalette() changes the level palette in place.
    const Rgb before = context.levelPalette()->entry(2);
    // Cycling covers entries 1 to 8. The step counter goes from 3 to 9, which is six steps, so the
    // colour of entry 2 ends in entry 2 + 6 = 8 without wrapping round.
    context.cycle().cycleStart = 1;
    context.cycle().cycleCount = 8;
    context.cycle().cycleSteps = 3;
    context.cyclePalette();  // six steps of entries 1..8
    EXPECT_EQ(context.cycle().cycleSteps, 9);
    EXPECT_EQ(context.levelPalette()->entry(8), before) << "entry 2 moved up six places";
    EXPECT_THROW(context.setPalette("levels\\l9data\\l9_9.pal"), gfxerror::gfxError);
}

TEST_F(RenderContextGlTest, TextColoursPickTintsOrGlyphVariants) {
    testsupport::GfxArchive archive({});
    RenderContext context(town.get());
    auto font = std::make_unique<ColourRecordingFont>();
    // The context takes ownership of the font in setFont(). This raw pointer stays usable as long
    // as the context lives and keeps that font.
    ColourRecordingFont* calls = font.get();
    context.setFont(std::move(font));
    // The first number selects the colour: 6 arrives as glyph variant 0 with a tint, whereas 2
    // arrives as variant 2 with a white GL colour.
    context.drawText(6, 10, 20, "GOLD", false);
    context.drawText(2, 10, 40, "GOLD", true);
    context.drawTextPlain(400, 60, "MENU");
    ASSERT_EQ(calls->calls.size(), 3u);
    const auto& tinted = calls->calls[0];
    EXPECT_EQ(tinted.variant, 0);
    EXPECT_EQ(tinted.font, 0);
    EXPECT_FLOAT_EQ(tinted.blue, 96 / 255.0f);  // pale yellow
    const auto& variant = calls->calls[1];
    EXPECT_EQ(variant.variant, 2);
    EXPECT_TRUE(variant.centred);
    EXPECT_EQ(variant.red, 1.0f);
    EXPECT_EQ(variant.blue, 1.0f);
    // drawTextPlain() takes no font or centring argument; it chooses font 1 and centred text
    // itself.
    EXPECT_EQ(calls->calls[2].font, 1);
    EXPECT_TRUE(calls->calls[2].centred);
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_EQ(c[2], 1.0f) << "colorDefault afterwards";
}

TEST_F(RenderContextGlTest, MarkupTextIsDrawnRunByRun) {
    testsupport::GfxArchive archive({});
    RenderContext context(town.get());
    auto font = std::make_unique<ColourRecordingFont>();
    ColourRecordingFont* calls = font.get();
    context.setFont(std::move(font));
    // The bracketed numbers switch the colour and are not drawn, which leaves two runs. The second
    // starts where the first one ends, at 10 plus the width of "GOLD", and keeps its leading
    // space.
    context.drawMarkupText("[2]GOLD[1] 100", 10, 5, 0, false);
    ASSERT_EQ(calls->calls.size(), 2u);
    EXPECT_EQ(calls->calls[0].text, "GOLD");
    EXPECT_EQ(calls->calls[0].variant, 2);
    EXPECT_EQ(calls->calls[0].x, 10);
    EXPECT_EQ(calls->calls[1].text, " 100");
    EXPECT_EQ(calls->calls[1].x, 10 + Font::textWidth("GOLD", 0));
    EXPECT_FLOAT_EQ(calls->calls[1].red, 1.0f);  // colour 1 tints with colorDefault
    calls->calls.clear();
    const std::string text = "[5]CENTRED TEXT";
    context.drawMarkupText(text, 400, 5, 0, true);
    ASSERT_EQ(calls->calls.size(), 1u);
    // The context centres the line as a whole by moving its start left by half the width, then
    // draws the run uncentred. Passing the centred flag on would shift it a second time.
    EXPECT_EQ(calls->calls[0].x, 400 - Font::markupTextWidth(text, 0) / 2);
    EXPECT_FALSE(calls->calls[0].centred);
}

// A w x h CL2 frame whose every pixel is index 40, except (0, 0) at the top-left, index 41.
std::vector<std::uint8_t> cl2Block(int w, int h) {
    IndexedImage frame(w, h, 40);
    // The odd pixel marks the top-left corner, so a frame drawn upside down or mirrored would be
    // noticed.
    frame.set(0, 0, 41);
    return encoders::encodeCl2({frame});
}

// Loads the file into the caller's object and describes frame 0. The object is the caller's so
// that the loaded frame stays alive while the returned info is in use; loading into it again
// replaces the frames.
FrameInfo firstFrame(ImageData& data, const std::vector<std::uint8_t>& file) {
    data.load(fileOf(file));
    FrameInfo info;
    data.frameInfo(0, info, false);
    return info;
}

TEST_F(RenderContextGlTest, Cl2FramesAsPointsInPaletteColoursWithLightAndClip) {
    testsupport::GfxArchive archive({});
    RenderContext context(town.get());
    const Palette& general = *context.generalPalette();
    Cl2Data data;
    const FrameInfo frame = firstFrame(data, cl2Block(8, 32));
    const Rgb c40 = general.colour(40), c41 = general.colour(41);

    // The 8 x 32 frame covers columns 100 to 107 and rows 100 to 131, so column 108 is the first
    // one outside it.
    context.drawCl2Points(frame, 100, 100, 0, 0, 1, 1, 1, 1);
    Pixel p = windowPixel(103, 110);
    EXPECT_EQ(p[0], c40.r);
    EXPECT_EQ(p[1], c40.g);
    EXPECT_EQ(p[2], c40.b);
    EXPECT_EQ(windowPixel(100, 100)[0], c41.r) << "top-left pixel of the frame";
    EXPECT_EQ(windowPixel(108, 110)[1], 0) << "nothing right of the frame";

    // Each draw is placed 100 columns right of the one before, so no earlier frame can colour the
    // pixels tested. Light factors below 1 multiply the palette colour, and the result is cut to a
    // whole number.
    context.drawCl2Points(frame, 200, 100, 0, 0, 0.5f, 1, 1, 1);
    EXPECT_EQ(windowPixel(203, 110)[0], static_cast<std::uint8_t>(c40.r * 0.5f));
    context.drawCl2Points(frame, 300, 100, 0, 0, 1.5f, 1, 1,
                          1);  // brighter than 1: 0.5 of red added
    // Half of full red is 127.5, hence 128 with a tolerance of 1. The sum stops at 255, and green
    // with factor 1 is unchanged.
    EXPECT_NEAR(windowPixel(303, 110)[0], std::min(255, c40.r + 128), 1);
    EXPECT_EQ(windowPixel(303, 110)[1], c40.g);
    context.drawCl2Points(frame, 400, 100, 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(windowPixel(403, 110)[0], c40.r) << "the next draw adds nothing";

    // A positive clip cuts the left and top parts, a negative one the right and bottom parts.
    context.drawCl2Points(frame, 500, 100, 3, 10, 1, 1, 1, 1);
    EXPECT_EQ(windowPixel(502, 120)[1], 0);
    EXPECT_EQ(windowPixel(503, 120)[1], c40.g);
    EXPECT_EQ(windowPixel(505, 109)[1], 0);
    EXPECT_EQ(windowPixel(505, 110)[1], c40.g);
    context.drawCl2Points(frame, 600, 100, -3, -10, 1, 1, 1, 1);
    EXPECT_EQ(windowPixel(604, 121)[1], c40.g);
    EXPECT_EQ(windowPixel(605, 121)[1], 0);
    EXPECT_EQ(windowPixel(604, 122)[1], 0);

    // Through the stone table every index becomes 200.
    context.useStoneColorMix();
    context.drawCl2Points(frame, 700, 100, 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(windowPixel(703, 110)[0], general.colour(200).r);
    context.useDefaultColorMix();
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_EQ(c[3], 0.0f) << "white with alpha 0 after the point path";
}

TEST_F(RenderContextGlTest, PointCapKeepsTheBottomOfLargeFrames) {
    testsupport::GfxArchive archive({});
    RenderContext context(town.get());
    Cl2Data data;
    const FrameInfo frame = firstFrame(data, cl2Block(100, 128));  // 12800 opaque pixels
    // Drawn at the origin, so window coordinates equal frame coordinates. The frame has 12800 -
    // 9744 = 3056 pixels more than the cap, and those are lost from the top.
    context.drawCl2Points(frame, 0, 0, 0, 0, 1, 1, 1, 1);
    // 9744 points: rows 127 up to 31 (97 rows), and 44 pixels of row 30.
    const std::uint8_t g = context.generalPalette()->colour(40).g;
    EXPECT_EQ(windowPixel(50, 127)[1], g);
    EXPECT_EQ(windowPixel(99, 31)[1], g);
    EXPECT_EQ(windowPixel(43, 30)[1], g);
    // The row that is cut short fills from the left: columns 0 to 43 are drawn and 44 is the first
    // one missing.
    EXPECT_EQ(windowPixel(44, 30)[1], 0);
    EXPECT_EQ(windowPixel(50, 0)[1], 0);
}

TEST_F(RenderContextGlTest, OutlinesCelPointsAndIndexedPictures) {
    encoders::ColourMixBytes hide40 = encoders::identityMix();
    // Sends index 40 to 0 and leaves 41 alone, so in the block frame just the corner pixel stays
    // visible.
    hide40[40] = 0;
    testsupport::GfxArchive archive({{"monsters\\acid\\acidb.trn", encoders::encodeTrn(hide40)}});
    RenderContext context(town.get());
    Cl2Data data;
    const FrameInfo frame = firstFrame(data, cl2Block(8, 32));
    context.drawCl2Outline(frame, 100, 100, 0, 0);
    const Pixel outline = windowPixel(104, 110);
    // Tested against a lower bound because the final red depends on how many blended points
    // overlap here.
    EXPECT_GT(outline[0], 80);  // red veil, the overlapping large points blended over each other
    EXPECT_EQ(outline[1], 0);
    EXPECT_GT(windowPixel(108, 110)[0], 80) << "points of size 3 reach a pixel past the edge";

    // Pixels the first table maps to 0 have no outline.
    context.loadColorMix(0, true);
    // Loading does not put a table to use; it has to be selected. The outline looks at slot A.
    context.selectMixA(0);
    // The outline is drawn again at the same place, so the old one has to be wiped or its red
    // would still be read.
    glClear(GL_COLOR_BUFFER_BIT);
    context.drawCl2Outline(frame, 100, 100, 0, 0);
    EXPECT_EQ(windowPixel(104, 110)[0], 0);
    EXPECT_GT(windowPixel(100, 100)[0], 80) << "index 41 keeps its outline";
    // The selection lasts beyond the draw; without this the cel points below would go through the
    // altered table.
    context.useDefaultColorMix();

    IndexedImage cel(6, 4, 50);
    IcelData icel;
    icel.load(fileOf(encoders::encodeCel({cel}, encoders::CelFrameHeader::None)));
    FrameInfo celFrame;
    icel.frameInfo(0, celFrame, false);
    // Unclipped, the 6 x 4 frame would cover columns 300 to 305. The window starts at frame column
    // 1, so 301 is the first column drawn, and frame column 5 falls outside it.
    context.drawCelPoints(celFrame, 300, 300, PixelRect{1, 0, 4, 4}, 1, 1, 1, 1, false);
    EXPECT_EQ(windowPixel(300, 301)[1], 0) << "left of the clip window";
    EXPECT_EQ(windowPixel(301, 301)[1], context.generalPalette()->colour(50).g);
    EXPECT_EQ(windowPixel(305, 301)[1], 0) << "right of the clip window";

    glClear(GL_COLOR_BUFFER_BIT);
    context.drawCelOutline(celFrame, 400, 300, PixelRect{0, 0, 6, 4}, colorGreen, true, true);
    EXPECT_EQ(windowPixel(399, 301)[1], 0) << "first column skipped: no point reaches left of it";
    EXPECT_EQ(windowPixel(401, 301)[1], 255);

    std::uint8_t palette[768] = {};
    // Three bytes per entry put colour 9 at bytes 27 to 29, with a different value per channel so
    // that swapped channels would show.
    palette[3 * 9] = 10;
    palette[3 * 9 + 1] = 20;
    palette[3 * 9 + 2] = 30;
    const std::uint8_t pixels[6] = {0, 9, 0, 9, 9, 9};  // 3 x 2, top row first
    context.drawIndexedPixels(palette, pixels, 3, 2, 500, 500);
    // Index 9 is in the middle of the top row but fills the whole bottom row. Blue 0 at (500, 500)
    // therefore also shows that the rows were not turned over.
    EXPECT_EQ(windowPixel(501, 500)[2], 30);
    EXPECT_EQ(windowPixel(500, 500)[2], 0);
    EXPECT_EQ(windowPixel(500, 501)[1], 20);
}

TEST_F(RenderContextGlTest, TheScreenBuildsItsContextAroundTheTownPalette) {
    testsupport::GfxArchive archive({});
    GameScreen screen(kWindowWidth, kWindowHeight, false);
    ASSERT_NE(screen.context(), nullptr);
    // The screen has loaded its own copy of the town palette, so a colour is compared with the
    // fixture's and not the address.
    EXPECT_EQ(screen.context()->townPalette()->entry(3), town->entry(3));
    // The tests draw to and read from the window, so its framebuffer is bound again before this
    // one ends.
    testsupport::bindWindowFramebuffer();
}

}  // namespace
