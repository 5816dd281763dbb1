// The one camera of the run.
#include "render/base/Camera.h"

// Keeps one shared view origin; centring point (1000, 1000) on 800 x 600 gives x 600, y 764.
Camera& Camera::instance() {
    static Camera camera;
    return camera;
}

void Camera::centreOn(std::int32_t pixelX, std::int32_t pixelY, std::int32_t canvasWidth,
                      std::int32_t canvasHeight) {
    x = pixelX - canvasWidth / 2;
    y = pixelY - canvasHeight / 2 + 64;
}
