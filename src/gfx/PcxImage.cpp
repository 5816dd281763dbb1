// PCX decoding: header, run-coded index bytes, the 0x0C marker and the trailing 768-byte palette.
//
// Only 8-bit pictures of one plane carry indexes and a palette; the true-colour (three planes)
// and 1- and 4-bit kinds are refused rather than read as indexes.
//
// Scan lines hold bytesPerLine bytes (header word 66), which writers round up (to an even count,
// or further); the padding at the end of each line is dropped. The file bounds the header's
// count: when the runs hold fewer bytes than bytesPerLine x height but exactly width x height, the
// count is a stale header value and lines are taken as width bytes. A count below the width is
// read as the width.
#include "gfx/PcxImage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/Log.h"
#include "gfx/LittleEndian.h"
#include "gfx/PowerOfTwo.h"

namespace {

constexpr std::size_t kBitsPerPixel = 3, kXMin = 4, kYMin = 6, kXMax = 8, kYMax = 10;
constexpr std::size_t kPlanes = 65, kBytesPerLine = 66;
constexpr std::uint8_t kRunMarker = 192;
constexpr std::uint8_t kPaletteMarker = 0x0C;

bool refuse(PcxImage& image, const std::string& reason) {
    Log::writeLine("GFX: PCX picture refused: " + reason);
    image.freePixels();
    return false;
}

// The bytes the whole runs in [begin, end) unpack to.
std::int64_t unpackedBytes(const std::uint8_t* begin, const std::uint8_t* end) {
    std::int64_t total = 0;
    for (const std::uint8_t* p = begin; p < end; ++p) {
        if (*p < kRunMarker) {
            ++total;
        } else if (++p < end) {
            total += *(p - 1) - kRunMarker;
        }
    }
    return total;
}

std::int32_t lineBytes(const std::uint8_t* file, const std::uint8_t* runs,
                       const std::uint8_t* runsEnd, std::int32_t width, std::int32_t height) {
    const std::int32_t declared = littleendian::read16(file + kBytesPerLine);
    if (declared <= width) return width;
    const std::int64_t unpacked = unpackedBytes(runs, runsEnd);
    if (unpacked < static_cast<std::int64_t>(declared) * height &&
        unpacked == static_cast<std::int64_t>(width) * height)
        return width;
    return declared;
}

// Unpacks width x height indexes from the runs in [begin, end); false when the runs end first.
// Runs may cross scan lines; the padding bytes at the end of each line are dropped.
bool unpackIndexes(const std::uint8_t* begin, const std::uint8_t* end, std::int32_t width,
                   std::int32_t height, std::int32_t stride, std::vector<std::uint8_t>& indexes) {
    indexes.assign(static_cast<std::size_t>(width) * height, 0);
    std::uint8_t* out = indexes.data();
    std::int32_t column = 0;
    std::int32_t row = 0;
    const std::uint8_t* p = begin;
    while (row < height) {
        if (p >= end) return false;
        std::uint8_t value = *p++;
        std::int32_t count = 1;
        if (value >= kRunMarker) {
            if (p >= end) return false;
            count = value - kRunMarker;
            value = *p++;
        }
        while (count > 0 && row < height) {
            std::int32_t span = std::min(count, stride - column);
            if (column < width) std::fill_n(out + column, std::min(span, width - column), value);
            column += span;
            count -= span;
            if (column == stride) {
                column = 0;
                ++row;
                out += width;
            }
        }
    }
    return true;
}

}  // namespace

std::int32_t PcxImage::textureSide(std::int32_t n) {
    return nextPowerOfTwo(n);
}

void PcxImage::freePixels() {
    pixels.clear();
    pixels.shrink_to_fit();
    loaded = false;
}

bool PcxImage::decode(const std::uint8_t* file, std::size_t size) {
    freePixels();
    width = height = textureWidth = textureHeight = 0;
    // The runs need at least one byte between the header and the marker.
    if (!file || size <= kHeaderBytes + 1 + kPaletteBytes)
        return refuse(*this, "file of " + std::to_string(size) +
                                 " bytes is too short for a header, runs and a palette.");
    if (file[kBitsPerPixel] != 8 || file[kPlanes] != 1)
        return refuse(*this, std::to_string(file[kBitsPerPixel]) + " bits per pixel in " +
                                 std::to_string(file[kPlanes]) +
                                 " planes; only 8-bit pictures of one plane are read.");
    std::int32_t w = littleendian::read16(file + kXMax) - littleendian::read16(file + kXMin) + 1;
    std::int32_t h = littleendian::read16(file + kYMax) - littleendian::read16(file + kYMin) + 1;
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
        return refuse(*this, "picture size " + std::to_string(w) + " x " + std::to_string(h) +
                                 " is out of range.");
    const std::uint8_t* palette = file + size - kPaletteBytes;
    const std::uint8_t* runsEnd = palette - 1;
    if (*runsEnd != kPaletteMarker)
        return refuse(*this, "no palette marker before the last 768 bytes.");

    const std::uint8_t* runs = file + kHeaderBytes;
    std::vector<std::uint8_t> indexes;
    const std::int32_t stride = lineBytes(file, runs, runsEnd, w, h);
    if (!unpackIndexes(runs, runsEnd, w, h, stride, indexes))
        return refuse(*this, "run data end before the picture's " + std::to_string(w) + " x " +
                                 std::to_string(h) + " pixels.");

    width = w;
    height = h;
    textureWidth = textureSide(w);
    textureHeight = textureSide(h);
    pixels.assign(static_cast<std::size_t>(textureWidth) * textureHeight * 4, 0);
    // One RGBA texel per index, transparent black for the keyed ones.
    std::uint8_t texels[256][4] = {};
    const std::uint8_t key = indexes.back();
    for (int i = 0; i < 256; ++i) {
        if (keyed && (i == 0 || i == key)) continue;
        texels[i][0] = palette[3 * i];
        texels[i][1] = palette[3 * i + 1];
        texels[i][2] = palette[3 * i + 2];
        texels[i][3] = 255;
    }
    for (std::int32_t y = 0; y < h; ++y) {
        const std::uint8_t* source = &indexes[static_cast<std::size_t>(y) * w];
        std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * textureWidth * 4];
        for (std::int32_t x = 0; x < w; ++x) std::memcpy(row + 4 * x, texels[source[x]], 4);
    }
    loaded = true;
    return true;
}
