// The window icon's header check: SDL is only given bitmaps whose sides an icon can have.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/SdlVideo.h"

namespace {

// Stores the low bytes of the value in little-endian order, as BMP headers need: 1024 in 4 bytes
// becomes 00 04 00 00. The vector is not grown, so at + bytes must stay within its size.
void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> header(std::uint32_t infoSize, std::int32_t width, std::int32_t height) {
    // The buffer is 54 bytes whatever infoSize claims, so the case with 124 carries that size
    // field but not a header of that length.
    std::vector<std::uint8_t> bmp(14 + 40, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(bmp, 14, infoSize, 4);
    // The 12-byte core header keeps its sides as 16-bit values at 18 and 20; the longer headers
    // use 32 bits at 18 and 22.
    if (infoSize == 12) {
        put(bmp, 18, static_cast<std::uint32_t>(width), 2);
        put(bmp, 20, static_cast<std::uint32_t>(height), 2);
    } else {
        put(bmp, 18, static_cast<std::uint32_t>(width), 4);
        put(bmp, 22, static_cast<std::uint32_t>(height), 4);
    }
    return bmp;
}

TEST(SdlVideoTest, IconBitmapsAreCheckedBeforeSdlSizesTheirSurface) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool plausible;
    };
    std::vector<std::uint8_t> notBm = header(40, 32, 32);
    notBm[1] = 'A';
    std::vector<std::uint8_t> cut = header(40, 32, 32);
    // The height field covers bytes 22 to 25, so 25 bytes end one short of it.
    cut.resize(25);
    const Case cases[] = {
        {"32 x 32", header(40, 32, 32), true},
        {"top-down rows", header(40, 32, -32), true},
        {"1024 x 1024", header(124, 1024, 1024), true},
        {"old core header", header(12, 48, 48), true},
        {"too wide", header(40, 30000, 32), false},
        {"too tall, top-down", header(40, 32, -30000), false},
        {"no width", header(40, 0, 32), false},
        {"negative width", header(40, -32, 32), false},
        {"unknown info header", header(20, 32, 32), false},
        {"not a bitmap", notBm, false},
        {"cut short", cut, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::plausibleIconBitmap(c.bytes.data(), c.bytes.size()), c.plausible)
            << c.what;
    }
}

}  // namespace
