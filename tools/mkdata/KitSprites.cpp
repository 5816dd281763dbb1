// Drawing the placeholder figures and coding them as CL2 and CEL files.
#include "KitSprites.h"

#include "KitPictures.h"
#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "encoders/WavWriter.h"

namespace datakit {

// Integer division keeps the side margins equal and the body on the bottom edge: at 96 x 96 it
// covers columns 24 to 71 and rows 24 to 95.
SpriteLayout spriteLayout(int w, int h) {
    SpriteLayout layout{};
    layout.bodyLeft = w / 4;
    layout.bodyRight = w - w / 4;
    layout.bodyTop = h / 4;
    layout.bodyBottom = h;
    layout.h = h;
    return layout;
}

// The band drops three rows a frame and wraps before its two rows could leave the body. With h =
// 96 there are 70 steps, so frame 23 gives row 93 and frame 24 wraps to 26. The check on rows
// avoids a remainder by zero in a very low figure.
int SpriteLayout::bandTop(int frame) const {
    const int rows = bodyBottom - bodyTop - 2;
    return bodyTop + (rows > 0 ? (3 * frame) % rows : 0);
}

// Directions 0 to 7 spread over the span in eighths, rounded down: at w = 96 direction 1 gives
// column 29 and direction 7 column 64. A span under 8 makes some neighbouring directions share a
// column.
int SpriteLayout::stripeLeft(int direction) const {
    const int span = bodyRight - bodyLeft - 2;
    return bodyLeft + (span > 0 ? (direction * span) / 8 : 0);
}

// The result lies in 16 to 239, below the text entries, and can't equal the body: the shift is 113
// modulo 224. Body 32 gives 145, body 231 gives 120.
std::uint8_t markColour(std::uint8_t body) {
    return static_cast<std::uint8_t>(16 + (body + 97) % 224);
}

encoders::IndexedImage sprite(int w, int h, std::uint8_t body, int direction, int frame) {
    const SpriteLayout layout = spriteLayout(w, h);
    const std::uint8_t mark = markColour(body);
    encoders::IndexedImage image(w, h);
    const int band = layout.bandTop(frame);
    const int stripe = layout.stripeLeft(direction);
    for (int y = layout.bodyTop; y < layout.bodyBottom; ++y) {
        for (int x = layout.bodyLeft; x < layout.bodyRight; ++x) {
            // Both marks are tested inside the body's loops, so one wider than a tiny body is cut
            // off at its edge.
            const bool marked = (y >= band && y < band + 2) || (x >= stripe && x < stripe + 2);
            image.set(x, y, marked ? mark : body);
        }
    }
    return image;
}

namespace {

std::vector<std::vector<encoders::IndexedImage>> groups(const std::string& name, int perDirection,
                                                        int w, int h) {
    const std::uint8_t body = placeholderColour(name);
    // The outer index is the direction, the inner one the frame.
    std::vector<std::vector<encoders::IndexedImage>> all(8);
    for (int d = 0; d < 8; ++d)
        for (int f = 0; f < perDirection; ++f) all[d].push_back(sprite(w, h, body, d, f));
    return all;
}

std::vector<encoders::IndexedImage> frames(const std::string& name, int count, int w, int h) {
    const std::uint8_t body = placeholderColour(name);
    std::vector<encoders::IndexedImage> all;
    for (int f = 0; f < count; ++f) all.push_back(sprite(w, h, body, 0, f));
    return all;
}

}  // namespace

encoders::Bytes directionalCl2(const std::string& name, int perDirection, int w, int h) {
    return encoders::encodeGroupedCl2(groups(name, perDirection, w, h), {true});
}

encoders::Bytes directionalCel(const std::string& name, int perDirection, int w, int h) {
    return encoders::encodeGroupedCel(groups(name, perDirection, w, h), {true});
}

encoders::Bytes plainCl2(const std::string& name, int count, int w, int h) {
    return encoders::encodeCl2(frames(name, count, w, h), {true});
}

encoders::Bytes plainCel(const std::string& name, int count, int w, int h) {
    return encoders::encodeCel(frames(name, count, w, h), encoders::CelFrameHeader::Rows, {true});
}

// The name's colour index, 32 to 231, sets the pitch between 332 and 531 Hz, so names that share a
// colour share a tone. 1102 samples last about 50 ms.
std::string entityTone(const std::string& name) {
    encoders::WavFormat format;
    format.channels = 1;
    format.sampleRate = 22050;
    format.bitsPerSample = 16;
    return encoders::wavFile(format,
                             encoders::toneSamples(format, 1102, 300.0 + placeholderColour(name)));
}

}  // namespace datakit
