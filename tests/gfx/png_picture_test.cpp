// PNG pictures decoded from memory onto power-of-two pages, whatever their sides.
#include <gtest/gtest.h>

#include "encoders/PngEncoder.h"
#include "gfx/PngPicture.h"

namespace {

// Encodes small pictures as PNG in memory, decodes them and compares the resulting page byte by
// byte with the source. The pixel pattern made here varies with column, row and channel, so a
// shifted row, a wrong pitch or swapped channels would show up as a mismatch. Other tests feed the
// decoder input it must refuse, and call the page layout directly with a source that is too short.
std::vector<std::uint8_t> gradient(int w, int h, int channels) {
    std::vector<std::uint8_t> px;
    // Colour values wrap at 256: column 32, row 16, channel 2 gives 224 + 208 + 100 = 532, stored
    // as 20. Alpha falls by one per column from 255, so even column 63 has 192 and cannot be
    // mistaken for zeroed padding.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                px.push_back(
                    static_cast<std::uint8_t>(c == 3 ? 255 - x : (x * 7 + y * 13 + c * 50)));
    return px;
}

TEST(PngPictureTest, SidesThatAreNotPowersOfTwoLandOnAZeroedPage) {
    struct Case {
        int w, h;
        encoders::PngColour colour;
        // Each side grows to the next power of two, with 2 as the smallest: 5 x 3 becomes 8 x 4,
        // 64 x 32 stays, 1 x 1 becomes 2 x 2.
        int pageW, pageH;
    } const cases[] = {
        {5, 3, encoders::PngColour::Rgb, 8, 4},  // odd rows: the decoder pads its pitch
        {33, 17, encoders::PngColour::Rgba, 64, 32},
        {64, 32, encoders::PngColour::Rgba, 64, 32},
        {1, 1, encoders::PngColour::Rgb, 2, 2},
    };
    for (const Case& c : cases) {
        // Relies on the enumerator's value being its number of bytes per pixel.
        const int channels = static_cast<int>(c.colour);
        const auto source = gradient(c.w, c.h, channels);
        const auto file = encoders::encodePng(c.w, c.h, c.colour, source);
        PngPicture picture;
        ASSERT_TRUE(PngPicture::decode(file.data(), file.size(), picture)) << c.w << "x" << c.h;
        EXPECT_EQ(picture.width, c.w);
        EXPECT_EQ(picture.height, c.h);
        EXPECT_EQ(picture.layout, channels == 4 ? PixelLayout::Rgba : PixelLayout::Rgb);
        // Page sizes are asserted, not just expected, because the loop below uses them to index
        // the page.
        ASSERT_EQ(picture.pageWidth, c.pageW);
        ASSERT_EQ(picture.pageHeight, c.pageH);
        ASSERT_EQ(picture.page.size(), static_cast<std::size_t>(c.pageW) * c.pageH * channels);
        // Walks the whole page, so the padding right of and below the picture is checked for zero
        // too. In the 5 x 3 RGB case row 1 starts at source byte 15 but at page byte 24.
        for (int y = 0; y < c.pageH; ++y)
            for (int x = 0; x < c.pageW; ++x)
                for (int k = 0; k < channels; ++k) {
                    const std::uint8_t got =
                        picture.page[(static_cast<std::size_t>(y) * c.pageW + x) * channels + k];
                    const std::uint8_t want =
                        x < c.w && y < c.h
                            ? source[(static_cast<std::size_t>(y) * c.w + x) * channels + k]
                            : 0;
                    ASSERT_EQ(got, want)
                        << c.w << "x" << c.h << " at " << x << "," << y << " channel " << k;
                }
    }
}

TEST(PngPictureTest, RefusesWhatIsNotAnRgbOrRgbaPng) {
    PngPicture picture;
    const auto grey =
        encoders::encodePng(4, 4, encoders::PngColour::Grey, std::vector<std::uint8_t>(16, 9));
    EXPECT_FALSE(PngPicture::decode(grey.data(), grey.size(), picture));  // one byte a pixel
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(PngPicture::decode(junk.data(), junk.size(), picture));
    // Starts like a proper PNG, so the refusal has to come from the missing second half and not
    // from the opening bytes.
    auto cut = encoders::encodePng(8, 8, encoders::PngColour::Rgba, gradient(8, 8, 4));
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(PngPicture::decode(cut.data(), cut.size(), picture));
    EXPECT_FALSE(PngPicture::decode(nullptr, 0, picture));
}

TEST(PngPictureTest, PageLayoutNeverReadsPastTheSource) {
    // Rows claimed longer than the source holds: the copy stops at the last whole row.
    const std::vector<std::uint8_t> source(10, 7);
    // Four rows of 4 bytes would need 16, but the source has 10, so two whole rows are copied and
    // bytes 8 and 9 are left out. The page has 32 bytes in 4 rows, hence 8 per row and the indexes
    // 8 and 16 below.
    const auto page = layOutOnPage(source.data(), source.size(), 2, 4, 4, 2, 4, 4);
    ASSERT_EQ(page.size(), 32u);
    EXPECT_EQ(page[0], 7);
    EXPECT_EQ(page[8], 7);   // row 1: source bytes 4..7
    EXPECT_EQ(page[16], 0);  // row 2 would need bytes 8..11 of 10: not copied
}

}  // namespace
