// The palette look-up the figure painters share.
#include "KitPainter.h"

#include <array>

#include "KitPictures.h"

namespace datakit {

// Scans the band by squared RGB distance, both ends included; an empty band, with first above
// last, gives back first.
std::uint8_t townIndexNear(int r, int g, int b, int first, int last) {
    int best = first;
    long bestDistance = -1;
    for (int i = first; i <= last; ++i) {
        const std::array<std::uint8_t, 3> c = townPaletteColour(i);
        const long d = (c[0] - r) * (c[0] - r) + (c[1] - g) * (c[1] - g) + (c[2] - b) * (c[2] - b);
        // The negative start makes the first entry always win; the strict comparison then keeps
        // the lowest index on ties.
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace datakit
