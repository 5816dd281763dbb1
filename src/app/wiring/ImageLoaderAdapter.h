// The image loader behind the container's image-loader port.
#pragma once
#include "ports/ManagerPorts.h"

class ImageLoaderAdapter : public ImageLoaderPort {
  public:
    // Creates the loader, which reads the general and the town palette
    // (gfxerror::gfxError when either is missing).
    ImageLoaderAdapter();

    void resetPalette() override;
    // During level loading: the base palette current again, a replaced one deleted.
    void resetCurrentPalette() override;
};
