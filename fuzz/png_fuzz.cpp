// PNG pictures from arbitrary bytes and from damaged valid files whose chunk CRCs are made
// right again, so that the damage reaches the header and the pixel data, not only the CRCs.
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "PictureFuzz.h"
#include "encoders/PngEncoder.h"
#include "gfx/PngPicture.h"

namespace {

// Each byte is widened before its shift, so a first byte of 0x80 or more never lands in the sign
// bit of an int. Bytes 00 00 01 02 give 258.
std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Rewrites the CRC of every whole chunk after the 8-byte signature.
void fixCrcs(std::vector<std::uint8_t>& file) {
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        std::uint32_t length = bigEndian(&file[at]);
        // The loop condition keeps this subtraction from wrapping, and a huge damaged length
        // cannot overflow it as a sum could. Past such a length the next chunk's start is unknown,
        // so the walk ends.
        if (length > file.size() - at - 12) break;
        // The CRC covers the type and data but not the length field. A 13-byte chunk at 8 sums
        // bytes 12 to 28, stores at 29 and continues at 33.
        uLong crc = crc32(0L, &file[at + 4], static_cast<uInt>(4 + length));
        std::uint8_t* out = &file[at + 8 + length];
        for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

void decode(const std::vector<std::uint8_t>& bytes) {
    PngPicture picture;
    // Refusal is a valid answer; only an accepted picture must have a page that holds it and
    // exactly matches its buffer.
    if (!PngPicture::decode(bytes.data(), bytes.size(), picture)) return;
    const int bpp = picture.layout == PixelLayout::Rgb ? 3 : 4;
    if (picture.width < 1 || picture.height < 1 || picture.pageWidth < picture.width ||
        picture.pageHeight < picture.height ||
        picture.page.size() !=
            static_cast<std::size_t>(picture.pageWidth) * picture.pageHeight * bpp)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decode(std::vector<std::uint8_t>(data, data + size));

    picturefuzz::InputReader in(data, size);
    const int width = 1 + in.byte() % 40;
    const int height = 1 + in.byte() % 40;
    // One byte sets colour, pixel pattern and CRC repair: 128 gives Rgba, bytes alternating 0 and
    // 128, and repaired CRCs.
    const std::uint8_t kind = in.byte();
    const encoders::PngColour colour = kind % 3 == 0   ? encoders::PngColour::Grey
                                       : kind % 3 == 1 ? encoders::PngColour::Rgb
                                                       : encoders::PngColour::Rgba;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height *
                                     static_cast<int>(colour));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * kind);
    std::vector<std::uint8_t> file = encoders::encodePng(width, height, colour, pixels);
    in.damage(file);
    if (kind & 0x80) fixCrcs(file);
    decode(file);
    return 0;
}
