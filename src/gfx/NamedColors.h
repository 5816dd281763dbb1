// The named drawing colours and the colours of the nine text colour numbers.
#pragma once

#include "gfx/Color.h"

extern const Color colorRed;
extern const Color colorGreen;
extern const Color colorDefault;  // opaque white; every tinted draw restores it
extern const Color colorBlack;
extern const Color colorBlue;
extern const Color colorPaleYellow;
extern const Color colorMagenta;
extern const Color colorPurple;
extern const Color colorMagentaB;
extern const Color colorOrange;
// The grey a pressed button of the interface is drawn in.
extern const Color colorPressedGrey;
extern const Color colorGrey;
extern const Color colorDimGrey;
extern const Color colorPaleCyan;
extern const Color colorDarkRed;
extern const Color colorParchment;
extern const Color colorParchmentVeil;
extern const Color colorSlate;
extern const Color colorLightRed;
extern const Color colorRedGlass;
extern const Color colorBlueGlass;
extern const Color colorLightGrey;
extern const Color colorLightVeil;
extern const Color colorDarkVeil;
extern const Color colorRedVeil;  // outline of hovered sprites
extern const Color colorPinkVeil;

// Text colour numbers 0 to 8.
using TextColor = int;
constexpr int kTextColorCount = 9;

// The GL colour of text colour n; numbers outside 0..8 answer colorDefault.
const Color& textColorValue(TextColor n);
