// Page uploads of the texture builders: one texture name, linear filters, optional compression.
#pragma once
#include <cstdint>

enum class PixelLayout { Rgb, Rgba };

// A fresh texture name (the cache of bound textures is told that something else is bound).
std::uint32_t newTextureName();
// The internal format of a page of the layout: the compressed one where the renderer gains by
// it (not on a software renderer).
int internalFormat(PixelLayout layout, bool compressed);
// Uploads width x height texels (rows packed, top row first) to texture id with linear
// filters; compressed picks the compressed internal format of the layout where the renderer
// gains by it (not on a software renderer).
void uploadPage(std::uint32_t id, int width, int height, const std::uint8_t* texels,
                PixelLayout layout, bool compressed);
