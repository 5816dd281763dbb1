// Tileset pages as OpenGL textures.
#include "gfx/GlErrors.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/TextureUpload.h"
#include "render/TilePageSink.h"

namespace {

class GlTilePageSink : public TilePageSink {
  public:
    std::uint32_t upload(const std::uint8_t* rgba, int width, int height) override {
        // The caller receives the texture name and has to keep it, since the sink stores nothing
        // about the pages it uploads.
        const std::uint32_t id = newTextureName();
        uploadPage(id, width, height, rgba, PixelLayout::Rgba, false);
        checkGlError("Tileset page upload");
        return id;
    }
    std::unique_ptr<ImageSheet> acelSheet(int first, int last, const std::string& file) override {
        return ImageLoader::instance().createAcelSheet(first, last, 0, 0, file, false);
    }
};

}  // namespace

TilePageSink& glTilePageSink() {
    // Made on the first call and shared by later ones; the sink has no state of its own to reset
    // between levels.
    static GlTilePageSink sink;
    return sink;
}
