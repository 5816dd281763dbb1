// The kit's town and the help box that greets a new hero, as the window shows them on the
// 800 x 600 canvas: how many points of an area show the town's grass, streets or houses, and
// how many show the help box's plain fill.
#pragma once
#include "GameRun.h"
#include "MenuRun.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"

namespace e2e {

// The help box: the kit's "data\textbox.cel" (591 x 303) centred at (400, 172) of the
// 800 x 600 canvas and drawn 60 rows lower.
constexpr int kHelpBoxLeft = 400 - 591 / 2;
constexpr int kHelpBoxTop = 172 - 303 / 2 + 60;
constexpr int kHelpBoxWidth = 591;
constexpr int kHelpBoxHeight = 303;

// The palette entry the kit's "data\textbox.cel" is filled with.
inline int textBoxFill() {
    return datakit::fillColour("data\\textbox.cel", kHelpBoxWidth, kHelpBoxHeight);
}

// A colour of palette entry n, in either palette a picture may have been made in.
inline bool showsEntry(const datakit::Rgb& seen, int n) {
    return nearColour(seen, datakit::townPaletteColour(n)) ||
           nearColour(seen, datakit::generalPaletteColour(n));
}

// Points of the help box's plain fill: inside its rim, off its grid lines and bands, right
// of the help's text.
inline int helpBoxPoints(const WindowCapture& shot) {
    const int fill = textBoxFill();
    int seen = 0;
    for (int y = 36; y < kHelpBoxHeight - 8; y += 9) {
        if (y % 32 == 0 || y % 16 == 8) continue;
        for (int x = kHelpBoxWidth - 40; x < kHelpBoxWidth - 6; x += 5) {
            if (x % 32 == 0) continue;
            seen += showsEntry(shot.at(kHelpBoxLeft + x, kHelpBoxTop + y), fill);
        }
    }
    return seen;
}

// Whether a colour is the town's grass, street or a house wall, evenly darkened or not.
inline bool showsTown(const datakit::Rgb& c) {
    static const datakit::TownTileColours colours = datakit::townTileColours();
    bool town = nearFaded(c, colours.grass) || nearFaded(c, colours.street);
    for (const auto& wall : colours.wall) town = town || nearFaded(c, wall);
    return town;
}

// Points every `step` pixels of a window area that show the town.
inline int townPoints(const WindowCapture& shot, int left, int top, int right, int bottom,
                      int step) {
    int seen = 0;
    for (int y = top; y < bottom; y += step)
        for (int x = left; x < right; x += step) seen += showsTown(shot.at(x, y));
    return seen;
}
// The same over the help box's place.
inline int townPointsUnderHelpBox(const WindowCapture& shot) {
    return townPoints(shot, kHelpBoxLeft, kHelpBoxTop, kHelpBoxLeft + kHelpBoxWidth,
                      kHelpBoxTop + kHelpBoxHeight, 6);
}

}  // namespace e2e
