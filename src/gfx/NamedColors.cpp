// The named colours as byte values over 255, and the text colour table.
#include "gfx/NamedColors.h"

namespace {
// Builds the shared colour constants from byte channels and maps the text colour numbers onto
// them. The lookup hands out references to these globals, so callers get the constant itself and
// not a copy.
constexpr Color bytes(int r, int g, int b, int a = 255) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
}  // namespace

const Color colorRed = bytes(255, 0, 0);
const Color colorGreen = bytes(0, 255, 0);
const Color colorDefault = bytes(255, 255, 255);
const Color colorBlack = bytes(0, 0, 0);
const Color colorBlue = bytes(0, 0, 255);
const Color colorPaleYellow = bytes(255, 255, 96);
const Color colorMagenta = bytes(255, 0, 255);
const Color colorPurple = bytes(128, 0, 128);
const Color colorMagentaB = bytes(255, 0, 255);
const Color colorOrange = bytes(255, 165, 0);
// Written as floats because 0.75 is 191.25 of 255, which no whole byte value gives.
const Color colorPressedGrey{0.75f, 0.75f, 0.75f, 1.0f};
const Color colorGrey = bytes(156, 156, 156);
const Color colorDimGrey = bytes(105, 105, 105);
const Color colorPaleCyan = bytes(128, 255, 255);
const Color colorDarkRed = bytes(113, 0, 17);
const Color colorParchment = bytes(193, 179, 131);
const Color colorParchmentVeil = bytes(193, 179, 131, 220);
const Color colorSlate = bytes(121, 127, 160);
const Color colorLightRed = bytes(254, 65, 69);
const Color colorRedGlass = bytes(174, 19, 19, 30);
const Color colorBlueGlass = bytes(19, 19, 174, 30);
const Color colorLightGrey = bytes(200, 200, 200);
const Color colorLightVeil = bytes(255, 255, 255, 155);
const Color colorDarkVeil = bytes(0, 0, 0, 155);
const Color colorRedVeil = bytes(255, 0, 0, 100);
const Color colorPinkVeil = bytes(255, 120, 120, 100);

const Color& textColorValue(TextColor n) {
    // Position is the colour number: 0 to 4 are white, 5 light grey, 8 green. Raising
    // kTextColorCount without adding an entry leaves a null pointer here, which the return would
    // dereference.
    static const Color* const table[kTextColorCount] = {
        &colorDefault,   &colorDefault,    &colorDefault, &colorDefault, &colorDefault,
        &colorLightGrey, &colorPaleYellow, &colorOrange,  &colorGreen};
    // TextColor is a plain int, so the compiler stops no stray number such as -1 or 9.
    if (n < 0 || n >= kTextColorCount) return colorDefault;
    return *table[n];
}
