// A font page's glyph texture built from colours fixed beforehand, so that a page can be made
// long after the palette it was coloured by has changed.
#pragma once
#include <array>

#include "formats/Hsl.h"
#include "formats/Palette.h"
#include "gfx/ImageLoader.h"

class DecodeBuffer;

// The colour of every palette index, through the colour-mix table bound to the palette.
using FontColours = std::array<Rgb, Palette::kEntries>;
FontColours fontColoursOf(const Palette& palette);

// A texture of the page rounded up to powers of two: cells of 256 (and anything outside the
// page) transparent, the others opaque in their colour. A texture that fails raises
// gfxerror::gfxError.
FontTexture buildFontTextureFrom(const DecodeBuffer& page, const FontColours& colours);
