// PCX: 128-byte header, run-coded lines (runs never cross a line), 0x0C and the palette.
#include "encoders/PcxEncoder.h"

namespace encoders {

namespace {

// Overwrites two bytes in place, low byte first; out must already reach at + 2 bytes.
void put16(Bytes& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A run is a byte of 192 + n followed by the value. The count has six bits, hence the limit of 63:
// five 7s become 197, 7.
void appendLine(const std::vector<std::uint8_t>& line, Bytes& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t n = 1;
        while (i + n < line.size() && n < 63 && line[i + n] == line[i]) ++n;
        // A lone value of 192 or more would read as a count, so it is written as a run of one: 200
        // becomes 193, 200.
        if (n > 1 || line[i] >= 192) out.push_back(static_cast<std::uint8_t>(192 + n));
        out.push_back(line[i]);
        i += n;
    }
}

}  // namespace

Bytes encodePcx(const IndexedImage& image, const PaletteBytes& palette, PcxOptions options) {
    Bytes out(128, 0);
    // A width of 5 gives lines of 6 bytes.
    int stride = image.width + (options.evenLines && image.width % 2 == 1 ? 1 : 0);
    // Taken as given, odd or even, but never below the width, which the pixel loop relies on.
    if (options.lineBytes > image.width) stride = options.lineBytes;
    out[0] = 0x0A;  // manufacturer
    out[1] = 5;     // version
    out[2] = 1;     // run coding
    out[3] = 8;     // bits per pixel
    put16(out, 4, options.xMin);
    put16(out, 6, options.yMin);
    // The window's last column is inclusive: origin 0 and width 640 give 639.
    put16(out, 8, static_cast<std::uint16_t>(options.xMin + image.width - 1));
    put16(out, 10, static_cast<std::uint16_t>(options.yMin + image.height - 1));
    put16(out, 12, 72);
    put16(out, 14, 72);
    out[65] = 1;  // planes
    put16(out, 66, static_cast<std::uint16_t>(stride));
    put16(out, 68, 1);  // colour palette
    for (int y = 0; y < image.height; ++y) {
        // Bytes past the width stay 0 and are run-coded with the rest of the line.
        std::vector<std::uint8_t> line(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            std::uint16_t v = image.at(x, y);
            line[x] = v == kTransparentPixel ? 0 : static_cast<std::uint8_t>(v);
        }
        appendLine(line, out);
    }
    out.push_back(0x0C);
    out.insert(out.end(), palette.begin(), palette.end());
    return out;
}

}  // namespace encoders
