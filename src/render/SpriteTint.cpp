/*
 * Turns plain game state into sprite colours, trail offsets, a picture number and a text colour.
 * The functions share no state and call neither the scene nor a canvas, so they can run in any
 * order. Within the two tint functions the order of the tests is the priority, because later ones
 * overwrite or scale earlier results.
 */
#include "render/SpriteTint.h"

#include <algorithm>

#include "world/Entity.h"

ActorTint actorTint(std::uint32_t flags, const Rgba& light, std::int32_t colourMix,
                    std::int32_t colourVariant) {
    ActorTint t;
    t.factors = light;
    t.colourMix = colourMix;
    t.colourVariant = colourVariant;
    // The tests run from weakest to strongest. Bit 0x20 discards the brightening, while 0x100
    // scales whatever is there: 0x20 with 0x100 gives {0, 0, 1.1, 1}. Bit 0x40 comes last and
    // replaces both mixes, yet leaves factors and infraRed alone.
    if (flags & 0x80) t.factors = {1.07f, 1.07f, 1.07f, 1.0f};
    if (flags & 0x20) {
        t.factors = {1, 1, 1, 1};
        t.colourMix = kInfravisionColourMix;
        t.colourVariant = kPlainColourMix;
        t.infraRed = true;
    }
    if (flags & 0x100) {
        t.factors[0] *= 0.0f;
        t.factors[1] *= 0.0f;
        t.factors[2] *= 1.1f;
    }
    if (flags & 0x40) {
        t.stone = true;
        t.colourMix = kStoneColourMix;
        t.colourVariant = kStoneColourMix;
    }
    return t;
}

bool drawActorFromSheet(std::int32_t pointSpritesDrawn, bool hasSheet, std::int32_t sheetFrames,
                        std::int32_t colourVariant) {
    return pointSpritesDrawn > 63 && hasSheet && colourVariant == kPlainColourMix &&
           sheetFrames > 8;
}

Rgba heroFactors(const HeroLook& look) {
    Rgba f{1, 1, 1, 1};
    if (look.chillTimer > 0) {
        f = {0.0f, 0.0f, 1.1f, 1.0f};
    } else {
        std::int32_t v = look.effect17;
        // An active effect10 counts as at least level 5: effect17 = 3 becomes 5, so green and blue
        // drop to 0.5. From level 10 they are 0.
        if (v < 5 && look.effect10 != 0) v = 5;
        v = std::min(v, 10);
        if (v > 0) f[1] = f[2] = 1.0f - static_cast<float>(v) / 10.0f;
        if (look.effect8 != 0) {
            f[0] = 1.0f;
            f[1] = 0.6f;
            f[2] = 0.1f;
        } else if (look.effect4 != 0) {
            f[0] = 0.5f;
            f[1] = 0.1f;
            f[2] = 0.1f;
        }
    }
    // Opacity is chosen apart from the colour, and the last match wins: effect20 gives 0.75 even
    // while slowDown is set.
    if (look.effect19 != 0 || look.slowDown) f[3] = 0.35f;
    if (look.stat149 > 0) f[3] = 0.5f;
    if (look.effect20 != 0) f[3] = 0.75f;
    for (int i = 0; i < 3; ++i) f[i] = std::clamp(f[i], 0.0f, 2.0f);
    return f;
}

std::array<TrailCopy, 3> heroTrail(std::int32_t d) {
    std::array<std::int32_t, 3> x{-32, -16, 0};
    std::array<std::int32_t, 3> y{-16, -8, 0};
    const std::array<std::int32_t, 3> none{0, 0, 0};
    const std::array<std::int32_t, 3> right{32, 16, 0};
    const std::array<std::int32_t, 3> down{16, 8, 0};
    switch (d) {
        case 0:
            x = none;
            break;
        case 1:
            x = right;
            break;
        case 2:
            x = right;
            y = none;
            break;
        case 3:
            x = right;
            y = down;
            break;
        case 4:
            x = none;
            y = down;
            break;
        case 5:
            y = down;
            break;
        case 6:
            y = none;
            break;
        default:
            break;
    }
    static constexpr float kAlpha[3] = {0.25f, 0.5f, 1.0f};
    std::array<TrailCopy, 3> copies;
    // Offsets and alphas are listed faintest first. For directions 3 to 5 the offsets have a
    // positive dy, so the list is reversed: direction 3 yields (0, 0) at 1.0, then (16, 8) at 0.5,
    // then (32, 16) at 0.25.
    const bool backwards = d == 3 || d == 4 || d == 5;
    for (int k = 0; k < 3; ++k) {
        const int i = backwards ? 2 - k : k;
        copies[k] = TrailCopy{x[i], y[i], kAlpha[i]};
    }
    return copies;
}

std::int32_t markerPicture(std::int32_t animationStep) {
    // The remainder keeps the sign of a negative step: -1 becomes 13 and shows picture 1.
    std::int32_t i = animationStep % 14;
    if (i < 0) i += 14;
    return i <= 7 ? i : 14 - i;
}

std::int32_t labelTextColour(std::int32_t labelKind) {
    switch (labelKind) {
        case 1:
            return 3;
        case 2:
            return 6;
        case 3:
            return 4;
        case 4:
            return 8;
        case 5:
            return 2;
        case 7:
            return 7;
        default:
            return 0;
    }
}
