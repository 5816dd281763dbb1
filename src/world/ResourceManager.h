// The one owner of the shared graphics records: here the interface picture set and the menu
// picture cache.
#pragma once
#include <memory>

#include "app/base/Singletons.h"

class InterfaceGraphics;
class UiArtCache;

class ResourceManager {
  public:
    // Created on first use; deleted by the game container's finalisation or at exit.
    static ResourceManager& instance();
    static ResourceManager* existing();
    static void destroyInstance();

    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The interface pictures, made by their first user and then held here.
    InterfaceGraphics* interfaceGraphics() const { return interfaceGraphics_.get(); }
    void setInterfaceGraphics(std::unique_ptr<InterfaceGraphics> graphics);

    // The menu picture cache, created on first use.
    UiArtCache& uiArtCache();
    UiArtCache* existingUiArtCache() const { return uiArtCache_.get(); }
    // Deletes the cache with every menu picture; the next request makes a new one.
    void releaseUiArtCache();
    // Puts a ready-made cache in the slot (one with its own picture maker).
    void setUiArtCache(std::unique_ptr<UiArtCache> cache);

  private:
    friend class singletons::Holder<ResourceManager>;
    ResourceManager();

    std::unique_ptr<InterfaceGraphics> interfaceGraphics_;
    std::unique_ptr<UiArtCache> uiArtCache_;
};
