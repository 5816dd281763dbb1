// PCX decoding: header, run-coded index bytes and the trailing 768-byte palette.
//
// Scan lines hold bytesPerLine bytes (header word 66), which PCX writers round up to an even
// count: an odd-width picture carries one padding byte a line. The padding is honoured when
// the header gives it (a few bytes at most); otherwise lines are taken as width bytes.
#include "gfx/PcxImage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/base/Log.h"
#include "gfx/LittleEndian.h"
#include "gfx/PowerOfTwo.h"

namespace {

constexpr std::size_t kXMin = 4, kYMin = 6, kXMax = 8, kYMax = 10;
constexpr std::size_t kPlanes = 65, kBytesPerLine = 66;
constexpr std::uint8_t kRunMarker = 192;
constexpr std::int32_t kMostPaddingBytes = 3;

bool refuse(PcxImage& image, const std::string& reason) {
    Log::writeLine("GFX: PCX picture refused: " + reason);
    image.freePixels();
    return false;
}

std::int32_t lineBytes(const std::uint8_t* file, std::int32_t width) {
    std::int32_t declared = littleendian::read16(file + kBytesPerLine);
    bool padded = file[kPlanes] == 1 && declared >= width && declared - width <= kMostPaddingBytes;
    return padded ? declared : width;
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

std::int32_t PcxImage::textureSide(std::int32_t n) { return nextPowerOfTwo(n); }

void PcxImage::freePixels() {
    pixels.clear();
    pixels.shrink_to_fit();
    loaded = false;
}

bool PcxImage::decode(const std::uint8_t* file, std::size_t size) {
    freePixels();
    width = height = textureWidth = textureHeight = 0;
    if (!file || size < kHeaderBytes + kPaletteBytes)
        return refuse(*this, "file of " + std::to_string(size) +
                                 " bytes is shorter than a header and a palette.");
    std::int32_t w = littleendian::read16(file + kXMax) - littleendian::read16(file + kXMin) + 1;
    std::int32_t h = littleendian::read16(file + kYMax) - littleendian::read16(file + kYMin) + 1;
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
        return refuse(*this, "picture size " + std::to_string(w) + " x " + std::to_string(h) +
                                 " is out of range.");

    std::vector<std::uint8_t> indexes;
    const std::uint8_t* palette = file + size - kPaletteBytes;
    if (!unpackIndexes(file + kHeaderBytes, palette, w, h, lineBytes(file, w), indexes))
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
