// Fade stepping: about 255 ms from white to black or back, in steps sized by the frame time.
#include "gfx/ScreenFade.h"

#include "gfx/NamedColors.h"

void ScreenFade::update(int ms) {
    if (tintMode != kTintFadeToBlack && tintMode != kTintFadeIn) return;
    tintTimer += ms;
    if (tintTimer < 10) return;
    tintTimer = 0;
    // The step follows this frame's time, not the accumulated timer.
    const float step = ms < 50 ? ms / 255.0f : 0.19607843f;
    if (tintMode == kTintFadeToBlack) {
        if (fadeTint.red - step > 0.0f) {
            fadeTint.red -= step;
            fadeTint.green -= step;
            fadeTint.blue -= step;
        } else {
            tintMode = kTintBlack;
            fadeTint = Color{0.0f, 0.0f, 0.0f, 1.0f};
        }
        return;
    }
    if (fadeTint.red < 1.0f) {
        fadeTint.red += step;
        fadeTint.green += step;
        fadeTint.blue += step;
    } else {
        fadeTint = colorDefault;
    }
}

bool ScreenFade::tintsNothing() const {
    const Color* t = tint();
    return !t || (t->red >= 1.0f && t->green >= 1.0f && t->blue >= 1.0f && t->alpha >= 1.0f);
}

const Color* ScreenFade::tint() const {
    switch (tintMode) {
        case kTintBlack:
            return &colorBlack;
        case kTintOwnColour:
            return &ownTint;
        case kTintFadeToBlack:
        case kTintFadeIn:
            return &fadeTint;
        default:
            return nullptr;
    }
}
