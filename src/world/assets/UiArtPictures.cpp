// The menu picture cache's pictures made by the image loader.
#include "gfx/Image.h"
#include "gfx/ImageLoader.h"
#include "world/assets/UiArtCache.h"

UiArtCache::UiArtCache()
    : UiArtCache([](const std::string& path, bool keyed) {
          return ImageLoader::instance().createPcxImage(keyed, path);
      }) {}
