// Screenshot names, the packing of captured rows and the refusal to overwrite.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/ScreenCapture.h"
#include "support/TempDir.h"

namespace {

// Checks screenshots from a hand-made capture, without a GL window: the file name built from a
// time, the packing of rows and the saved BMP files. A fixed time and a 2 x 2 capture with a
// different colour in each corner make names and pixel order exact. Saving repeatedly with the
// same time must give new files, and one of these is loaded again through SDL to compare a pixel.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(ScreenCaptureTest, NameWithoutLeadingZeros) {
    EXPECT_EQ(screenshotName(at(2026, 3, 5, 9, 7, 3)), "SCREEN202635973.bmp");
    EXPECT_EQ(screenshotName(at(2025, 12, 31, 23, 59, 58)), "SCREEN20251231235958.bmp");
}

ScreenCapture twoByTwo() {
    // Bottom row first: bottom-left red, bottom-right green, top-left blue, top-right white.
    ScreenCapture c;
    c.width = 2;
    c.height = 2;
    // Four bytes per pixel, RGBA, 2 x 2 x 4 = 16 in all. The white pixel alone has alpha 128, so
    // the packing test can see that alpha is carried over.
    c.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    c.byteCount = 16;
    return c;
}

TEST(ScreenCaptureTest, PackingTurnsRowsTopFirstAsRgbaValues) {
    const auto packed = twoByTwo().packedTopFirst();
    ASSERT_EQ(packed.size(), 4u);
    // Red sits in the highest byte and alpha in the lowest: half-transparent white packs to
    // 0xffffff80.
    EXPECT_EQ(packed[0], 0x0000ffffu);  // top-left blue
    EXPECT_EQ(packed[1], 0xffffff80u);
    EXPECT_EQ(packed[2], 0xff0000ffu);  // bottom-left red
    EXPECT_EQ(packed[3], 0x00ff00ffu);

    ScreenCapture shortBuffer = twoByTwo();
    // byteCount still says 16 here, so the check has to look at the real length of the buffer.
    shortBuffer.pixels.resize(12);  // fewer bytes than the size claims: nothing packed
    EXPECT_TRUE(shortBuffer.packedTopFirst().empty());
}

TEST(ScreenCaptureTest, SavesBmpsWithoutOverwritingAndSkipsTinyCaptures) {
    testsupport::TempDir dir;
    const std::tm t = at(2026, 3, 5, 9, 7, 3);
    const ScreenCapture capture = twoByTwo();
    ASSERT_TRUE(capture.saveBmpAt(t));
    ASSERT_TRUE(capture.saveBmpAt(t));  // press and release in the same second
    ASSERT_TRUE(capture.saveBmpAt(t));
    EXPECT_TRUE(testsupport::fileExists("SCREEN202635973.bmp"));
    EXPECT_TRUE(testsupport::fileExists("SCREEN202635973_1.bmp"));
    EXPECT_TRUE(testsupport::fileExists("SCREEN202635973_2.bmp"));

    SDL_Surface* loaded = SDL_LoadBMP("SCREEN202635973_1.bmp");
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    EXPECT_EQ(loaded->w, 2);
    EXPECT_EQ(loaded->h, 2);
    Uint8 r, g, b;
    SDL_LockSurface(loaded);
    const Uint8* row = static_cast<const Uint8*>(loaded->pixels);
    Uint32 pixel = 0;
    // Copies just the bytes of one pixel into a zeroed value. A loaded BMP may have three bytes
    // per pixel, and reading four would take in part of its neighbour.
    std::memcpy(&pixel, row, loaded->format->BytesPerPixel);
    SDL_GetRGB(pixel, loaded->format, &r, &g, &b);
    SDL_UnlockSurface(loaded);
    EXPECT_EQ(r, 0);  // top-left is blue
    EXPECT_EQ(b, 255);
    SDL_FreeSurface(loaded);

    // One pixel with three bytes; the save reports false and leaves no file under the name this
    // time would give.
    ScreenCapture tiny;
    tiny.width = 1;
    tiny.height = 1;
    tiny.pixels = {1, 2, 3};
    tiny.byteCount = 3;
    EXPECT_FALSE(tiny.saveBmpAt(at(2026, 1, 1, 0, 0, 0)));
    EXPECT_FALSE(testsupport::fileExists("SCREEN202611000.bmp"));
}

}  // namespace
