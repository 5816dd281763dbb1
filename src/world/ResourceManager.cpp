// The resource manager's lifetime and its interface and menu picture slots.
#include "world/ResourceManager.h"

#include "world/InterfaceGraphics.h"
#include "world/UiArtCache.h"

// Lifetime calls go to the singleton holder, while the two picture slots are owning pointers, so
// setting one deletes what it held before. Only the menu picture cache is made here on demand; the
// interface pictures must be handed in.
ResourceManager& ResourceManager::instance() {
    return singletons::Holder<ResourceManager>::instance();
}

ResourceManager* ResourceManager::existing() {
    return singletons::Holder<ResourceManager>::existing();
}

void ResourceManager::destroyInstance() {
    if (existing()) singletons::Holder<ResourceManager>::install(nullptr);
}

ResourceManager::ResourceManager() = default;

// Defined here because deleting through the unique_ptrs needs the complete InterfaceGraphics and
// UiArtCache types, which the header only declares.
ResourceManager::~ResourceManager() = default;

void ResourceManager::setInterfaceGraphics(std::unique_ptr<InterfaceGraphics> graphics) {
    interfaceGraphics_ = std::move(graphics);
}

UiArtCache& ResourceManager::uiArtCache() {
    if (!uiArtCache_) uiArtCache_ = std::make_unique<UiArtCache>();
    return *uiArtCache_;
}

void ResourceManager::releaseUiArtCache() {
    uiArtCache_.reset();
}

void ResourceManager::setUiArtCache(std::unique_ptr<UiArtCache> cache) {
    uiArtCache_ = std::move(cache);
}
