// The image loader's builds from a real archive, drawn and read back; its failures and messages.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstring>

#include "common/Errors.h"
#include "common/PaletteFile.h"
#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "encoders/PcxEncoder.h"
#include "encoders/PngEncoder.h"
#include "gfx/BoundTexture.h"
#include "gfx/Cl2Data.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/PictureFixtures.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"

namespace {

using encoders::IndexedImage;
using testsupport::Pixel;
using testsupport::windowPixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

using picturetest::fileOf;

// The general palette as the game sees it (after its saturation change).
const Palette& generalPalette() {
    // Built on the first call and kept for the rest of the run. The bytes are encoded as a palette
    // file and loaded again, so the expected colours already hold the change that loading makes to
    // them.
    static std::unique_ptr<Palette> p =
        paletteFromFile(fileOf(encoders::encodePal(encoders::distinctPalette())));
    return *p;
}

// The seed moves on by one for each frame, so pictures(7, 40, 32, 11) uses seeds 11 to 17 and a
// wrongly picked frame can show up in a pixel comparison.
std::vector<IndexedImage> pictures(int n, int w, int h, std::uint32_t seed) {
    std::vector<IndexedImage> out;
    for (int i = 0; i < n; ++i) out.push_back(encoders::samplePicture(w, h, seed + i));
    return out;
}

// Each test keeps its archive in a local variable, so the archive is gone before TearDown drops
// the loader. The archive must exist before the first ImageLoader::instance() call, because
// creating the loader reads the general palette from it.
class ImageLoaderGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        resetColor();
    }
    void TearDown() override {
        // Dropping the shared loader gives the next test a new one, without the palette or colour
        // mix bound here. It comes before the error check so that GL errors raised during the
        // clean-up are caught too.
        ImageLoader::destroyInstance();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // expectFrameOnScreen wants black under transparent pixels, so the window is cleared before
    // each frame it checks. Without this an earlier frame would show through the gaps.
    static void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        resetColor();
    }
};

// Every pixel of the window at (x, y) .. (x + w, y + h) against the decoded frame: transparent
// pixels show the black background, the others their palette colour.
void expectFrameOnScreen(const DecodeBuffer& decoded, int x, int y, const Palette& palette,
                         const std::string& what) {
    const int w = decoded.width(), h = decoded.height();
    // Both loops watch this count, so a frame that is wrong everywhere gives five messages and not
    // one for each of its pixels, 1280 for a 40 x 32 frame.
    int wrong = 0;
    for (int row = 0; row < h && wrong < 5; ++row) {
        for (int col = 0; col < w && wrong < 5; ++col) {
            // In a frame of 32 rows, window row 0 is buffer row 31. The index is 16 bits wide
            // because the transparent mark lies outside the 0 to 255 of the palette and must be
            // tested before the cast below.
            const std::int16_t index = decoded.cell(col, h - 1 - row);  // the buffer is bottom-up
            Rgb want{0, 0, 0};
            if (index != DecodeBuffer::kTransparent)
                want = palette.colour(static_cast<std::uint8_t>(index));
            const Pixel got = windowPixel(x + col, y + row);
            if (got[0] != want.r || got[1] != want.g || got[2] != want.b) {
                ADD_FAILURE() << what << " pixel " << col << "," << row << " index " << index
                              << ": got " << int(got[0]) << "," << int(got[1]) << "," << int(got[2])
                              << " want " << int(want.r) << "," << int(want.g) << ","
                              << int(want.b);
                ++wrong;
            }
        }
    }
}

TEST_F(ImageLoaderGlTest, SheetDrawnAndReadBackEqualsItsDecodedPixels) {
    auto frames = pictures(7, 40, 32, 11);  // CL2 heights come in steps of 32
    // Frame 3 has a transparent margin of 3 columns left and 5 rows at the top: only the rest
    // of its cell is drawn, and the read-back must not tell the difference.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 3 || y < 5) frames[3].set(x, y, encoders::kTransparentPixel);
    // These two opaque pixels pin the corners of the visible part, whatever the sample picture
    // holds there: columns 3 to 39 make a width of 37, rows 5 to 31 a height of 27.
    frames[3].set(3, 5, 1);
    frames[3].set(39, 31, 2);
    const auto file = encoders::encodeCl2(frames);
    testsupport::GfxArchive archive({{"monsters\\test\\walk.cl2", file}});
    auto sheet =
        ImageLoader::instance().createCl2Sheet(0, 0, 0, 0, "monsters\\test\\walk.cl2", false);
    ASSERT_EQ(sheet->frameCount(), 7);
    EXPECT_EQ(sheet->width(), 40);
    EXPECT_EQ(sheet->height(), 32);
    const PixelRect visible = sheet->visiblePart(3);
    EXPECT_EQ(visible.x, 3);
    EXPECT_EQ(visible.y, 5);
    EXPECT_EQ(visible.w, 37);
    EXPECT_EQ(visible.h, 27);

    Cl2Data data;
    ASSERT_TRUE(data.load(fileOf(file)));
    // The first frame, the one with the margin and the last one. Frame 3 is drawn at the same
    // place as the others, so the trimmed part has to be moved by its own offset of 3 and 5.
    for (int k : {0, 3, 6}) {
        clear();
        sheet->drawFrame(k, 100, 50, false);
        // DecodeBuffer takes the height first: 32 rows of 40 columns.
        DecodeBuffer decoded(32, 40);
        ASSERT_TRUE(data.decodeFrame(k, decoded));
        expectFrameOnScreen(decoded, 100, 50, generalPalette(), "frame " + std::to_string(k));
    }
    // A range picks its frames: 2..5 holds frames 2, 3 and 4.
    auto part =
        ImageLoader::instance().createCl2Sheet(2, 5, 0, 0, "monsters\\test\\walk.cl2", false);
    ASSERT_EQ(part->frameCount(), 3);
    clear();
    // Frame numbers of a sheet count from the start of its range, so frame 1 here is frame 2 + 1 =
    // 3 of the file.
    part->drawFrame(1, 0, 0, false);
    DecodeBuffer third(32, 40);
    data.decodeFrame(3, third);
    expectFrameOnScreen(third, 0, 0, generalPalette(), "frame 1 of the range");
}

TEST_F(ImageLoaderGlTest, SinglePicturesOnPowerOfTwoPages) {
    IndexedImage icon(28, 28, 0);
    // The index grows by 1 a column and by 3 a row, from 0 to 27 + 27 * 3 = 108. No pixel is
    // transparent, and a flipped or shifted picture gives other colours at the points sampled
    // below.
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x) icon.set(x, y, static_cast<std::uint16_t>((x + y * 3) % 256));
    const IndexedImage other = encoders::samplePicture(28, 28, 5);
    testsupport::GfxArchive archive(
        {{"data\\inv\\objcurs.cel",
          encoders::encodeCel({other, icon}, encoders::CelFrameHeader::Rows)},
         {"data\\char.cel", encoders::encodeCel({icon}, encoders::CelFrameHeader::None)}});
    // Frame 1 is the icon and frame 0 another picture, so an index that is off by one reads the
    // wrong colours.
    auto acel = ImageLoader::instance().createAcelImage(1, false, "data\\inv\\objcurs.cel", 28, 28);
    EXPECT_EQ(acel->textureWidth(), 32.0f);
    EXPECT_EQ(acel->textureHeight(), 32.0f);
    // The picture fills 28 of the 32 texels each way, and 28 / 32 = 0.875. Coordinates up to 1
    // would draw the empty border of the page as well.
    EXPECT_FLOAT_EQ(acel->defaultTexcoords().uMax, 0.875f);
    EXPECT_FLOAT_EQ(acel->defaultTexcoords().vMax, 0.875f);
    acel->draw(10, 10, false);
    // Both sizes are passed as 0 and the frame has no header, so the width of 28 checked below has
    // to be worked out by the loader.
    auto icel = ImageLoader::instance().createIcelImage(0, false, "data\\char.cel", 0, 0);
    EXPECT_EQ(icel->width(), 28);
    icel->draw(60, 10, false);
    // Three corners and one point inside. The corners catch a picture drawn a texel too small or
    // upside down: (27, 0) has index 27, and (27, 27) has 108.
    for (auto [x, y] : {std::pair{0, 0}, {27, 0}, {5, 20}, {27, 27}}) {
        const Rgb want = generalPalette().colour(static_cast<std::uint8_t>(icon.at(x, y)));
        // The two pictures stand side by side, at columns 10 to 37 and 60 to 87, and must show the
        // same colours although they come from different kinds of file.
        for (int left : {10, 60}) {
            const Pixel got = windowPixel(left + x, 10 + y);
            EXPECT_EQ(got[0], want.r) << left << ": " << x << "," << y;
            EXPECT_EQ(got[1], want.g) << left << ": " << x << "," << y;
            EXPECT_EQ(got[2], want.b) << left << ": " << x << "," << y;
        }
    }
}

// The text must match exactly, since it carries the format, the kind and the file. Only gfxError
// is caught: another exception leaves this function and fails the test that called it.
void expectGfxError(const std::function<void()>& build, const std::string& message) {
    try {
        build();
        ADD_FAILURE() << "no error for: " << message;
    } catch (const gfxerror::gfxError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST_F(ImageLoaderGlTest, RefusedBuildsNameTheirFormatKindAndFile) {
    testsupport::GfxArchive archive(
        {{"monsters\\a.cl2", encoders::encodeCl2(pictures(4, 16, 32, 1))},
         {"data\\b.cel",
          encoders::encodeCel(pictures(3, 16, 32, 2), encoders::CelFrameHeader::Rows)},
         {"data\\c.cel",
          encoders::encodeCel(pictures(2, 16, 16, 3), encoders::CelFrameHeader::None)},
         {"ui_art\\broken.pcx", std::string("not a picture")},
         {"data\\broken.png", std::string("not a picture")}});
    // One loader serves all the refused builds, so anything a failed build leaves behind would
    // disturb those after it.
    ImageLoader& loader = ImageLoader::instance();
    // The end of a range is exclusive, so 3 to 3 holds no frame. Only the pair 0, 0 stands for the
    // whole file.
    expectGfxError([&] { loader.createCl2Sheet(3, 3, 0, 0, "monsters\\a.cl2", false); },
                   "Failed to create CL2 texture sheet: monsters\\a.cl2.");
    // The file has 4 frames, so an end of 5 is past the last one and the build is refused, not
    // shortened.
    expectGfxError([&] { loader.createCl2Sheet(0, 5, 0, 0, "monsters\\a.cl2", false); },
                   "Failed to create CL2 texture sheet: monsters\\a.cl2.");
    // Three frames are numbered 0 to 2, which makes 3 the first number out of range.
    expectGfxError([&] { loader.createAcelImage(3, false, "data\\b.cel", 0, 0); },
                   "Failed to create ACEL texture image: data\\b.cel.");
    // One size is given as 16 and the other left at 0, and this sheet build is refused.
    expectGfxError([&] { loader.createIcelSheet(0, 0, 16, 0, "data\\c.cel", false); },
                   "Failed to create ICEL texture sheet: data\\c.cel.");
    expectGfxError([&] { loader.createPcxImage(false, "ui_art\\broken.pcx"); },
                   "Failed to create PCX texture image: ui_art\\broken.pcx.");
    expectGfxError([&] { loader.createPngImage(false, "data\\broken.png"); },
                   "Failed to create PNG texture image: data\\broken.png.");
    // Frame 0 exists and frame 4 does not: one bad entry refuses the whole list.
    std::vector<int> tooLate = {0, 4};
    expectGfxError([&] { loader.createCl2SheetFromList(tooLate, 0, 0, "monsters\\a.cl2"); },
                   "Failed to create CL2 texture sheet: monsters\\a.cl2.");
    // An empty list is an error, unlike the range 0, 0, which takes every frame.
    std::vector<int> none;
    expectGfxError([&] { loader.createCl2SheetFromList(none, 0, 0, "monsters\\a.cl2"); },
                   "Failed to create CL2 texture sheet: monsters\\a.cl2.");
    // A file that cannot be found raises fileError with a text of its own, so expectGfxError does
    // not fit here.
    try {
        loader.createCl2Sheet(0, 0, 0, 0, "monsters\\missing.cl2", false);
        ADD_FAILURE() << "a missing file built";
    } catch (const fileerror::fileError& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot read or locate animation file in mpq archive: monsters\\missing.cl2.");
    }
    // After a refusal the loader is ready for the next build.
    auto sheet = loader.createCl2Sheet(1, 3, 0, 0, "monsters\\a.cl2", false);
    EXPECT_EQ(sheet->frameCount(), 2);
}

TEST_F(ImageLoaderGlTest, ListBuildTakesTheListedFramesAndEmptiesTheList) {
    const auto frames = pictures(6, 20, 32, 40);
    const auto file = encoders::encodeCl2(frames);
    testsupport::GfxArchive archive({{"missiles\\fire.cl2", file}});
    // Out of order on purpose: the sheet keeps the order of the list, so its frame 0 is frame 5 of
    // the file.
    std::vector<int> list = {5, 0, 2};
    // The check below compares colours exactly, and compression may shift them. The switch is
    // static and does not belong to one loader, so it is turned on again after the build for the
    // tests that follow.
    ImageLoader::setListCompression(false);
    auto sheet = ImageLoader::instance().createCl2SheetFromList(list, 0, 0, "missiles\\fire.cl2");
    ImageLoader::setListCompression(true);
    // The build takes the list by reference and uses it up, so a caller that needs the numbers
    // again must keep a copy.
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(sheet->frameCount(), 3);
    Cl2Data data;
    data.load(fileOf(file));
    DecodeBuffer decoded(32, 20);
    data.decodeFrame(5, decoded);
    sheet->drawFrame(0, 30, 30, false);
    expectFrameOnScreen(decoded, 30, 30, generalPalette(), "listed frame 5");
}

TEST_F(ImageLoaderGlTest, FramesLargerThanAPageGetPagesOfTheirOwn) {
    // 1100 pixels wide: wider than a 1024 page.
    IndexedImage wide(1100, 32, 0);
    // The indices run from 1 to 200 and repeat, so neighbouring columns differ and none of them
    // has index 0.
    for (int x = 0; x < 1100; ++x)
        for (int y = 0; y < 32; ++y) wide.set(x, y, static_cast<std::uint16_t>(x % 200 + 1));
    testsupport::GfxArchive archive(
        {{"data\\wide.cel", encoders::encodeCel({wide, wide}, encoders::CelFrameHeader::Rows)}});
    auto sheet = ImageLoader::instance().createAcelSheet(0, 0, 0, 0, "data\\wide.cel", false);
    ASSERT_EQ(sheet->frameCount(), 2);
    // The next power of two that holds 1100 columns is 2048.
    EXPECT_EQ(sheet->pageWidths()[0], 2048.0f);
    sheet->drawFrame(1, -300, 100, false);  // columns 300..1099 land on the window
    // Column 1050 lies past the 1024 of an ordinary page. Drawn from x = -300 it lands on window
    // column 750, and its index is 1050 % 200 + 1 = 51.
    const Rgb want = generalPalette().colour(static_cast<std::uint8_t>(1050 % 200 + 1));
    const Pixel got = windowPixel(750, 101);
    EXPECT_EQ(got[0], want.r);
    EXPECT_EQ(got[1], want.g);
}

TEST_F(ImageLoaderGlTest, PcxAndPngPictures) {
    IndexedImage art(640, 480, 7);
    art.set(0, 0, 0);       // index 0: transparent when keyed
    art.set(639, 479, 37);  // the key index
    art.set(5, 5, 37);
    art.set(6, 5, 9);
    encoders::PaletteBytes pcxPalette = encoders::distinctPalette();
    // Four bytes a pixel. Red and green are constant and blue is 7 times the column, from 0 at the
    // left edge to 32 * 7 = 224 at the right, which still fits a byte.
    std::vector<std::uint8_t> png(33 * 17 * 4);
    for (std::size_t i = 0; i < png.size(); i += 4) {
        png[i] = 10;
        png[i + 1] = 200;
        png[i + 2] = static_cast<std::uint8_t>(i / 4 % 33 * 7);
        png[i + 3] = 255;
    }
    testsupport::GfxArchive archive(
        {{"ui_art\\title.pcx", encoders::encodePcx(art, pcxPalette)},
         {"ctrlpan\\modernui.png", encoders::encodePng(33, 17, encoders::PngColour::Rgba, png)}});
    auto pcx = ImageLoader::instance().createPcxImage(true, "ui_art\\title.pcx");
    EXPECT_EQ(pcx->textureWidth(), 1024.0f);
    EXPECT_EQ(pcx->textureHeight(), 512.0f);
    // 640 / 1024 = 0.625 and 480 / 512 = 0.9375, the share of the page that the picture fills.
    EXPECT_FLOAT_EQ(pcx->defaultTexcoords().uMax, 0.625f);
    EXPECT_FLOAT_EQ(pcx->defaultTexcoords().vMax, 0.9375f);
    // A blue background makes a hidden pixel visible as such. The colour stays set for the second
    // glClear further down.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    pcx->draw(0, 0, false);
    // PCX colours are the file's own, without the saturation change; compressed textures
    // may shift a colour a little.
    const Pixel plain = windowPixel(100, 100);
    // The pixel read has the fill index 7, and the distinct palette gives it red 7 and green 248.
    // The last argument is the allowed distance, 8 steps either way.
    EXPECT_NEAR(plain[0], 7, 8);
    EXPECT_NEAR(plain[1], 248, 8);
    // The key is the index of the last pixel, 37 at (639, 479). This pixel inside the picture
    // shares it and has to vanish as well.
    const Pixel keyed = windowPixel(5, 5);
    EXPECT_NEAR(keyed[2], 255, 8) << "index 37 is the key: the blue background shows";
    EXPECT_NEAR(windowPixel(0, 0)[2], 255, 8) << "index 0 is transparent";

    auto picture = ImageLoader::instance().createPngImage(false, "ctrlpan\\modernui.png");
    EXPECT_EQ(picture->width(), 33);
    EXPECT_EQ(picture->textureWidth(), 64.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    picture->draw(200, 200, false);
    // The picture covers columns 200 to 232 and rows 200 to 216, so these are its bottom left and
    // top right pixels. A blue of 0 at the left cannot be mistaken for the background.
    const Pixel left = windowPixel(200, 216), right = windowPixel(232, 200);
    EXPECT_EQ(left[1], 200);
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(right[2], 32 * 7);
    EXPECT_EQ(windowPixel(233, 200)[2], 255) << "nothing past the picture's right edge";
}

TEST_F(ImageLoaderGlTest, ColourMixesAndPalettesColourTheBuilds) {
    encoders::ColourMixBytes shift{};
    // Each index moves up by 10 and wraps at 256, so 30 becomes 40.
    for (int i = 0; i < 256; ++i) shift[i] = static_cast<std::uint8_t>((i + 10) % 256);
    // This entry tests the second argument of setColorMix: with true, a table value of 255 is
    // turned into 0.
    shift[20] = 255;
    IndexedImage flat(4, 4, 20);
    flat.set(0, 0, 30);
    testsupport::GfxArchive archive(
        {{"data\\flat.cel", encoders::encodeCel({flat}, encoders::CelFrameHeader::None)},
         {"monsters\\monsters\\pmr.trn", encoders::encodeTrn(shift)}});
    ImageLoader& loader = ImageLoader::instance();
    // The returned palette is the one now current, and builds from here on take their colours
    // through the table.
    Palette* bound = loader.setColorMix("monsters\\monsters\\pmr.trn", true);
    ASSERT_EQ(bound, loader.currentPalette());
    auto mixed = loader.createIcelImage(0, false, "data\\flat.cel", 0, 0);
    mixed->draw(0, 0, false);
    const Rgb zeroed = generalPalette().colour(0);  // 20 -> 255, and 255 was made 0
    const Rgb shifted = generalPalette().colour(40);
    // The pixel at (1, 1) has the fill index 20 and the one at (0, 0) has 30, so one picture shows
    // both the zeroed entry and a plain shift.
    EXPECT_EQ(windowPixel(1, 1)[0], zeroed.r);
    EXPECT_EQ(windowPixel(0, 0)[0], shifted.r);

    // A new palette comes without the colour mix bound before: index 20 shows its own colour in
    // the town palette.
    loader.setPalette("levels\\towndata\\town.pal");
    EXPECT_EQ(loader.paletteName(), "levels\\towndata\\town.pal");
    auto town = loader.createIcelImage(0, false, "data\\flat.cel", 0, 0);
    town->draw(10, 0, false);
    const auto townPalette =
        paletteFromFile(fileOf(encoders::encodePal(testsupport::GfxArchive::townPaletteBytes())));
    EXPECT_EQ(windowPixel(11, 1)[0], townPalette->colour(20).r);  // no table bound to it

    // This goes back to the general palette and drops the table, so index 20 now shows colour 20
    // and no longer colour 0.
    loader.resetPalette();
    EXPECT_EQ(loader.currentPalette(), loader.generalPalette());
    EXPECT_EQ(loader.colourMix(), nullptr);
    auto plain = loader.createIcelImage(0, false, "data\\flat.cel", 0, 0);
    plain->draw(20, 0, false);
    EXPECT_EQ(windowPixel(21, 1)[0], generalPalette().colour(20).r);

    expectGfxError([&] { loader.setColorMix("monsters\\monsters\\none.trn", false); },
                   "Failed to create color mix file: monsters\\monsters\\none.trn.");
    expectGfxError([&] { loader.setPalette("levels\\l9data\\l9_1.pal"); },
                   "Failed to create palette file: levels\\l9data\\l9_1.pal.");
}

TEST_F(ImageLoaderGlTest, FontPagesBecomeTexturesThroughTheBoundTable) {
    encoders::ColourMixBytes gold{};
    // Flipping the lowest bit swaps the indices in pairs: 4 becomes 5 and 0 becomes 1. A page
    // built through the table therefore differs from a plain one.
    for (int i = 0; i < 256; ++i) gold[i] = static_cast<std::uint8_t>(i ^ 1);
    testsupport::GfxArchive archive({{"monsters\\monsters\\blkjd.trn", encoders::encodeTrn(gold)}});
    // 11 rows of 13 columns, both rounded up to 16 for the texture.
    DecodeBuffer page(11, 13);
    page.setCell(0, 0, 4);
    // The last column of the last row, with index 0: on a font page 0 is an ordinary colour and
    // not the transparent mark.
    page.setCell(12, 10, 0);
    ImageLoader& loader = ImageLoader::instance();
    const FontTexture plain = loader.buildFontTexture(page);
    loader.setColorMix("monsters\\monsters\\blkjd.trn", false);
    const FontTexture coloured = loader.buildFontTexture(page);
    loader.resetPalette();
    EXPECT_EQ(plain.width, 16.0f);
    EXPECT_EQ(plain.height, 16.0f);
    // Reads back a whole texture as RGBA bytes. The buffer is sized for 16 x 16 texels, so the
    // lambda fits only textures of that size.
    auto texels = [](const FontTexture& t) {
        std::vector<std::uint8_t> out(16 * 16 * 4);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        // The binding was changed here with direct GL calls, so the remembered one is dropped as
        // well and later draws do not rely on it.
        glBindTexture(GL_TEXTURE_2D, 0);
        boundtexture::forget();
        return out;
    };
    const auto p = texels(plain), c = texels(coloured);
    EXPECT_EQ(p[0], generalPalette().colour(4).r);  // row 0 of the page is texture row 0
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(c[0], generalPalette().colour(5).r);
    // Texel (12, 10) starts at byte (10 * 16 + 12) * 4 = 688, since the texture rows are 16 wide
    // and not 13.
    EXPECT_EQ(p[(10 * 16 + 12) * 4 + 0], generalPalette().colour(0).r);
    EXPECT_EQ(p[(5 * 16 + 5) * 4 + 3], 0) << "a cell of 256 is transparent";
    // No sheet or image object holds these two textures, so the test deletes them itself.
    const GLuint ids[2] = {plain.id, coloured.id};
    glDeleteTextures(2, ids);
}

TEST_F(ImageLoaderGlTest, MissingPalettesStopTheLoader) {
    // With false the archive lacks the general palette, which the archives of the other tests
    // bring along unasked.
    testsupport::GfxArchive archive({}, false);
    expectGfxError([] { ImageLoader::instance(); },
                   "Failed to create palette file: palette\\general.pal.");
    // The failed creation leaves no half-built loader behind, and TearDown then has to cope with
    // there being none.
    EXPECT_FALSE(ImageLoader::exists());
}

}  // namespace
