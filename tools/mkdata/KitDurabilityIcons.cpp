// Each warning is its piece's shape filled in the warning's colour, outlined in black so that
// it stands out on any ground.
#include "KitDurabilityIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "KitPictures.h"

namespace datakit {
namespace {

using encoders::IndexedImage;
using encoders::kTransparentPixel;

constexpr std::uint16_t kWarningOutline = 0;

struct WarningPen {
    IndexedImage& image;
    std::uint16_t ink;
    void rect(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.set(x, y, ink);
    }
    void disc(double cx, double cy, double r) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) image.set(x, y, ink);
    }
};

// The piece of frame k (0 to 7), as the HUD picks them: 0 shield (and weapons of no other
// kind), 1 sword, 2 body armour (its rows from 6 on also stand for the belt), 3 helm, 4 mace,
// 5 axe, 6 bow, 7 staff.
void drawWarnedPiece(WarningPen& p, int kind) {
    switch (kind) {
        case 0:  // a shield narrowing to a point
            for (int y = 5; y <= 27; ++y) {
                const int half = y < 17 ? 10 : 10 - (y - 17);
                p.rect(16 - half, y, 15 + half, y);
            }
            break;
        case 1:  // a sword, point up
            p.rect(15, 3, 16, 21);
            p.rect(9, 21, 22, 23);
            p.rect(15, 24, 16, 27);
            p.disc(16, 29, 2);
            break;
        case 2:  // a tunic: shoulders, body, the neck cut out
            p.rect(6, 8, 25, 13);
            p.rect(9, 13, 22, 27);
            p.ink = kTransparentPixel;
            p.rect(13, 8, 18, 10);
            break;
        case 3:  // a helm: a dome with a face slit
            p.disc(16, 16, 10);
            p.rect(6, 16, 25, 24);
            p.ink = kTransparentPixel;
            p.rect(0, 25, 31, 31);
            p.rect(10, 15, 21, 17);
            p.rect(14, 18, 17, 24);
            break;
        case 4:  // a mace: a ball on a handle
            p.rect(15, 12, 16, 28);
            p.disc(16, 9, 6);
            break;
        case 5:  // an axe: a blade beside the handle's head
            p.rect(14, 3, 16, 28);
            for (int y = 5; y <= 16; ++y) p.rect(17, y, 17 + std::min(y - 4, 17 - y) + 3, y);
            break;
        case 6:  // a bow: its arc and its string
            for (int y = 3; y <= 28; ++y) {
                const double t = (y - 15.5) / 12.5;
                const int x = int(std::lround(8 + 8 * (1 - t * t)));
                p.rect(x - 1, y, x + 1, y);
            }
            p.rect(8, 3, 8, 28);
            break;
        default:  // a staff with an orb on top
            p.rect(15, 9, 16, 29);
            p.disc(16, 6, 4);
            break;
    }
}

void outlineWarning(IndexedImage& image) {
    const IndexedImage filled = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (filled.at(x, y) != kTransparentPixel) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                    const std::uint16_t c = filled.at(nx, ny);
                    edge = edge || (c != kTransparentPixel && c != kWarningOutline);
                }
            if (edge) image.set(x, y, kWarningOutline);
        }
    }
}

}  // namespace

std::vector<IndexedImage> durabilityIcons(int width, int height) {
    std::vector<IndexedImage> frames;
    for (int level = 0; level < 2; ++level) {
        for (int kind = 0; kind < kDurabilityIconKinds; ++kind) {
            IndexedImage image(width, height);
            WarningPen painter{image, level == 0 ? kRedTextIndex : kGoldTextIndex};
            drawWarnedPiece(painter, kind);
            outlineWarning(image);
            // The bottom row whole: the game reads the frame's width from it.
            for (int x = 0; x < width; ++x) image.set(x, height - 1, kWarningOutline);
            frames.push_back(std::move(image));
        }
    }
    return frames;
}

}  // namespace datakit
