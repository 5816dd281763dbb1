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

}  // namespace boundtexture
