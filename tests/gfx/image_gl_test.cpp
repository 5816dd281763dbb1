// Images and sheets drawn for real into the window and read back.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gfx/BoundTexture.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/OpaqueBounds.h"
#include "gfx/SheetPlan.h"
#include "gfx/TextureUpload.h"
#include "support/GlWindow.h"
#include "support/PackedSheet.h"

namespace {

using testsupport::Pixel;
using testsupport::windowPixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

// Makes a texture straight through GL and returns its name; whoever puts the name into a build
// passes it on to the image. Nearest filtering keeps read-back colours equal to the texels. The
// default minifying filter would need mipmaps, and only level 0 is given here.
std::uint32_t upload(int w, int h, const std::vector<std::uint8_t>& rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // The binds above went past the bound-texture cache. If it kept its old name, the next draw
    // could skip a bind it needs.
    boundtexture::forget();
    return id;
}

// A w x h picture on a power-of-two page, every texel from colourOf(x, y).
template <class F>
std::unique_ptr<Image> makeImage(int w, int h, F colourOf) {
    auto build = std::make_unique<TextureBuild>(1);
    // Must come before the page sizes are read: with false, this call is what fills them in,
    // rounding up to powers of two.
    build->setSize(false, w, h);
    const int pw = static_cast<int>(build->pageWidths[0]);
    const int ph = static_cast<int>(build->pageHeights[0]);
    // Texels outside the picture stay zero, which is transparent black.
    std::vector<std::uint8_t> page(static_cast<std::size_t>(pw) * ph * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel c = colourOf(x, y);
            // Rows are a page width apart, not a picture width: on a 16-wide page, texel (0, 1) of
            // an 11-wide picture starts at byte 64.
            std::copy(c.begin(), c.end(),
                      page.begin() + (static_cast<std::size_t>(y) * pw + x) * 4);
        }
    build->textureIds[0] = upload(pw, ph, page);
    // The image takes over the build and the texture name in it, so the tests never delete
    // textures themselves.
    return std::make_unique<Image>(std::move(build));
}

Pixel solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return Pixel{r, g, b, a};
}

// Sets up the window for 2D drawing with a neutral colour before each test, and fails a test that
// leaves a GL error behind even when its pixels were right.
class ImageGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        // The current colour is GL state that outlives a draw, and a leftover one would tint the
        // first picture.
        resetColor();
    }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }
};

// Compares red, green and blue only; alpha is not looked at.
void expectNear(const Pixel& got, int r, int g, int b, int tolerance, const char* what) {
    EXPECT_NEAR(got[0], r, tolerance) << what;
    EXPECT_NEAR(got[1], g, tolerance) << what;
    EXPECT_NEAR(got[2], b, tolerance) << what;
}

TEST_F(ImageGlTest, DrawnPictureReadsBackTexelForTexel) {
    auto pattern = [](int x, int y) {
        // The steps keep each column and row distinct and within a byte (10 * 20 = 200, 8 * 25 =
        // 200), so a picture shifted or flipped by one texel cannot match.
        return solid(static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 25), 200);
    };
    auto image = makeImage(11, 9, pattern);  // on a 16 x 16 page
    image->draw(40, 30, false);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            const Pixel got = windowPixel(40 + x, 30 + y);
            const Pixel want = pattern(x, y);
            ASSERT_EQ(got[0], want[0]) << x << "," << y;
            ASSERT_EQ(got[1], want[1]) << x << "," << y;
            ASSERT_EQ(got[2], want[2]) << x << "," << y;
        }
    // The picture covers columns 40 to 50 and rows 30 to 38, so these two pixels are the first
    // ones outside it.
    expectNear(windowPixel(51, 30), 0, 0, 0, 0, "right of the picture");
    expectNear(windowPixel(40, 39), 0, 0, 0, 0, "below the picture");
}

TEST_F(ImageGlTest, BoundTextureCacheBindsOncePerRunAndForgetsDeletedNames) {
    auto image = makeImage(4, 4, [](int, int) { return solid(255, 0, 0); });
    image->draw(0, 0, false);
    EXPECT_EQ(boundtexture::current(), static_cast<std::int32_t>(image->textureId(0)));
    glBindTexture(GL_TEXTURE_2D, 0);  // a bind behind the cache's back...
    image->draw(10, 0, false);        // ...is not seen: the same name is not bound again
    drawFilledRect(100, 100, 1, 1);   // untextured draws drop the cache
    // The value -1 stands for no known binding, which forces the next textured draw to bind again.
    EXPECT_EQ(boundtexture::current(), -1);
    image->draw(20, 0, false);
    expectNear(windowPixel(21, 1), 255, 0, 0, 0, "bound again after the rectangle");

    // Deleting the image frees its name for reuse: the cache must not keep claiming it.
    image.reset();
    // GL may hand a deleted name out again. A cache still holding it would take the new texture
    // for the bound one and skip its bind.
    EXPECT_EQ(boundtexture::current(), -1);
}

TEST_F(ImageGlTest, TintsCornersAndTheLitColourSum) {
    auto white = makeImage(8, 8, [](int, int) { return solid(255, 255, 255); });
    white->setTint(Color{1, 1, 1, 0.5f});
    white->draw(0, 0, false);
    // White at half alpha over black gives 255 * 0.5 = 127.5, and the tolerance allows for
    // rounding.
    expectNear(windowPixel(4, 4), 128, 128, 128, 2, "half transparent over black");
    white->clearColours();
    EXPECT_EQ(white->colourMode(), kImageColourNone);

    auto grey = makeImage(8, 8, [](int, int) { return solid(100, 100, 100); });
    // Only the part above 1 is added, and only in a lit draw: 100 + 0.5 * 255 = 227.5. An unlit
    // draw caps the factor at 1 and leaves 100.
    grey->setTint(Color{1.5f, 1.5f, 1.5f, 1});
    grey->draw(20, 0, true);
    expectNear(windowPixel(24, 4), 228, 228, 228, 2, "0.5 added to each channel");
    grey->draw(40, 0, false);
    expectNear(windowPixel(44, 4), 100, 100, 100, 1, "unlit: the tint is capped at the texel");
    // The draw after this checks that the added colour does not stay switched on in GL once a lit
    // draw is over.
    grey->clearColours();
    grey->draw(60, 0, false);
    expectNear(windowPixel(64, 4), 100, 100, 100, 1, "nothing added after a lit draw");
    // The rectangle must come out in plain white, so texturing has to be off for it right after a
    // textured draw.
    drawFilledRect(80, 0, 4, 4);
    expectNear(windowPixel(81, 1), 255, 255, 255, 0, "untextured after texture draws");

    white->setCornerColours(Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1},
                            Color{1, 1, 1, 1});
    auto big = makeImage(64, 64, [](int, int) { return solid(255, 255, 255); });
    // The order is top left, top right, bottom left, bottom right. That differs from going round
    // the edge, so swapped corners show up as wrong colours below.
    big->setCornerColours(Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1},
                          Color{1, 1, 1, 1});
    big->draw(100, 100, false);
    // The far corners are at 100 + 63 = 163. The limits of 230 and 25 leave room because a pixel's
    // centre lies slightly inside the corner, where the colours already mix a little.
    const Pixel topLeft = windowPixel(100, 100), topRight = windowPixel(163, 100);
    const Pixel bottomLeft = windowPixel(100, 163);
    EXPECT_GT(topLeft[0], 230);
    EXPECT_LT(topLeft[1], 25);
    EXPECT_GT(topRight[1], 230);
    EXPECT_LT(topRight[0], 25);
    EXPECT_GT(bottomLeft[2], 230);
    EXPECT_LT(bottomLeft[0], 25);
    // Afterwards the colour is opaque white again.
    GLfloat colour[4];
    // Vertex colours change GL's current colour, so the draw has to put it back or later draws
    // would inherit the last corner.
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[3], 1.0f);
}

TEST_F(ImageGlTest, CentredRegionAndStretchedDraws) {
    // Red and green on top, blue and yellow below: a mirrored or swapped draw puts a wrong colour
    // in some quarter.
    auto quarters = [](int x, int y) {
        return x < 16 ? (y < 16 ? solid(255, 0, 0) : solid(0, 0, 255))
                      : (y < 16 ? solid(0, 255, 0) : solid(255, 255, 0));
    };
    auto image = makeImage(32, 32, quarters);
    auto odd = makeImage(33, 5, [](int, int) { return solid(255, 255, 255); });
    // Half of an odd size is rounded down: 100 - 16 = 84 and 300 - 2 = 298. The 33 columns then
    // run from 84 to 116.
    odd->drawCentered(0, 100, 300, false);
    EXPECT_EQ(odd->workRect().x, 84);
    EXPECT_EQ(odd->workRect().y, 298);
    expectNear(windowPixel(84, 300), 255, 255, 255, 0, "first column");
    expectNear(windowPixel(83, 300), 0, 0, 0, 0, "left of it");
    expectNear(windowPixel(116, 300), 255, 255, 255, 0, "last column");

    // The arguments are the target corner, the source corner within the picture, then the size.
    // Drawn unscaled, the region ends at pixel 215, so 216 stays black.
    image->drawRegion(0, 200, 200, 16, 0, 16, 16, false);  // the green quarter alone
    expectNear(windowPixel(200, 200), 0, 255, 0, 0, "region top-left");
    expectNear(windowPixel(215, 215), 0, 255, 0, 0, "region bottom-right");
    expectNear(windowPixel(216, 200), 0, 0, 0, 0, "past the region");

    // The target is given by two corners, not a corner and a size: 528 - 400 = 128, which is 4 *
    // 32.
    image->drawStretched(400, 100, 528, 228, 0, false);  // four times the size
    expectNear(windowPixel(420, 120), 255, 0, 0, 0, "stretched top-left quarter");
    expectNear(windowPixel(510, 120), 0, 255, 0, 0, "stretched top-right quarter");
    expectNear(windowPixel(420, 210), 0, 0, 255, 0, "stretched bottom-left quarter");
    expectNear(windowPixel(510, 210), 255, 255, 0, 0, "stretched bottom-right quarter");
}

// A sheet of n frames of w x h, frame k telling its number in red, packed by the planner.
std::unique_ptr<ImageSheet> makeSheet(int n, int w, int h) {
    // Green and blue carry the texel's place within the frame, so a read-back pixel tells both
    // which frame and which part of it was drawn. Red is a byte, so it holds the frame number
    // modulo 256.
    return testsupport::packedSheet(
        n, w, h,
        [](int k, int x, int y) {
            return Pixel{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(x * 4),
                         static_cast<std::uint8_t>(y * 4), 255};
        },
        testsupport::SheetLook::None, true);
}

TEST_F(ImageGlTest, SheetFramesAndPartsFromEveryPage) {
    auto sheet = makeSheet(300, 60, 50);     // 17 x 20 = 340 a page: one page
    auto twoPages = makeSheet(260, 64, 64);  // 256 on page 0, 4 on a 256 x 64 page 1
    ASSERT_EQ(twoPages->textureCount(), 2);
    // Chosen around the page change: 255 is the last frame on page 0, 256 the first and 259 the
    // last on page 1.
    for (int k : {0, 17, 255, 256, 259}) {
        twoPages->drawFrame(k, 10, 10, false);
        // The second pixel is the frame's last texel, where green and blue are 63 * 4 = 252, so
        // the whole cell is known to be drawn at its own size.
        const Pixel corner = windowPixel(10, 10), inner = windowPixel(10 + 63, 10 + 63);
        EXPECT_EQ(corner[0], k % 256) << k;
        EXPECT_EQ(corner[1], 0) << k;
        EXPECT_EQ(inner[0], k % 256) << k;
        EXPECT_EQ(inner[1], 252) << k;
        EXPECT_EQ(inner[2], 252) << k;
    }
    sheet->drawFrame(299, 100, 100, false);
    EXPECT_EQ(windowPixel(159, 149)[0], 299 % 256);
    // The part starts at texel (10, 20) of the frame and is 5 by 6. Its first pixel reads 10 * 4 =
    // 40 and 20 * 4 = 80, and its last column, 14, reads 56.
    sheet->drawFramePart(123, 300, 300, 10, 20, 5, 6, false);
    const Pixel part = windowPixel(300, 300);
    EXPECT_EQ(part[0], 123);
    EXPECT_EQ(part[1], 40);
    EXPECT_EQ(part[2], 80);
    EXPECT_EQ(windowPixel(304, 305)[1], 56);
    EXPECT_EQ(windowPixel(305, 300)[0], 0);  // only 5 columns drawn
    glClear(GL_COLOR_BUFFER_BIT);
    sheet->drawFrame(300, 0, 0, false);  // past the last frame: nothing
    sheet->drawFrame(-1, 0, 0, false);
    EXPECT_EQ(windowPixel(1, 1)[0], 0);
}

// Frames of 24 x 20 on one page with linear filtering, as the loader makes them: frame 0 a
// blob with transparent margins, frame 1 wholly transparent, frame 2 a blob touching two edges.
// With withVisible the build carries each frame's visible part.
std::unique_ptr<ImageSheet> makeMarginSheet(bool withVisible) {
    // Builds the sheet by hand from the planner's layout, so two sheets can hold the same texels
    // and differ only in whether the build lists the visible parts.
    constexpr int w = 24, h = 20, n = 3;
    SheetPlan plan;
    SheetPlan::make(n, w, h, plan);
    auto build = std::make_unique<SheetBuild>(1);
    build->rowsPerPage = plan.perColumn;
    build->columnsPerPage = plan.perRow;
    build->frameCount = n;
    build->framesPerPage = plan.perPage;
    const int pw = plan.pageWidth(0), ph = plan.pageHeight(0);
    // Here the page sizes come from the plan and are filled in before setSize, unlike in makeImage
    // above, where setSize works them out.
    build->pageWidths[0] = static_cast<float>(pw);
    build->pageHeights[0] = static_cast<float>(ph);
    build->setSize(true, w, h);
    std::vector<std::uint8_t> page(static_cast<std::size_t>(pw) * ph * 4, 0);
    // Paints a rectangle of frame k in the frame's own coordinates; x1 and y1 are exclusive.
    auto blob = [&](int k, int x0, int y0, int x1, int y1) {
        const SheetCell cell = plan.cellOf(k);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* t =
                    &page[(static_cast<std::size_t>(cell.row * h + y) * pw + cell.column * w + x) *
                          4];
                // The colour changes with every column and row, so a draw that is off by a
                // fraction of a texel alters the result. The highest values, 224 and 201, stay
                // within a byte.
                t[0] = static_cast<std::uint8_t>(40 + x * 8);
                t[1] = static_cast<std::uint8_t>(30 + y * 9);
                t[2] = static_cast<std::uint8_t>(200 - k * 50);
                t[3] = 255;
            }
    };
    blob(0, 5, 4, 17, 15);
    // This blob reaches the top row and the right column, where a linear filter may also read
    // texels outside the frame. Frame 1 gets no blob and stays transparent.
    blob(2, 10, 0, 24, 9);
    // One entry per frame in frame order, because the list is looked up by frame number. Without
    // withVisible it stays empty.
    for (int k = 0; k < n && withVisible; ++k) {
        const SheetCell cell = plan.cellOf(k);
        build->visible.push_back(
            opaqueBounds(page.data(), pw, ph, cell.column * w, cell.row * h, w, h));
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pw, ph, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // As in upload, the raw binds have to be hidden from later draws.
    boundtexture::forget();
    build->textureIds[0] = id;
    return std::make_unique<ImageSheet>(std::move(build));
}

// The window's pixels in (x, y, w, h), rows bottom first, after a background of stripes.
std::vector<std::uint8_t> regionAfter(const std::function<void()>& draw) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Eight stripes of 5 pixels cover the whole 40 by 40 square that is read back.
    for (int i = 0; i < 8; ++i) {
        glColor4f(i * 0.12f, 0.9f - i * 0.1f, 0.5f, 1.0f);
        drawFilledRect(static_cast<float>(i * 5), 0, 5, 40);
    }
    // Otherwise the last stripe's colour would tint whatever is drawn next.
    resetColor();
    draw();
    std::vector<std::uint8_t> pixels(40 * 40 * 4);
    // GL counts rows from the bottom of the window, so the top 40 rows start at kWindowHeight -
    // 40.
    glReadPixels(0, kWindowHeight - 40, 40, 40, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(ImageGlTest, FramesDrawnByTheirVisiblePartLookExactlyLikeWholeFrames) {
    auto trimmed = makeMarginSheet(true);
    auto whole = makeMarginSheet(false);
    // The blob in frame 0 covers columns 5 to 16 and rows 4 to 14, hence 12 by 11.
    const PixelRect v0 = trimmed->visiblePart(0);
    EXPECT_EQ(v0.x, 5);
    EXPECT_EQ(v0.y, 4);
    EXPECT_EQ(v0.w, 12);
    EXPECT_EQ(v0.h, 11);
    // A frame with no opaque texel has an empty part of width 0.
    EXPECT_EQ(trimmed->visiblePart(1).w, 0);
    EXPECT_EQ(whole->visiblePart(0).w, 24) << "without the build's bounds: the whole cell";

    // Each look is applied to both sheets before drawing, so the visible part is the only thing
    // that differs between them.
    struct Look {
        const char* name;
        std::function<void(ImageSheet&)> set;
        bool lit;
    } const looks[] = {
        {"plain", [](ImageSheet& s) { s.clearColours(); }, false},
        {"half transparent",
         [](ImageSheet& s) {
             s.setTint(Color{1, 1, 1, 0.5f});
         },
         false},
        {"lit",
         [](ImageSheet& s) {
             s.setTint(Color{1.5f, 1.2f, 1, 1});
         },
         true},
        {"corners",
         [](ImageSheet& s) {
             // Corner colours are the hardest case for a trimmed draw: its own corners lie inside
             // the frame, so they need the colours blended for those points, not the four given
             // ones.
             s.setCornerColours(Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1},
                                Color{1, 1, 1, 0.5f});
         },
         false},
    };
    for (const Look& look : looks) {
        look.set(*trimmed);
        look.set(*whole);
        for (int k = 0; k < 3; ++k) {
            // At (7, 9) a 24 by 20 frame ends at (31, 29), well inside the square read back. The
            // comparison is exact, with no tolerance.
            const auto want = regionAfter([&] { whole->drawFrame(k, 7, 9, look.lit); });
            const auto got = regionAfter([&] { trimmed->drawFrame(k, 7, 9, look.lit); });
            EXPECT_EQ(got, want) << look.name << " frame " << k;
        }
    }
    trimmed->clearColours();
    trimmed->drawFrame(0, 7, 9, false);
    whole->drawFrame(0, 7, 9, false);
    // Trimming changes only what is sent to GL. The rectangle and texture coordinates left for
    // callers to read still describe the whole frame.
    EXPECT_EQ(trimmed->workRect().w, 24) << "the working rectangle is the whole frame";
    EXPECT_FLOAT_EQ(trimmed->workTexcoords().uMax, whole->workTexcoords().uMax);
    // Puts the cache at -1, so that any bind made by the next draw would show.
    boundtexture::forget();
    trimmed->drawFrame(1, 7, 9, false);
    EXPECT_EQ(boundtexture::current(), -1) << "a wholly transparent frame binds nothing";
}

// Reads the filter stored with the texture itself. It has to bind the texture to do so, and
// therefore makes the cache forget, so the next draw binds for itself again.
GLint minFilterOf(std::uint32_t id) {
    GLint filter = 0;
    glBindTexture(GL_TEXTURE_2D, id);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    boundtexture::forget();
    return filter;
}

TEST_F(ImageGlTest, TexelForPixelDrawsSampleTheNearestTexelAndScaledOnesFilter) {
    // Left half black, right half white, on a page uploaded filtering linearly.
    std::vector<std::uint8_t> texels(16 * 16 * 4, 255);
    // Clears three bytes of each texel in columns 0 to 7 and leaves alpha at 255, so the left half
    // is opaque black.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) std::fill_n(texels.begin() + (y * 16 + x) * 4, 3, 0);
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, 16, 16);
    build->textureIds[0] = newTextureName();
    uploadPage(build->textureIds[0], 16, 16, texels.data(), PixelLayout::Rgba, false);
    Image image(std::move(build));
    const std::uint32_t id = image.textureId(0);
    // The draws below have to change the filter from this starting point, so it is checked first.
    ASSERT_EQ(minFilterOf(id), GL_LINEAR);

    // The setting belongs to the pass and not to one image: it says that a unit in the projection
    // is a window pixel, without which equal sizes do not mean texel for texel.
    boundtexture::setPixelExactPass(true);
    image.draw(10, 10, false);
    EXPECT_EQ(minFilterOf(id), GL_NEAREST) << "drawn texel for texel";
    // The picture starts at 10, so its last black column, 7, is at 17 and its first white one, 8,
    // at 18. Linear filtering could have blurred this edge.
    expectNear(windowPixel(17, 12), 0, 0, 0, 0, "last black column");
    expectNear(windowPixel(18, 12), 255, 255, 255, 0, "first white column");

    image.drawStretched(100, 10, 164, 74, 0, false);  // four times as large
    EXPECT_EQ(minFilterOf(id), GL_LINEAR) << "drawn larger";
    // The edge lies at 100 + 8 * 4 = 132. That pixel's centre falls between the centres of texels
    // 7 and 8, so the filter gives a grey.
    const Pixel edge = windowPixel(132, 40);
    EXPECT_GT(edge[0], 0) << "the filter blends across the edge";
    EXPECT_LT(edge[0], 255) << "the filter blends across the edge";

    // A pass that scales its projection: even a quad as large as its texels is filtered.
    boundtexture::setPixelExactPass(false);
    image.draw(10, 40, false);
    EXPECT_EQ(minFilterOf(id), GL_LINEAR);

    // A page pinned to the nearest texel keeps it however it is drawn.
    glBindTexture(GL_TEXTURE_2D, id);
    // Pinning takes precedence over the choice made on each draw: the stretched draw below would
    // otherwise switch the page to linear.
    boundtexture::pinNearest(id);
    image.drawStretched(100, 100, 164, 164, 0, false);
    EXPECT_EQ(minFilterOf(id), GL_NEAREST);
}

}  // namespace
