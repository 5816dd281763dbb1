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

// A colour index that tells one placeholder from another, picked from the file's name.
std::uint8_t placeholderColour(const std::string& name);

}  // namespace datakit
