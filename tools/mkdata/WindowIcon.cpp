// A small uncompressed bitmap: a diamond on a dark ground.
#include "WindowIcon.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace datakit {
namespace {

// Builds the whole BMP in memory, headers before pixels, then writes it in one go. The helpers
// append integers low byte first, as the format requires on any host.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

}  // namespace

bool writeWindowIcon(const std::string& path) {
    const int side = 32;
    const std::uint32_t rowBytes = side * 3;  // already a multiple of four
    const std::uint32_t pixelBytes = rowBytes * side;
    std::vector<std::uint8_t> bmp;
    bmp.push_back('B');
    bmp.push_back('M');
    // Headers of 14 and 40 bytes precede the pixels: 54 + 3072 = 3126 bytes in all.
    put32(bmp, 54 + pixelBytes);
    put32(bmp, 0);
    put32(bmp, 54);
    put32(bmp, 40);
    put32(bmp, side);
    // A positive height means rows run bottom up, so y = 0 is the lowest.
    put32(bmp, side);
    put16(bmp, 1);
    put16(bmp, 24);
    put32(bmp, 0);
    put32(bmp, pixelBytes);
    put32(bmp, 2835);
    put32(bmp, 2835);
    put32(bmp, 0);
    put32(bmp, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Summed distances make the diamond: row 15 is filled from x = 2 to 28, row 2 only at
            // x = 15.
            bool inside = std::abs(x - 15) + std::abs(y - 15) < 14;
            bmp.push_back(inside ? 0x20 : 0x10);  // blue
            bmp.push_back(inside ? 0x60 : 0x10);  // green
            bmp.push_back(inside ? 0xE0 : 0x18);  // red
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    return static_cast<bool>(out);
}

}  // namespace datakit
