// The interface set's pictures and files from the image loader and the archives.
#include <utility>

#include "common/LoaderError.h"
#include "common/ResourceLoaders.h"
#include "gfx/IcelData.h"
#include "gfx/Image.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/PictureLoaders.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/InterfacePictureSource.h"

namespace {

// Hands interface pictures to the graphics set from two sources. Picture and sheet requests pass
// unchanged to the shared ImageLoader instance, while colour tables and cel files are read through
// the resource loaders. Each result belongs to the caller, and the class keeps no state of its
// own, so its calls need no particular order.
class LoaderPictureSource : public InterfacePictureSource {
  public:
    std::unique_ptr<Image> icelImage(int frame, bool compressed, const std::string& file, int width,
                                     int height) override {
        return ImageLoader::instance().createIcelImage(frame, compressed, file, width, height);
    }
    std::unique_ptr<Image> acelImage(int frame, bool compressed, const std::string& file, int width,
                                     int height) override {
        return ImageLoader::instance().createAcelImage(frame, compressed, file, width, height);
    }
    std::unique_ptr<Image> pngImage(bool compressed, const std::string& file) override {
        return ImageLoader::instance().createPngImage(compressed, file);
    }
    std::unique_ptr<ImageSheet> icelSheet(int first, int end, int width, int height,
                                          const std::string& file, bool compressed) override {
        return ImageLoader::instance().createIcelSheet(first, end, width, height, file, compressed);
    }
    std::unique_ptr<DataBuffer> colourTable(const std::string& file) override {
        std::unique_ptr<DataBuffer> table;
        loadResourceFile(file, 0, ResourceKind::ColorMix, table);
        // An unreadable colour table is raised as an error naming the file, whereas celFile
        // answers null and leaves the choice to its caller.
        if (!table) raiseCannotRead(resourceKindWord(ResourceKind::ColorMix), file);
        return table;
    }
    std::unique_ptr<IcelData> celFile(const std::string& file) override {
        // The loader fills an object that must already exist, so it is made first and freed on the
        // early return when loading fails.
        auto data = std::make_unique<IcelData>();
        // A damaged picture is no picture: the star map then shows an empty box.
        if (!loadAnimation(file, *data).loaded()) return nullptr;
        return data;
    }
};

}  // namespace

std::unique_ptr<InterfacePictureSource> makeLoaderPictureSource() {
    return std::make_unique<LoaderPictureSource>();
}

// Delegates to the constructor that takes a source, so default-built interface graphics read
// through the loaders.
InterfaceGraphics::InterfaceGraphics() : InterfaceGraphics(makeLoaderPictureSource()) {}
