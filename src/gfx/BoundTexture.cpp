// The one process-wide bound-texture cache.
#include "gfx/BoundTexture.h"

#include <GL/glew.h>

#include <vector>

namespace boundtexture {
namespace {
// GL names are compared as signed numbers, so -1 stands for no known binding and the next bind()
// reaches OpenGL.
std::int32_t cached = -1;
// Per texture name: 1 where the texture samples the nearest texel, 2 where it always does.
std::vector<std::uint8_t> nearestByName;
bool exactPass = false;
}  // namespace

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

// The filter calls act on whatever is bound to the 2D target, so id must be bound first; otherwise
// the record and the texture disagree.
void sampleNearest(std::uint32_t id, bool nearest) {
    if (id >= nearestByName.size()) {
        // Names past the end count as linear already, so only a request for nearest grows the
        // list.
        if (!nearest) return;
        nearestByName.resize(id + 1, 0);
    }
    // A pinned texture (2) ignores both requests. Otherwise 1 with nearest true, or 0 with nearest
    // false, needs no call.
    if (nearestByName[id] == 2 || (nearestByName[id] != 0) == nearest) return;
    nearestByName[id] = nearest ? 1 : 0;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void pinNearest(std::uint32_t id) {
    if (id >= nearestByName.size()) nearestByName.resize(id + 1, 0);
    nearestByName[id] = 2;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void filtersReset(std::uint32_t id) {
    if (id < nearestByName.size()) nearestByName[id] = 0;
}

void setPixelExactPass(bool exact) {
    exactPass = exact;
}

bool pixelExactPass() {
    return exactPass;
}

}  // namespace boundtexture
