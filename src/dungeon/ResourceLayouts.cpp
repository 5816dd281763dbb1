// The game's layouts come through the resource manager, so a builder that reads one file
// twice reads the archive once.
#include "dungeon/LayoutSource.h"
#include "world/assets/ResourceManager.h"

namespace {

class ResourceLayouts : public LayoutSource {
  public:
    DunBlock layout(const std::string& path) override {
        const DataBuffer& bytes = ResourceManager::instance().getDunFile(path);
        return DunBlock::parse(bytes.data(), bytes.size(), path);
    }
    void clear() override {
        if (ResourceManager* manager = ResourceManager::existing()) manager->clearDunFiles();
    }
};

}  // namespace

LayoutSource& resourceLayouts() {
    static ResourceLayouts layouts;
    return layouts;
}
