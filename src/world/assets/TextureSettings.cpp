// The entity graphics' compression settings; the variant one lives with the image loader.
#include "world/assets/TextureSettings.h"

#include "gfx/ImageLoader.h"

namespace texturesettings {
namespace {
bool missileRows = true;
}  // namespace

bool missileRowCompression() {
    return missileRows;
}

void setMissileRowCompression(bool compressed) {
    missileRows = compressed;
}

bool variantCompression() {
    return ImageLoader::listCompression();
}

void setVariantCompression(bool compressed) {
    ImageLoader::setListCompression(compressed);
}

}  // namespace texturesettings
