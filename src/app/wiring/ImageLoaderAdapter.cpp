// Forwarding from the image-loader port to the process-wide image loader.
#include "app/wiring/ImageLoaderAdapter.h"

#include "gfx/ImageLoader.h"

ImageLoaderAdapter::ImageLoaderAdapter() {
    ImageLoader::instance();
}

void ImageLoaderAdapter::resetPalette() {
    ImageLoader::instance().resetPalette();
}

void ImageLoaderAdapter::resetCurrentPalette() {
    ImageLoader::instance().resetPalette();
}
