// Placeholder palettes, colour-mix tables, fonts and cursor sheets.
#pragma once
#include "DataKit.h"

namespace datakit {

void addPalettes(DataKit& kit);
void addColourMixes(DataKit& kit);
void addFonts(DataKit& kit);
void addCursorSheets(DataKit& kit);

// A colour index that tells one placeholder from another, picked from the file's name.
std::uint8_t placeholderColour(const std::string& name);

}  // namespace datakit
