// Tileset pages as OpenGL textures.
#include <GL/glew.h>

#include "gfx/BoundTexture.h"
#include "gfx/GlErrors.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/TextureUpload.h"
#include "render/base/TilePageSink.h"

namespace {

class GlTilePageSink : public TilePageSink {
  public:
    std::uint32_t upload(const std::uint8_t* rgba, int width, int height) override {
        const std::uint32_t id = newTextureName();
        uploadPage(id, width, height, rgba, PixelLayout::Rgba, false);
        // Tiles are drawn texel for texel: a pixel centre lands on a texel centre, where the
        // linear filter gives that texel alone, but only while the interpolated coordinate
        // does not fall a hair short of it. The nearest texel is the same pixel every time,
        // however a part is cut into rows.
        glBindTexture(GL_TEXTURE_2D, id);
        boundtexture::pinNearest(id);
        glBindTexture(GL_TEXTURE_2D, 0);
        checkGlError("Tileset page upload");
        return id;
    }
    std::unique_ptr<ImageSheet> acelSheet(int first, int last, const std::string& file) override {
        return ImageLoader::instance().createAcelSheet(first, last, 0, 0, file, false);
    }
};

}  // namespace

TilePageSink& glTilePageSink() {
    static GlTilePageSink sink;
    return sink;
}
