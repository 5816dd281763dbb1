// Steps of the animated tiles' palette.
#include "render/base/AnimTilePalette.h"

namespace animtiles {

// Rebuilds palette entries 1 to 30 for one step, wrapping n at 31 first. At n = 10, Blend fills
// 11..30 from level 1..20 and 1..10 from second 21..30.
void applyStep(RgbaTable& animation, const RgbaTable& level, const RgbaTable& second, int mode,
               int n) {
    n %= kCycleLength;
    if (mode == Rotate) {
        for (int j = 1; j <= 30; ++j) animation[j] = level[((j - 1 - n) % 30 + 30) % 30 + 1];
    } else if (mode == Blend) {
        for (int j = n + 1; j <= 30; ++j) animation[j] = level[j - n];
        for (int j = 1; j <= n && j <= 30; ++j) animation[j] = second[30 - n + j];
    }
}

}  // namespace animtiles
