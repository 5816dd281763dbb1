// PCX pictures: round trips through the encoder, power-of-two textures, the keyed index, padded
// lines, the picture kinds that are refused and damaged files.
#include <gtest/gtest.h>

#include <functional>

#include "encoders/PaletteFiles.h"
#include "encoders/PcxEncoder.h"
#include "gfx/LittleEndian.h"
#include "gfx/PcxImage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using encoders::Bytes;
using encoders::IndexedImage;

namespace {

bool decode(PcxImage& pcx, const Bytes& file) {
    return pcx.decode(file.data(), file.size());
}

// Every texel against the picture and the palette: the picture top-left, zero elsewhere.
void expectTexels(const PcxImage& pcx, const IndexedImage& picture,
                  const encoders::PaletteBytes& palette, bool keyed) {
    // The key is not stored apart: it is the index of the bottom right pixel, whatever that
    // happens to be.
    std::uint16_t key = picture.at(picture.width - 1, picture.height - 1);
    for (int y = 0; y < pcx.textureHeight; ++y) {
        for (int x = 0; x < pcx.textureWidth; ++x) {
            const std::uint8_t* t =
                &pcx.pixels[(static_cast<std::size_t>(y) * pcx.textureWidth + x) * 4];
            std::uint8_t expected[4] = {0, 0, 0, 0};
            if (x < picture.width && y < picture.height) {
                std::uint16_t i = picture.at(x, y);
                // A hidden texel is expected to be zero in all four channels and not just in
                // alpha, the same as the texels outside the picture.
                if (!(keyed && (i == 0 || i == key))) {
                    expected[0] = palette[3 * i];
                    expected[1] = palette[3 * i + 1];
                    expected[2] = palette[3 * i + 2];
                    expected[3] = 255;
                }
            }
            // A failed ASSERT leaves only this helper, so one bad texel gives one message and the
            // calling test goes on.
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(t[c], expected[c]) << "texel " << x << "," << y << " channel " << c;
        }
    }
}

struct RoundTripCase {
    const char* name;
    int width;
    int height;
    // Whether an odd line is padded to an even count in the file: 37 pixels are then stored as 38
    // bytes.
    bool evenLines;
    int textureWidth;
    int textureHeight;
};

// The sizes cover rounding up (640 to 1024, 37 to 64), sides that already are powers of two and
// stay as they are, and the smallest picture, whose texture is 2 x 2 and not 1 x 1.
class PcxRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PcxRoundTrip, PixelsLandInAPowerOfTwoTexture) {
    const RoundTripCase& c = GetParam();
    IndexedImage picture = encoders::samplePicture(c.width, c.height, 11, false);
    encoders::PaletteBytes palette = encoders::distinctPalette();
    PcxImage pcx;
    ASSERT_TRUE(decode(pcx, encoders::encodePcx(picture, palette, {c.evenLines, 3, 5})));
    EXPECT_TRUE(pcx.loaded);
    EXPECT_EQ(pcx.width, c.width);
    EXPECT_EQ(pcx.height, c.height);
    EXPECT_EQ(pcx.textureWidth, c.textureWidth);
    EXPECT_EQ(pcx.textureHeight, c.textureHeight);
    ASSERT_EQ(pcx.pixels.size(), static_cast<std::size_t>(c.textureWidth) * c.textureHeight * 4);
    expectTexels(pcx, picture, palette, false);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PcxRoundTrip,
                         testing::Values(RoundTripCase{"menu", 640, 480, true, 1024, 512},
                                         RoundTripCase{"onePixel", 1, 1, true, 2, 2},
                                         RoundTripCase{"oddPaddedLines", 37, 5, true, 64, 8},
                                         RoundTripCase{"oddUnpaddedLines", 37, 5, false, 64, 8},
                                         RoundTripCase{"exactPowers", 64, 32, true, 64, 32}),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(PcxImageTest, KeyedPicturesHideIndexZeroAndTheLastPixelsIndex) {
    IndexedImage picture = encoders::samplePicture(20, 10, 4, false);
    picture.set(0, 0, 0);
    // The last pixel sets the key to 37, and (5, 5) repeats that index inside the picture, where
    // it must be hidden too.
    picture.set(19, 9, 37);
    picture.set(5, 5, 37);
    encoders::PaletteBytes palette = encoders::distinctPalette();
    PcxImage pcx;
    pcx.keyed = true;
    ASSERT_TRUE(decode(pcx, encoders::encodePcx(picture, palette)));
    // The 20 x 10 picture lies in a texture 32 wide, so the alpha of (5, 5) is byte (5 * 32 + 5) *
    // 4 + 3 = 663.
    EXPECT_EQ(pcx.pixels[(5 * 32 + 5) * 4 + 3], 0);
    EXPECT_EQ(pcx.pixels[3], 0);
    expectTexels(pcx, picture, palette, true);
}

TEST(PcxImageTest, RunsMayCrossLines) {
    // A 4 x 2 picture coded as one run of 8: the stream goes on in the next line.
    Bytes file = encoders::encodePcx(IndexedImage(4, 2, 0), encoders::distinctPalette(), {false});
    // A byte with its two top bits set is a run: 192 marks it and the low six bits count, here 8
    // pixels of index 9.
    Bytes runs = {192 + 8, 9};
    // The header takes the first 128 bytes, and the last 769 are the palette marker and 768
    // palette bytes. Only the runs between them are replaced.
    file.erase(file.begin() + 128, file.end() - 769);
    file.insert(file.begin() + 128, runs.begin(), runs.end());
    PcxImage pcx;
    ASSERT_TRUE(decode(pcx, file));
    // Column 3 of row 1 is the last of the 8 pixels, so the run has to reach the end of the second
    // line.
    EXPECT_EQ(pcx.pixels[(1 * 4 + 3) * 4], 9);  // red of index 9 in the distinct palette
}

TEST(PcxImageTest, DamagedFilesGiveNoPixels) {
    // The last pixel a lone literal, so that a file one byte short ends its runs a pixel early.
    IndexedImage picture = encoders::samplePicture(30, 20, 2, false);
    // The two indices differ, so the last pixel cannot join a run with its neighbour, and both are
    // below 192, so each is stored as a single byte.
    picture.set(28, 19, 40);
    picture.set(29, 19, 41);
    Bytes good = encoders::encodePcx(picture, encoders::distinctPalette());
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    // Header numbers are stored low byte first: 60000 becomes 0x60, 0xEA. Offsets 4 and 8 hold the
    // smallest and largest column, offset 10 the largest row.
    auto put16 = [](Bytes& b, std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"header only", [](Bytes& b) { b.resize(128); }},
        {"shorter than header and palette", [](Bytes& b) { b.resize(128 + 767); }},
        {"max below min",
         [&](Bytes& b) {
             put16(b, 8, 0);
             put16(b, 4, 5);
         }},
        {"far too wide", [&](Bytes& b) { put16(b, 8, 60000); }},
        {"taller than the runs", [&](Bytes& b) { put16(b, 10, 400); }},
        {"runs cut short", [](Bytes& b) { b.erase(b.begin() + 200, b.end() - 769); }},
        {"last run byte missing", [](Bytes& b) { b.erase(b.end() - 770); }},
        {"last palette byte missing", [](Bytes& b) { b.pop_back(); }},
        {"palette marker overwritten", [](Bytes& b) { b[b.size() - 769] = 41; }},
        {"run count without its value",
         [](Bytes& b) {
             // 0xC5 announces a run of 5, but the byte after it already belongs to the palette.
             b.erase(b.begin() + 128, b.end() - 768);
             b.insert(b.begin() + 128, 0xC5);
         }},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so one damage does not add to another.
        Bytes file = good;
        c.damage(file);
        PcxImage pcx;
        // The key is read from the last pixel, the very one a short file may lack, so the keyed
        // path is the stricter one to test.
        pcx.keyed = true;
        EXPECT_FALSE(pcx.decode(file.data(), file.size())) << c.name;
        EXPECT_FALSE(pcx.loaded) << c.name;
        // Nothing half decoded is left behind: a refused file gives no pixels at all.
        EXPECT_TRUE(pcx.pixels.empty()) << c.name;
    }
    // No data at all is refused like an empty file.
    PcxImage none;
    EXPECT_FALSE(none.decode(nullptr, 0));
}

TEST(PcxImageTest, LinesAreAsLongAsTheHeaderSays) {
    // Writers pad lines to an even count or further; the padding is no part of the picture.
    struct Case {
        // Both are counted in bytes, as a pixel is one byte. With 6 pixels in a line of 10, row 1
        // starts at decoded byte 10, and a decoder going by the width would start it at byte 6.
        int width, lineBytes;
    };
    for (Case c : {Case{6, 10}, Case{37, 38}, Case{37, 44}, Case{64, 70}, Case{1, 8}}) {
        IndexedImage picture = encoders::samplePicture(c.width, 7, 5, false);
        encoders::PaletteBytes palette = encoders::distinctPalette();
        encoders::PcxOptions options;
        options.lineBytes = static_cast<std::uint16_t>(c.lineBytes);
        Bytes file = encoders::encodePcx(picture, palette, options);
        // Offset 66 of the header holds the line length. This makes sure the option reached the
        // file before the decoder is judged by it.
        ASSERT_EQ(littleendian::read16(file.data() + 66), c.lineBytes);
        PcxImage pcx;
        SCOPED_TRACE(testing::Message() << c.width << " wide, " << c.lineBytes << " a line");
        ASSERT_TRUE(decode(pcx, file));
        expectTexels(pcx, picture, palette, false);
    }
}

TEST(PcxImageTest, OnlyEightBitPicturesOfOnePlaneAreRead) {
    // True-colour files keep their pixels in three planes and carry no palette; 1- and 4-bit
    // files keep theirs in bits. Read as indexes they would show image data as colours.
    struct Case {
        std::uint8_t bits, planes;
    };
    Bytes good =
        encoders::encodePcx(encoders::samplePicture(40, 30, 3, false), encoders::distinctPalette());
    for (Case c : {Case{8, 3}, Case{8, 4}, Case{1, 1}, Case{4, 1}, Case{1, 4}, Case{8, 0}}) {
        Bytes file = good;
        // Only the two header bytes change, the bits of a pixel and the number of planes. The runs
        // and the palette stay good, so the refusal has to come from the header.
        file[3] = c.bits;
        file[65] = c.planes;
        testsupport::TempDir dir;
        // A new capture for each case, so that the message found was written for this file and not
        // for an earlier one.
        testsupport::LogCapture log;
        PcxImage pcx;
        SCOPED_TRACE(testing::Message() << int(c.bits) << " bits, " << int(c.planes) << " planes");
        EXPECT_FALSE(decode(pcx, file));
        EXPECT_FALSE(pcx.loaded);
        EXPECT_TRUE(pcx.pixels.empty());
        EXPECT_TRUE(log.contains("only 8-bit pictures of one plane are read")) << log.text();
    }
}

TEST(PcxImageTest, ADeclaredLineLengthFarFromTheWidthIsIgnored) {
    // Lines taken as width bytes when the runs hold exactly the picture and fewer bytes than
    // bytesPerLine asks for: a stale header value.
    IndexedImage picture = encoders::samplePicture(30, 4, 8, false);
    Bytes file = encoders::encodePcx(picture, encoders::distinctPalette());
    // The four lines of 30 pixels decode to 120 bytes, while 200 a line would ask for 800. The
    // picture is complete at its own width, so it is read that way.
    file[66] = 200;
    PcxImage pcx;
    ASSERT_TRUE(decode(pcx, file));
    expectTexels(pcx, picture, encoders::distinctPalette(), false);
}

TEST(PcxImageTest, ADecodeReplacesThePreviousPixels) {
    PcxImage pcx;
    ASSERT_TRUE(
        decode(pcx, encoders::encodePcx(IndexedImage(100, 100, 3), encoders::distinctPalette())));
    ASSERT_TRUE(
        decode(pcx, encoders::encodePcx(IndexedImage(3, 3, 4), encoders::distinctPalette())));
    // The first picture filled a texture of 128 x 128, the second needs only 4 x 4. The buffer has
    // to shrink to 64 bytes and keep nothing of the larger one.
    EXPECT_EQ(pcx.pixels.size(), 4u * 4u * 4u);
    // Freeing the pixels also clears the loaded flag, so the flag does not claim pixels that are
    // gone.
    pcx.freePixels();
    EXPECT_FALSE(pcx.loaded);
    EXPECT_TRUE(pcx.pixels.empty());
}

}  // namespace
