// The one process-wide bound-texture cache.
#include "gfx/BoundTexture.h"

#include <GL/glew.h>

namespace boundtexture {
namespace {
std::int32_t cached = -1;
}

std::int32_t current() {
    return cached;
}

void bind(std::uint32_t id) {
    if (cached == static_cast<std::int32_t>(id)) return;
    glBindTexture(GL_TEXTURE_2D, id);
    cached = static_cast<std::int32_t>(id);
}

void forget() {
    cached = -1;
}

}  // namespace boundtexture
