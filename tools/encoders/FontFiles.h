// Synthetic bitmap-font files in the game's layout (headerless CEL, one cell-sized frame per
// glyph).
#pragma once
#include <cstdint>

#include "encoders/FrameFile.h"
#include "encoders/IndexedImage.h"

namespace encoders {

// Index of the top row of every synthetic glyph; the rows under it use glyphBodyIndex.
constexpr std::uint16_t kGlyphTopIndex = 1;
std::uint16_t glyphBodyIndex(int glyph);

// A cell of the font: columns up to the glyph's advance are opaque (top row kGlyphTopIndex,
// the others glyphBodyIndex), the rest transparent, so every glyph, its orientation and its
// advance can be told apart on screen.
IndexedImage syntheticGlyph(int font, int glyph);
// Every glyph of the font (0 small, 1 medium, 2 big) in glyph order.
Bytes syntheticFontFile(int font);

}  // namespace encoders
