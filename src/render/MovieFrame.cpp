// The placement follows the game screen's stretch of a target rectangle onto the canvas.
#include "render/MovieFrame.h"

#include <algorithm>
#include <cstring>

MoviePlacement moviePlacement(float canvasWidth, float canvasHeight, int width, int height) {
    // Also keeps the division below from meeting a zero width.
    if (width <= 0 || height <= 0) return {};
    // A 640x480 movie on a 1280x720 canvas becomes 960 high with top at -120, so 120 rows fall off
    // at either end.
    const int scaledHeight = static_cast<int>((canvasWidth / width) * height);
    const int top = static_cast<int>((canvasHeight - scaledHeight) * 0.5f);
    return {0, top, static_cast<int>(canvasWidth), top + scaledHeight};
}

void movieFrameTexels(const std::uint8_t* indices, int frameWidth, int frameHeight,
                      const std::uint8_t* palette, int width, int height, int pageWidth,
                      int pageHeight, std::vector<std::uint8_t>& page) {
    // Blackened first, so a missing frame or palette still leaves a full page to upload.
    page.assign(static_cast<std::size_t>(pageWidth) * pageHeight * 3, 0);
    if (!indices || !palette) return;
    // The smallest of the three keeps reads inside the frame and writes inside the page.
    const int columns = std::min({frameWidth, width, pageWidth});
    const int rows = std::min({frameHeight, height, pageHeight});
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* in = indices + static_cast<std::size_t>(y) * frameWidth;
        std::uint8_t* out = &page[static_cast<std::size_t>(y) * pageWidth * 3];
        // Index 5 copies palette bytes 15 to 17.
        for (int x = 0; x < columns; ++x) std::memcpy(out + 3 * x, palette + 3 * in[x], 3);
    }
}
