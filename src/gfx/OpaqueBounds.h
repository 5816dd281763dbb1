// The smallest rectangle of a sheet cell that holds all its visible texels, so a frame draw
// can leave out its transparent margins.
#pragma once
#include <cstdint>

#include "gfx/TextureBuild.h"

// Bounds, relative to the cell, of the texels with alpha above 0 in the cell whose top-left
// texel is (cellX, cellY) of an RGBA page; w = h = 0 when the cell is wholly transparent.
// Only the part of the cell inside the page is looked at.
PixelRect opaqueBounds(const std::uint8_t* page, int pageWidth, int pageHeight, int cellX,
                       int cellY, int cellWidth, int cellHeight);
