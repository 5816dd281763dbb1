// The kit's interface canvas: boxes, rims, discs and labels in DejaVu Sans Bold.
#include "KitCanvas.h"

#include <algorithm>

#include "GlyphRasteriser.h"

namespace datakit {

// Every pixel starts as four zero bytes, which equals kClear, and belongs to kNoPiece until
// something is drawn on it.
KitCanvas::KitCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height * 4),
      owners_(static_cast<std::size_t>(width) * height, kNoPiece),
      fonts_(std::make_unique<Rasteriser>()) {}

// Defined here because the header only forward-declares Rasteriser, and unique_ptr needs the
// complete type to delete it.
KitCanvas::~KitCanvas() = default;

// All drawing ends here, so this one bounds check clips every shape to the canvas. The colour
// replaces the old one, alpha included, without blending, and the latest piece takes the pixel
// over.
void KitCanvas::put(int x, int y, const Rgba& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    std::copy(c.begin(), c.end(), pixels_.begin() + std::ptrdiff_t(at * 4));
    owners_[at] = piece_;
}

void KitCanvas::fill(const Rect& r, const Rgba& c) {
    for (int j = r.y; j < r.y + r.height; ++j)
        for (int i = r.x; i < r.x + r.width; ++i) put(i, j, c);
}

void KitCanvas::frame(const Rect& r, const Rgba& body, int rim, bool sunken) {
    const Rgba& light = sunken ? kShadow : kRim;
    const Rgba& dark = sunken ? kRim : kShadow;
    fill(r, body);
    fill({r.x, r.y, r.width, rim}, light);
    fill({r.x, r.y, rim, r.height}, light);
    // The dark sides come last, so they take the bottom-left and top-right corners where they
    // cross the light ones.
    fill({r.x, r.y + r.height - rim, r.width, rim}, dark);
    fill({r.x + r.width - rim, r.y, rim, r.height}, dark);
}

void KitCanvas::outline(const Rect& r, const Rgba& c) {
    fill({r.x, r.y, r.width, 1}, c);
    fill({r.x, r.y + r.height - 1, r.width, 1}, c);
    fill({r.x, r.y, 1, r.height}, c);
    fill({r.x + r.width - 1, r.y, 1, r.height}, c);
}

void KitCanvas::disc(int cx, int cy, int r, const Rgba& c) {
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
            if (i * i + j * j <= r * r) put(cx + i, cy + j, c);
}

// Caches the font size found for each capital height, so repeated labels skip the search.
int KitCanvas::pixelsFor(int capHeight) {
    auto found = pixelsForCapitals_.find(capHeight);
    if (found != pixelsForCapitals_.end()) return found->second;
    const int pixels = fonts_->pixelsForCapitals(capHeight);
    pixelsForCapitals_[capHeight] = pixels;
    return pixels;
}

void KitCanvas::label(const std::string& text, const Rect& box, int capHeight, Align align,
                      const Rgba& colour) {
    // Keeps a pixel free above and below, but never goes under 4: a box lower than 6 pixels gets
    // letters that may overrun it, as only columns are clipped to the box.
    const int cap = std::max(4, std::min(capHeight, box.height - 2));
    const int pixels = pixelsFor(cap);
    auto widthAt = [&](double scale) {
        int width = 0;
        for (char c : text) width += fonts_->render(c, pixels, scale).advance;
        return width;
    };
    double scale = 1.0;
    int width = widthAt(scale);
    // Whole-pixel widths need not shrink in proportion, so the text is measured again after each
    // squeeze. Text 60 wide in a box of 48 is first scaled by 46/60.
    for (int tries = 0; tries < 4 && width > box.width - 2; ++tries) {
        scale *= double(box.width - 2) / double(width);
        width = widthAt(scale);
    }
    int pen = align == Align::Left    ? box.x + 1
              : align == Align::Right ? box.x + box.width - 1 - width
                                      : box.x + (box.width - width) / 2;
    // With a box 11 high and capitals of 6, the baseline lies 8 below the box's top.
    const int baseline = box.y + (box.height + cap) / 2;
    for (char c : text) {
        const Bitmap b = fonts_->render(c, pixels, scale);
        for (int j = 0; j < b.rows; ++j)
            for (int i = 0; i < b.width; ++i) {
                const int x = pen + b.left + i;
                if (b.at(i, j) && x >= box.x && x < box.x + box.width) {
                    put(x, baseline - b.top + j, colour);
                }
            }
        pen += b.advance;
    }
}

void KitCanvas::verticalLabel(const std::string& text, const Rect& box, int capHeight,
                              const Rgba& colour) {
    const int step = capHeight + 3;
    // The cast keeps the sum signed: text taller than the box gives a negative offset and overruns
    // both ends evenly.
    const int top = box.y + (box.height - step * int(text.size())) / 2;
    for (std::size_t k = 0; k < text.size(); ++k) {
        label(std::string(1, text[k]), {box.x, top + step * int(k), box.width, step}, capHeight,
              Align::Centre, colour);
    }
}

}  // namespace datakit
