// Texture page upload over OpenGL.
#include "gfx/TextureUpload.h"

#include <GL/glew.h>

#include <cstring>
#include <initializer_list>

#include "gfx/BoundTexture.h"
#include "gfx/TextureChanges.h"

namespace {

// A renderer that runs on the processor keeps textures in ordinary memory, so compressing them
// saves nothing worth having, while every texel sampled from a compressed page costs it a
// block decode (about twice the time of a whole frame's picture) and the compression loses
// colour. Such renderers get the pages as they are.
bool compressionPays() {
    static const bool pays = [] {
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (!renderer) return true;
        for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
            if (std::strstr(renderer, software)) return false;
        }
        return true;
    }();
    return pays;
}

}  // namespace

std::uint32_t newTextureName() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}

int internalFormat(PixelLayout layout, bool compressed) {
    if (compressed && compressionPays()) {
        return layout == PixelLayout::Rgba ? GL_COMPRESSED_RGBA : GL_COMPRESSED_RGB;
    }
    return layout == PixelLayout::Rgba ? GL_RGBA : GL_RGB;
}

void uploadPage(std::uint32_t id, int width, int height, const std::uint8_t* texels,
                PixelLayout layout, bool compressed) {
    const GLenum format = layout == PixelLayout::Rgba ? GL_RGBA : GL_RGB;
    const GLint internal = internalFormat(layout, compressed);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
    boundtexture::forget();
    boundtexture::filtersReset(id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    texturechanges::note(id);
}
