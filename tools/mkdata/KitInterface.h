// Placeholder menu pictures ("ui_art\") and interface pictures (panels, buttons, icon atlases,
// star maps), each in colours of its own with a pattern that shows which frame is drawn.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DataKit.h"

namespace datakit {

void addInterfacePictures(DataKit& kit);

// The palette entry a kit interface picture of that name and frame size is filled with. Panels
// and text boxes, on which the game writes, take the first colour on from the name's own on
// which every colour of the fonts' letters reads at 4.5:1 (the options panel writes its values
// that are off in light red, the menus dimmed ones in grey); small pictures and the sky keep
// the name's own.
std::uint8_t fillColour(const std::string& name, int width, int height, bool sky = false);

// A kit menu picture's frame size (its whole size for a picture without frames); 0 x 0 for
// the ids that are no pictures (the ".bin" glyph tables).
struct MenuPictureSize {
    int width;
    int frameHeight;
};
MenuPictureSize menuPictureSize(int id);

// The PCX file of menu picture id; empty for the ids that are no pictures.
std::vector<std::uint8_t> menuPictureFile(int id);

using Rgb = std::array<std::uint8_t, 3>;

// A colour by hue (degrees), saturation and value (0 to 1).
Rgb hsv(double hue, double saturation, double value);

// The colour most of menu picture id is painted in: every point of a picture without frames
// away from its grid lines (x or y a multiple of 32), and the left half of every frame of a
// sheet inside its 2-pixel margin (transparent when the picture is keyed).
Rgb menuPictureColour(int id);
// The grid lines' colour.
Rgb menuPatternColour(int id);

}  // namespace datakit
