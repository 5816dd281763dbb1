// A plain PNG writer: one IDAT of zlib-compressed rows, each with filter 0.
#include "encoders/PngEncoder.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace encoders {
namespace {

// PNG numbers are big-endian, so the top byte goes out first.
void putWord(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Appends length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data. Exactly four characters of type are read.
void putChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    putWord(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an offset, not a pointer, because the inserts below may move the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    putWord(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, PngColour colour,
                                    const std::vector<std::uint8_t>& pixels) {
    // The enum's values are channel counts, so an RGB row of 10 pixels takes 30 bytes.
    const int channels = static_cast<int>(colour);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    // Must come before the row loop, which slices pixels by rowBytes without further checks.
    if (width < 1 || height < 1 || pixels.size() != rowBytes * height) {
        throw std::runtime_error("encodePng: pixel count does not match the size");
    }
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type; 0 means the bytes are stored unchanged.
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + rowBytes * y, pixels.begin() + rowBytes * (y + 1));
    }
    // The worst-case size goes in as the buffer's capacity; compress replaces it with the real
    // length, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        throw std::runtime_error("encodePng: zlib failed");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putWord(header, static_cast<std::uint32_t>(width));
    putWord(header, static_cast<std::uint32_t>(height));
    // PNG's own colour type numbers, which differ from the enum's channel counts.
    const std::uint8_t colourType = colour == PngColour::Grey  ? 0
                                    : colour == PngColour::Rgb ? 2
                                                               : 6;
    // Bit depth 8, colour type, then compression, filter and interlace methods, all 0.
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace encoders
