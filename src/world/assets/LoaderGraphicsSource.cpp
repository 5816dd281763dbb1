// The entity graphics' files, sheets and sounds from the archives, the image loader and the mixer.
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "audio/SourcePool.h"
#include "gfx/AcelData.h"
#include "gfx/Cl2Data.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/PictureLoaders.h"
#include "world/assets/EntityGraphicsSource.h"

namespace {

// Holds no state of its own; whole-file mode and the colour mix are set on the shared ImageLoader
// instance, so the order of calls matters across all its users.
class LoaderGraphicsSource : public EntityGraphicsSource {
  public:
    // The object is created before the file is read into it, so the caller gets a non-null pointer
    // even when the data did not load. If loadAnimation throws, the unique_ptr frees the object.
    std::unique_ptr<Cl2Data> cl2File(const std::string& path) override {
        auto data = std::make_unique<Cl2Data>();
        loadAnimation(path, *data);
        return data;
    }
    std::unique_ptr<AcelData> celFile(const std::string& path) override {
        auto data = std::make_unique<AcelData>();
        loadAnimation(path, *data);
        return data;
    }
    std::unique_ptr<ImageSheet> cl2Sheet(const std::string& path, bool compressed) override {
        ImageLoader& loader = ImageLoader::instance();
        // Has to come before the create call, whose frame range and size are all passed as 0 and
        // so select nothing themselves.
        loader.setWholeFile(true);
        return loader.createCl2Sheet(0, 0, 0, 0, path, compressed);
    }
    std::unique_ptr<ImageSheet> acelSheet(const std::string& path, bool compressed) override {
        ImageLoader& loader = ImageLoader::instance();
        loader.setWholeFile(true);
        return loader.createAcelSheet(0, 0, 0, 0, path, compressed);
    }
    std::unique_ptr<ImageSheet> cl2SheetOfFrames(std::vector<int> frames, int width, int height,
                                                 const std::string& path) override {
        // The list picks the frames, so whole-file mode is not switched on here.
        return ImageLoader::instance().createCl2SheetFromList(frames, width, height, path);
    }
    // Reaches the sheets built by the methods above because they use the same loader instance;
    // pair it with dropColourMix so that later sheets are not translated too.
    void setColourMix(const std::string& trnFile, bool translate) override {
        ImageLoader::instance().setColorMix(trnFile, translate);
    }
    void dropColourMix() override { ImageLoader::instance().dropColorMix(); }
    std::unique_ptr<Sound> sound(const std::string& path) override {
        return Sound::create(path, Mixer::instance(), MonsterGroup);
    }
};

}  // namespace

EntityGraphicsSource& loaderGraphicsSource() {
    // Built on the first call and shared by all callers, who get a reference and must not delete
    // it.
    static LoaderGraphicsSource source;
    return source;
}
