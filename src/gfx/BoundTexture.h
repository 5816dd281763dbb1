// The texture bound last by an Image draw, so consecutive draws from one page bind it once.
#pragma once
#include <cstdint>

namespace boundtexture {

// The cached name, or -1 when no binding is known.
std::int32_t current();
// Binds texture id on the 2D target unless the cache already holds it.
void bind(std::uint32_t id);
// Every draw that binds a texture by itself (or none) calls this.
void forget();

// Sets the bound texture id to sample the nearest texel or to filter linearly, unless it is
// known to do so already. Pages are uploaded filtering linearly.
void sampleNearest(std::uint32_t id, bool nearest);
// Sets the bound texture id to sample the nearest texel however it is drawn.
void pinNearest(std::uint32_t id);
// A page (re)uploaded under id filters linearly again.
void filtersReset(std::uint32_t id);

// Whether the pass being drawn maps one unit of its projection onto one pixel of its target,
// so that a quad at whole coordinates as large as its texels shows each texel on one pixel.
// False until a screen says so.
void setPixelExactPass(bool exact);
bool pixelExactPass();

}  // namespace boundtexture
