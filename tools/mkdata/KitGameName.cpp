// The game's name in letters of the kit's font file, drawn into an indexed picture.
#include "KitGameName.h"

#include <string>
#include <vector>

#include "GlyphRasteriser.h"

namespace datakit {

// Renders the name once at natural width to measure it, again narrower if it overflows the box,
// then draws it from the centred start.
void writeGameName(encoders::IndexedImage& image, const Rect& box, int capHeight,
                   std::uint16_t ink) {
    Rasteriser fonts;
    const int pixels = fonts.pixelsForCapitals(capHeight);
    const std::string name = kGameName;
    // Sets width afresh to the sum of the advances, so a second call replaces the first
    // measurement.
    auto lettersOf = [&](double xScale, int& width) {
        std::vector<Bitmap> letters;
        width = 0;
        for (char c : name) {
            letters.push_back(fonts.render(c, pixels, xScale));
            width += letters.back().advance;
        }
        return letters;
    };
    int width = 0;
    std::vector<Bitmap> letters = lettersOf(1.0, width);
    // A name 250 wide in a box of 200 is rendered again at scale 0.8; the scale is worked out
    // before width is reset.
    if (width > box.width && width > 0) letters = lettersOf(double(box.width) / width, width);
    int penX = box.x + (box.width - width) / 2;
    // With box.y 100, height 40 and capitals of 20, the baseline is 130, leaving 10 pixels above
    // and below.
    const int baseline = box.y + (box.height + capHeight) / 2;
    for (const Bitmap& b : letters) {
        for (int y = 0; y < b.rows; ++y) {
            for (int x = 0; x < b.width; ++x) {
                const int px = penX + b.left + x, py = baseline - b.top + y;
                if (b.at(x, y) && px >= 0 && py >= 0 && px < image.width && py < image.height)
                    image.set(px, py, ink);
            }
        }
        penX += b.advance;
    }
}

}  // namespace datakit
