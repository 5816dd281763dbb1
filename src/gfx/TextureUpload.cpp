// Texture page upload over OpenGL.
#include "gfx/TextureUpload.h"

#include <GL/glew.h>

#include "gfx/BoundTexture.h"
#include "gfx/TextureChanges.h"

std::uint32_t newTextureName() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}

void uploadPage(std::uint32_t id, int width, int height, const std::uint8_t* texels,
                PixelLayout layout, bool compressed) {
    const GLenum format = layout == PixelLayout::Rgba ? GL_RGBA : GL_RGB;
    GLint internal = layout == PixelLayout::Rgba ? GL_RGBA : GL_RGB;
    if (compressed) internal = layout == PixelLayout::Rgba ? GL_COMPRESSED_RGBA : GL_COMPRESSED_RGB;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
    boundtexture::forget();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    texturechanges::note();
}
