// PCX pictures: round trips through the encoder, power-of-two textures, the keyed index, padded
// lines and damaged files.
#include <gtest/gtest.h>

#include <functional>

#include "encoders/PaletteFiles.h"
#include "encoders/PcxEncoder.h"
#include "gfx/LittleEndian.h"
#include "gfx/PcxImage.h"

using encoders::Bytes;
using encoders::IndexedImage;

namespace {

bool decode(PcxImage& pcx, const Bytes& file) {
    return pcx.decode(file.data(), file.size());
}

// Every texel against the picture and the palette: the picture top-left, zero elsewhere.
void expectTexels(const PcxImage& pcx, const IndexedImage& picture,
                  const encoders::PaletteBytes& palette, bool keyed) {
    std::uint16_t key = picture.at(picture.width - 1, picture.height - 1);
    for (int y = 0; y < pcx.textureHeight; ++y) {
        for (int x = 0; x < pcx.textureWidth; ++x) {
            const std::uint8_t* t =
                &pcx.pixels[(static_cast<std::size_t>(y) * pcx.textureWidth + x) * 4];
            std::uint8_t expected[4] = {0, 0, 0, 0};
            if (x < picture.width && y < picture.height) {
                std::uint16_t i = picture.at(x, y);
                if (!(keyed && (i == 0 || i == key))) {
                    expected[0] = palette[3 * i];
                    expected[1] = palette[3 * i + 1];
                    expected[2] = palette[3 * i + 2];
                    expected[3] = 255;
                }
            }
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(t[c], expected[c]) << "texel " << x << "," << y << " channel " << c;
        }
    }
}

struct RoundTripCase {
    const char* name;
    int width;
    int height;
    bool evenLines;
    int textureWidth;
    int textureHeight;
};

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
                             return std::string(info.param.name);
                         });

TEST(PcxImageTest, KeyedPicturesHideIndexZeroAndTheLastPixelsIndex) {
    IndexedImage picture = encoders::samplePicture(20, 10, 4, false);
    picture.set(0, 0, 0);
    picture.set(19, 9, 37);
    picture.set(5, 5, 37);
    encoders::PaletteBytes palette = encoders::distinctPalette();
    PcxImage pcx;
    pcx.keyed = true;
    ASSERT_TRUE(decode(pcx, encoders::encodePcx(picture, palette)));
    EXPECT_EQ(pcx.pixels[(5 * 32 + 5) * 4 + 3], 0);
    EXPECT_EQ(pcx.pixels[3], 0);
    expectTexels(pcx, picture, palette, true);
}

TEST(PcxImageTest, RunsMayCrossLines) {
    // A 4 x 2 picture coded as one run of 8: the stream goes on in the next line.
    Bytes file = encoders::encodePcx(IndexedImage(4, 2, 0), encoders::distinctPalette(), {false});
    Bytes runs = {192 + 8, 9};
    file.erase(file.begin() + 128, file.end() - 769);
    file.insert(file.begin() + 128, runs.begin(), runs.end());
    PcxImage pcx;
    ASSERT_TRUE(decode(pcx, file));
    EXPECT_EQ(pcx.pixels[(1 * 4 + 3) * 4], 9);  // red of index 9 in the distinct palette
}

TEST(PcxImageTest, DamagedFilesGiveNoPixels) {
    Bytes good =
        encoders::encodePcx(encoders::samplePicture(30, 20, 2, false), encoders::distinctPalette());
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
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
        {"run count without its value",
         [](Bytes& b) {
             b.erase(b.begin() + 128, b.end() - 768);
             b.insert(b.begin() + 128, 0xC5);
         }},
    };
    for (const Case& c : cases) {
        Bytes file = good;
        c.damage(file);
        PcxImage pcx;
        pcx.keyed = true;
        EXPECT_FALSE(pcx.decode(file.data(), file.size())) << c.name;
        EXPECT_FALSE(pcx.loaded) << c.name;
        EXPECT_TRUE(pcx.pixels.empty()) << c.name;
    }
    PcxImage none;
    EXPECT_FALSE(none.decode(nullptr, 0));
}

TEST(PcxImageTest, ADeclaredLineLengthFarFromTheWidthIsIgnored) {
    // Lines taken as width bytes when bytesPerLine is implausible for the width.
    IndexedImage picture = encoders::samplePicture(30, 4, 8, false);
    Bytes file = encoders::encodePcx(picture, encoders::distinctPalette());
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
    EXPECT_EQ(pcx.pixels.size(), 4u * 4u * 4u);
    pcx.freePixels();
    EXPECT_FALSE(pcx.loaded);
    EXPECT_TRUE(pcx.pixels.empty());
}

}  // namespace
