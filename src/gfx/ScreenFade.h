// The tint laid over the presented targets: off, fading to black, fading in, black, or a colour.
#pragma once
#include <cstdint>

#include "gfx/Color.h"

enum TintMode : std::int32_t {
    kTintOff = 0,
    kTintFadeToBlack = 1,
    kTintFadeIn = 2,
    kTintBlack = 3,
    kTintOwnColour = 4,
};

struct ScreenFade {
    std::int32_t tintMode = kTintOff;
    Color ownTint{1.0f, 1.0f, 1.0f, 1.0f};
    Color fadeTint{1.0f, 1.0f, 1.0f, 1.0f};
    std::int32_t tintTimer = 0;

    // Steps a running fade by the frame's milliseconds.
    void update(int ms);
    // The colour the targets are drawn in, or null in mode 0 (the current colour applies).
    const Color* tint() const;
    // Whether the tint leaves the targets' texels as they are: none, or opaque white (a fade-in
    // that has ended keeps its mode).
    bool tintsNothing() const;
};
