// Lays the glyph frames of a font file out on the font's page, eight cells a row, right side up.
#pragma once

class DecodeBuffer;
class ImageData;

// Allocates the page at the font's page size (every cell transparent) and copies frame
// 8r + c into cell (c, r) for every row that fits the page. A damaged frame keeps the
// pixels decoded before the damage.
void composeFontPage(ImageData& frames, int font, DecodeBuffer& page);
