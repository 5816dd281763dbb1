// The menu picture cache's pictures in the running game. The image loader joins here; until
// then the menus are laid out and work without pictures.
#include "gfx/Image.h"
#include "world/UiArtCache.h"

UiArtCache::UiArtCache()
    : UiArtCache([](const std::string&, bool) { return std::unique_ptr<Image>(); }) {}
