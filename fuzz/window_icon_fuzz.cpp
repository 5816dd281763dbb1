// The window icon "data\game_data\icon.bmp" as the application sets it, from arbitrary bytes
// and from damaged valid bitmaps of 8, 24 and 32 bits a pixel.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "PictureFuzz.h"
#include "platform/SdlVideo.h"

namespace {

// Where the icon under test lies on disk. The initializer makes a temporary folder and sets this
// path once; each input then overwrites the file twice, first with the raw bytes and then with a
// generated bitmap damaged by the same input, and a fresh SdlVideo loads it each time. The exit
// handler removes the file and its folder.
std::string iconPath;

void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first, the order BMP fields use.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bottom-up BMP with a BITMAPINFOHEADER, rows padded to four bytes.
std::vector<std::uint8_t> bitmap(int width, int height, int bits, std::uint8_t seed) {
    const std::uint32_t paletteBytes = bits == 8 ? 256 * 4 : 0;
    // A row of 5 pixels at 24 bits takes 15 bytes and is padded to 16.
    const std::uint32_t rowBytes = ((width * bits / 8) + 3) & ~3u;
    // Pixels start at 54, or at 1078 when the 8-bit palette of 1024 bytes comes first.
    const std::uint32_t pixelStart = 14 + 40 + paletteBytes;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put(out, pixelStart + rowBytes * height, 4);
    put(out, 0, 4);
    put(out, pixelStart, 4);
    put(out, 40, 4);
    put(out, static_cast<std::uint32_t>(width), 4);
    put(out, static_cast<std::uint32_t>(height), 4);
    put(out, 1, 2);
    put(out, static_cast<std::uint32_t>(bits), 2);
    put(out, 0, 4);  // no compression
    put(out, rowBytes * height, 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, bits == 8 ? 256 : 0, 4);
    put(out, 0, 4);
    for (std::uint32_t i = 0; i < paletteBytes; ++i)
        out.push_back(static_cast<std::uint8_t>(i * 7));
    for (std::uint32_t i = 0; i < rowBytes * height; ++i)
        out.push_back(static_cast<std::uint8_t>(i + seed));
    return out;
}

void setIcon(const std::vector<std::uint8_t>& bytes) {
    FILE* f = std::fopen(iconPath.c_str(), "wb");
    if (!f) abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Closing flushes the bytes, so setIcon reads the whole file.
    std::fclose(f);
    platform::SdlVideo video;
    video.setIcon(iconPath);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Static because mkdtemp rewrites it in place and the exit handler still reads it after this
    // function returns.
    static char folder[] = "/tmp/korvanth-icon-fuzz-XXXXXX";
    if (!mkdtemp(folder)) abort();
    iconPath = std::string(folder) + "/icon.bmp";
    std::atexit([] {
        ::unlink(iconPath.c_str());
        ::rmdir(folder);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setIcon(std::vector<std::uint8_t>(data, data + size));

    picturefuzz::InputReader in(data, size);
    const int width = 1 + in.byte() % 64;
    const int height = 1 + in.byte() % 64;
    // The second byte is read only when the first is not a multiple of 3, so 8-bit bitmaps use up
    // one byte less.
    const int bits = in.byte() % 3 == 0 ? 8 : (in.byte() % 2 ? 24 : 32);
    std::vector<std::uint8_t> file = bitmap(width, height, bits, in.byte());
    in.damage(file);
    setIcon(file);
    return 0;
}
