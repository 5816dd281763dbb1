// Placeholder palettes, colour-mix tables, fonts and cursor sheets.
#pragma once
#include <array>
#include <cstdint>

#include "DataKit.h"

namespace datakit {

void addPalettes(DataKit& kit);
void addColourMixes(DataKit& kit);
void addFonts(DataKit& kit);
void addCursorSheets(DataKit& kit);

// Entry n of the town palette ("levels\\towndata\\town.pal") and of the general one
// ("palette\\general.pal").
std::array<std::uint8_t, 3> townPaletteColour(int n);
std::array<std::uint8_t, 3> generalPaletteColour(int n);

// The palette entries the fonts draw their letters in, the same in both palettes: the plain
// glyphs' white, the grey the dimming table turns it into, and the light colours of the small
// font's coloured tables. They lie above the entries the general palette cycles.
constexpr std::uint8_t kPlainTextIndex = 246;
constexpr std::uint8_t kDimmedTextIndex = 247;
constexpr std::uint8_t kRedTextIndex = 248;
constexpr std::uint8_t kBlueTextIndex = 249;
constexpr std::uint8_t kGoldTextIndex = 250;
constexpr std::uint8_t kGreenTextIndex = 251;
// A near-black of both palettes for boxes that carry the game's name.
constexpr std::uint8_t kNameBoxIndex = 252;

// The town palette's entries of the ground, the grass and the streets with their edges: dark,
// so that what the game writes straight over the town (the console's lines) reads on it.
constexpr std::uint8_t kTownGrassIndex = 42;
constexpr std::uint8_t kTownGrassEdgeIndex = 56;
constexpr std::uint8_t kTownStreetIndex = 114;
constexpr std::uint8_t kTownStreetEdgeIndex = 121;

// Whether every colour the kit's fonts write in reads at 4.5:1 on the colour.
bool everyTextColourReadsOn(const std::array<std::uint8_t, 3>& ground);

// The entry a font's variant number colours the plain glyphs with: the plain entry for the
// plain page and for numbers that select no table of that font.
std::uint8_t textIndex(int font, int variantNumber);

// A colour index that tells one placeholder from another, picked from the file's name.
std::uint8_t placeholderColour(const std::string& name);

}  // namespace datakit
