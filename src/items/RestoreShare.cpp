// Drawing the share of life or mana a potion or a book restores.
#include "items/RestoreShare.h"

#include "common/Random.h"

std::int32_t restoreShare(double maximum, int heroClass, int doublingClass, bool drawAlways) {
    auto lo = static_cast<std::int32_t>(maximum * 0.125);
    auto hi = static_cast<std::int32_t>(maximum * 3 * 0.125);
    if (heroClass == doublingClass) {
        lo *= 2;
        hi *= 2;
    } else if (heroClass == restoreclass::kRogue) {
        lo = static_cast<std::int32_t>(lo * 1.5);
        hi = static_cast<std::int32_t>(hi * 1.5);
    }
    if (lo >= hi && !drawAlways) return lo;
    const std::int32_t draw = crt::rand();
    return lo + draw % (hi > lo ? hi - lo + 1 : 1);
}
