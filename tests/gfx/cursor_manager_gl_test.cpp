// The cursor manager on synthetic icon sheets, drawn for real into the window and read back.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>

#include "common/Errors.h"
#include "encoders/IconSheets.h"
#include "formats/Palette.h"
#include "gfx/CursorManager.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/NamedColors.h"
#include "gfx/RenderContext.h"
#include "support/FontIconArchive.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"

namespace {

using testsupport::windowPixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;
// The largest difference accepted per channel, in 255ths. Five bits leave steps of about 255 / 31
// = 8.
constexpr int kCompressionTolerance = 8;

// The current drawing colour is GL state that outlives a test, so it is reset here to keep one
// test's tint out of the next.
void prepareWindow() {
    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    resetColor();
}

class CursorManagerGlTest : public ::testing::Test {
  protected:
    // The order matters: the archive has to be in place before the image loader is asked for the
    // town palette, and the cursor manager is built on the render context.
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        prepareWindow();
        archive_ = std::make_unique<testsupport::GfxArchive>(testsupport::iconFiles());
        context_ = std::make_unique<RenderContext>(ImageLoader::instance().townPalette());
        cursors_ = std::make_unique<CursorManager>(*context_);
    }
    // Tears down in the reverse order, so the cursor manager goes while the context it was given
    // still exists. The GL error check comes last and so also catches errors raised during the
    // teardown.
    void TearDown() override {
        cursors_.reset();
        context_.reset();
        archive_.reset();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // Expected colours are looked up in the general palette and not written out as numbers, so the
    // tests speak in palette indices.
    static Rgb colourOf(int index) {
        return ImageLoader::instance().generalPalette()->entry(static_cast<std::uint8_t>(index));
    }
    // Textured icons are uploaded compressed, which keeps 5 or 6 bits of each channel;
    // icons drawn as points come out exact.
    static void expectIndex(int x, int y, int index, const char* what, int tolerance = 0) {
        const Rgb c = colourOf(index);
        const auto got = windowPixel(x, y);
        EXPECT_NEAR(got[0], c.r, tolerance) << what << " at " << x << ',' << y;
        EXPECT_NEAR(got[1], c.g, tolerance) << what << " at " << x << ',' << y;
        EXPECT_NEAR(got[2], c.b, tolerance) << what << " at " << x << ',' << y;
    }
    // The window is cleared to black, and the sum of the three channels is zero only when each of
    // them is.
    static void expectBackground(int x, int y, const char* what) {
        const auto got = windowPixel(x, y);
        EXPECT_EQ(got[0] + got[1] + got[2], 0) << what << " at " << x << ',' << y;
    }
    // The icon's top-left corner, its first body row and the corner past its bottom right.
    static void expectIconAt(int icon, int x, int y, int bodyIndex) {
        // Sizes differ between icons, so the far corner is worked out from the icon's own size.
        // Its last pixel is at x + width - 1, and the first background column is at x + width.
        const icons::IconSize size = icons::iconSize(icon);
        const int tolerance = icons::iconHasTexture(icon) ? kCompressionTolerance : 0;
        expectIndex(x, y, encoders::kIconTopIndex, "top row", tolerance);
        expectIndex(x + size.width - 1, y + size.height - 1, bodyIndex, "bottom right", tolerance);
        expectBackground(x - 1, y + 1, "left of the icon");
        expectBackground(x + size.width, y + size.height, "past the bottom right");
    }

    // Declared in the order they are built, so destruction by the members themselves would also
    // run from the cursor manager back to the archive.
    std::unique_ptr<testsupport::GfxArchive> archive_;
    std::unique_ptr<RenderContext> context_;
    std::unique_ptr<CursorManager> cursors_;
};

// A new manager has the pointer's texture ready, while the empty entry 12 shows that other icons
// wait for their first use. A mix id of -1 means no colour mix.
TEST_F(CursorManagerGlTest, StartsWithThePointerTextureAndTheDefaultState) {
    EXPECT_NE(cursors_->entry(0).image, nullptr);
    EXPECT_EQ(cursors_->entry(0).kind, 0);
    EXPECT_EQ(cursors_->currentCursor(), 0);
    EXPECT_EQ(cursors_->colourMixId(), -1);
    EXPECT_FALSE(cursors_->outline());
    EXPECT_EQ(cursors_->tint(), colorDefault);
    EXPECT_EQ(cursors_->outlineColour(), colorDefault);
    EXPECT_EQ(cursors_->entry(12).image, nullptr);
}

TEST_F(CursorManagerGlTest, TheFirstDrawMakesTheTextureAndTheNextOnesReuseIt) {
    // The arguments after the icon and its place are the outline flag, the tint, the outline
    // colour and the colour-mix id.
    cursors_->drawIcon(12, 100, 100, false, colorDefault, colorDefault, -1);
    const Image* first = cursors_->entry(12).image.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cursors_->entry(12).sheet, 0);
    EXPECT_EQ(cursors_->entry(12).frame, 12);
    expectIconAt(12, 100, 100, encoders::iconBodyIndex(12));
    cursors_->drawIcon(12, 200, 100, false, colorDefault, colorDefault, -1);
    // The same address after the second draw proves that the texture was kept and not built again.
    EXPECT_EQ(cursors_->entry(12).image.get(), first);
    expectIconAt(12, 200, 100, encoders::iconBodyIndex(12));
    EXPECT_EQ(first->colourMode(), kImageColourNone);
}

TEST_F(CursorManagerGlTest, IconsOfEachSheetAndClassAreDrawnAtTheirSize) {
    // Points for the icons without a texture (100: class 6; 200: class 3 in sheet 1, which
    // gets a texture it does not draw with; 270: class 8 in sheet 2); a texture for 40.
    const int cases[][3] = {{100, 20, 20}, {200, 100, 20}, {270, 160, 20}, {40, 240, 20}};
    // Each row holds the icon number and the x and y to draw it at. The places are far enough
    // apart for every icon to have background around it.
    for (const auto& k : cases) {
        cursors_->drawIcon(k[0], k[1], k[2], false, colorDefault, colorDefault, -1);
        expectIconAt(k[0], k[1], k[2], encoders::iconBodyIndex(k[0]));
    }
    EXPECT_EQ(cursors_->entry(100).image, nullptr);
    EXPECT_NE(cursors_->entry(200).image, nullptr);
}

TEST_F(CursorManagerGlTest, TheTintColoursTexturedIconsAndItsAlphaPointIcons) {
    cursors_->drawIcon(12, 100, 200, false, Color{1, 0, 0, 1}, colorDefault, -1);
    const Rgb body = colourOf(encoders::iconBodyIndex(12));
    auto got = windowPixel(110, 210);
    // The tint multiplies the texture. Red at 1 keeps the icon's red channel, within the
    // compression tolerance, while green and blue times 0 must be exactly 0.
    EXPECT_NEAR(got[0], body.r, kCompressionTolerance);
    EXPECT_EQ(got[1], 0);
    EXPECT_EQ(got[2], 0);

    // A point-drawn icon at alpha 0 leaves the background.
    cursors_->drawIcon(100, 200, 200, false, Color{1, 1, 1, 0}, colorDefault, -1);
    expectBackground(210, 210, "transparent points");
}

TEST_F(CursorManagerGlTest, AColourMixDrawsPointsThroughItsTableAndRestoresTheDefault) {
    cursors_->drawIcon(12, 300, 200, false, colorDefault, colorDefault, 200);
    // Mix 200 is the emerald table, which sends both the top row's index and the body's to one
    // colour. The match is exact because the mix makes icon 12 draw as points, although it
    // normally has a texture.
    expectIndex(300, 200, testsupport::kEmeraldIndex, "emerald top row");
    expectIndex(310, 210, testsupport::kEmeraldIndex, "emerald body");
    // Both mix tables must map the body index to itself again, or the emerald colouring would leak
    // into whatever is drawn next.
    EXPECT_EQ(context_->mixA()[encoders::iconBodyIndex(12)], encoders::iconBodyIndex(12));
    EXPECT_EQ(context_->mixB()[encoders::iconBodyIndex(12)], encoders::iconBodyIndex(12));

    // An id that names no table draws the icon uncoloured.
    cursors_->drawIcon(12, 400, 200, false, colorDefault, colorDefault, 500);
    expectIconAt(12, 400, 200, encoders::iconBodyIndex(12));
}

TEST_F(CursorManagerGlTest, TheOutlineSurroundsTheIconInItsColour) {
    cursors_->drawIcon(20, 500, 300, true, colorDefault, colorGreen, -1);
    // The icon's left edge is at x 500, so x 499 belongs to the outline alone.
    const auto outside = windowPixel(499, 310);
    EXPECT_EQ(outside[0], 0);
    EXPECT_EQ(outside[1], 255);
    EXPECT_EQ(outside[2], 0);
    expectIndex(510, 310, encoders::iconBodyIndex(20), "icon over its outline");
}

TEST_F(CursorManagerGlTest, AHeldItemIsCentredOnThePointerAndThePointerIsNot) {
    cursors_->setPointer(400, 300);
    cursors_->setCursor(50);
    cursors_->drawCursor();
    // Half of the icon's 28 pixels is taken off the pointer position on both axes: 400 - 14 = 386
    // and 300 - 14 = 286.
    expectIconAt(50, 386, 286, encoders::iconBodyIndex(50));

    // The held item has to be wiped first, because it covers the place where the pointer is about
    // to be checked.
    glClear(GL_COLOR_BUFFER_BIT);
    // This goes back to cursor 0 but must leave the pointer position alone, since the next draw is
    // still expected at 400, 300.
    cursors_->resetState();
    cursors_->drawCursor();
    expectIndex(400, 300, encoders::kIconTopIndex, "pointer drawn from the pointer",
                kCompressionTolerance);
    expectBackground(399, 301, "left of the pointer");
}

TEST_F(CursorManagerGlTest, IconsPastTheKindTableAreRefusedAndNeverDrawn) {
    // 273 is the first icon number past the kind table. Drawing is tried both with an outline and
    // with a colour mix, so that neither way gets round the refusal.
    for (int icon : {273, 280, 299}) {
        EXPECT_FALSE(cursors_->loadIcon(icon)) << icon;
        EXPECT_EQ(cursors_->entry(icon).image, nullptr);
        cursors_->drawIcon(icon, 100, 400, true, colorDefault, colorGreen, -1);
        cursors_->drawIcon(icon, 100, 400, false, colorDefault, colorDefault, 200);
    }
    for (int icon : {-1, 300, 100000})
        cursors_->drawIcon(icon, 100, 400, false, colorDefault, colorDefault, -1);
    cursors_->setPointer(100, 400);
    cursors_->setCursor(280);
    cursors_->drawCursor();
    // The grid reaches 30 pixels to every side of the point, so it would catch an icon drawn from
    // its corner as well as one centred on the pointer.
    for (int dx = -30; dx < 30; dx += 3)
        for (int dy = -30; dy < 30; dy += 3) expectBackground(100 + dx, 400 + dy, "nothing drawn");
}

// This does not use the fixture, whose setup needs a cursor manager to be built, while here
// building one has to fail.
TEST(CursorManagerFilesTest, AMissingOrDamagedSheetIsAFileError) {
    KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
    prepareWindow();
    std::vector<encoders::ArchiveEntry> files;
    for (const auto& f : testsupport::iconFiles())
        if (f.name != "data\\inv\\objcurs2.cel") files.push_back(f);
    {
        // The inner block destroys the first archive before the second one is made below.
        testsupport::GfxArchive archive(files);
        RenderContext context(ImageLoader::instance().townPalette());
        try {
            CursorManager cursors(context);
            FAIL() << "built without sheet 1";
        } catch (const fileerror::fileError& e) {
            EXPECT_STREQ(
                e.what(),
                "Cannot read or locate animation file in mpq archive: data\\inv\\objcurs2.cel.");
        }
    }
    // The length is given because a string made from the literal alone would stop at the first
    // zero byte. The four bytes are a frame count of 5 with no frame table behind it.
    files.emplace_back("data\\inv\\objcurs2.cel", std::string("\x05\x00\x00\x00", 4));
    testsupport::GfxArchive archive(files);
    RenderContext context(ImageLoader::instance().townPalette());
    EXPECT_THROW(CursorManager cursors(context), fileerror::fileError);
}

}  // namespace
