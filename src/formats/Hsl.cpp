// HSL round trip with the game's own constants: the thirds are the decimals 0.33333 and 0.66666.
#include "formats/Hsl.h"

#include <algorithm>

namespace hsl {

namespace {

// The two add up to 0.99999, not 1. As toByte truncates, exact thirds could change a channel by
// one, so keep these decimals.
constexpr double kThird = 0.33333;
constexpr double kTwoThirds = 0.66666;

struct HslColour {
    double hue;         // degrees
    double saturation;  // percent
    double lightness;   // percent
};

// A grey has no hue, so hue and saturation stay 0. Elsewhere max differs from min, which keeps
// both saturation divisors above zero.
HslColour toHsl(Rgb colour) {
    double r = colour.r / 255.0;
    double g = colour.g / 255.0;
    double b = colour.b / 255.0;
    double max = std::max({r, g, b});
    double min = std::min({r, g, b});
    double l = (max + min) / 2;
    double h = 0;
    double s = 0;
    if (max != min) {
        double d = max - min;
        s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
        if (max == b)
            h = (r - g) / d + 4;
        else if (max == g)
            h = (b - r) / d + 2;
        else
            h = (g - b) / d;
        h *= 60;
        // Only the red branch can go below zero: (255, 0, 128) gives about -30, stored as 330.
        if (h < 0) h += 360;
    }
    return {h, s * 100, l * 100};
}

// t is the place on the hue circle as a fraction of a turn: the value rises from p to q, stays at
// q, falls back and rests at p.
double channel(double p, double q, double t) {
    if (6 * t < 1) return p + (q - p) * 6 * t;
    if (2 * t < 1) return q;
    if (3 * t < 2) return p + (q - p) * (kTwoThirds - t) * 6;
    return p;
}

std::uint8_t toByte(double percent) {
    double value = percent / 100 * 255;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

// Saturation may pass 100 percent: (200, 0, 0) at factor 1.05 gives q about 0.804 and p about
// -0.02, and toByte clamps the negative channels to 0.
Rgb adjust(Rgb colour, double hueFactor, double saturationFactor, double lightnessFactor) {
    HslColour c = toHsl(colour);
    c.hue *= hueFactor;
    c.saturation *= saturationFactor;
    c.lightness *= lightnessFactor;
    if (c.saturation == 0) {
        std::uint8_t grey = toByte(c.lightness);
        return {grey, grey, grey};
    }
    double l = c.lightness / 100;
    double s = c.saturation / 100;
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    double h = c.hue / 360;
    double tr = h + kThird;
    if (tr > 1) tr -= 1;
    double tb = h - kThird;
    if (tb < 0) tb += 1;
    return {toByte(100 * channel(p, q, tr)), toByte(100 * channel(p, q, h)),
            toByte(100 * channel(p, q, tb))};
}

}  // namespace hsl
