// The sample pictures of the encoders' users.
#include "encoders/IndexedImage.h"

namespace encoders {

// Fills each row left to right with random spans of 1 to 150 pixels, each transparent, flat or
// noisy. A span is cut at the right edge, so every row begins with a new one.
IndexedImage samplePicture(int width, int height, std::uint32_t seed, bool transparency) {
    IndexedImage image(width, height, 0);
    std::uint32_t state = seed * 2654435761u + 12345u;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            int kind = static_cast<int>(next() % 4);
            int span = 1 + static_cast<int>(next() % 150);
            // Drawn even for spans that don't use it; leaving a draw out would change all the
            // later pixels of a seed.
            std::uint16_t flat = static_cast<std::uint16_t>(next() % 256);
            for (int k = 0; k < span && x < width; ++k, ++x) {
                std::uint16_t value = 0;
                // With transparency off, kind 0 ends up in the noisy branch with kinds 2 and 3.
                if (kind == 0 && transparency)
                    value = kTransparentPixel;
                else if (kind == 1)
                    value = flat;
                else
                    value = static_cast<std::uint16_t>(next() % 256);
                image.set(x, y, value);
            }
        }
    }
    return image;
}

}  // namespace encoders
