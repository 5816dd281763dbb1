// Screenshot naming and the BMP writer over SDL.
#include "gfx/ScreenCapture.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

namespace {

// The error_code overload reports a failed lookup as false instead of throwing, so such a name
// counts as free.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

// tm_year counts from 1900 and tm_mon from 0, hence the additions: year 100, month 0, day 2 at
// 3:04:05 gives SCREEN200012345.bmp.
std::string screenshotName(const std::tm& t) {
    char name[96];
    std::snprintf(name, sizeof name, "SCREEN%d%d%d%d%d%d.bmp", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return name;
}

// Different times can share a name: month 1, day 11 and month 11, day 1 both read 111.
std::string freeScreenshotName(const std::tm& t) {
    // The names are not zero-padded and a key press can capture twice in one second, so a
    // taken name gets a counter rather than being written over.
    const std::string base = screenshotName(t);
    if (!exists(base)) return base;
    // Cuts the four characters of ".bmp", so the counter lands before the extension, as in
    // SCREEN200012345_1.bmp.
    const std::string stem = base.substr(0, base.size() - 4);
    for (int n = 1;; ++n) {
        const std::string candidate = stem + "_" + std::to_string(n) + ".bmp";
        if (!exists(candidate)) return candidate;
    }
}

// An empty result means there is no usable picture, and saveBmpAt relies on that to give up.
std::vector<std::uint32_t> ScreenCapture::packedTopFirst() const {
    std::vector<std::uint32_t> out;
    if (width < 1 || height < 1) return out;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Both the buffer and the recorded count must cover the picture, 16 bytes for 2 x 2, or the
    // loop below would read past the end.
    if (pixels.size() < rowBytes * height || byteCount < rowBytes * height) return out;
    out.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = pixels.data() + rowBytes * (height - 1 - y);
        std::uint32_t* dst = out.data() + static_cast<std::size_t>(width) * y;
        for (int x = 0; x < width; ++x, src += 4) {
            // The casts widen each byte before its shift, as 255 << 24 does not fit a signed int.
            // Bytes 1, 2, 3, 4 become 0x01020304.
            dst[x] = static_cast<std::uint32_t>(src[0]) << 24 |
                     static_cast<std::uint32_t>(src[1]) << 16 |
                     static_cast<std::uint32_t>(src[2]) << 8 | src[3];
        }
    }
    return out;
}

bool ScreenCapture::saveBmp() const {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);  // one thread: the shared result is safe
    if (!local) return false;
    return saveBmpAt(*local);
}

bool ScreenCapture::saveBmpAt(const std::tm& localTime) const {
    if (byteCount < 4) return false;
    std::vector<std::uint32_t> packed = packedTopFirst();
    if (packed.empty()) return false;
    // The surface uses packed's memory without copying it, so packed must outlive it. The masks
    // name the same byte order as packedTopFirst.
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(packed.data(), width, height, 32, width * 4,
                                                    0xff000000u, 0xff0000u, 0xff00u, 0xffu);
    if (!surface) return false;
    const std::string name = freeScreenshotName(localTime);
    const bool saved = SDL_SaveBMP(surface, name.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
