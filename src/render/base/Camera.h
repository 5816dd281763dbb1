// The view origin: the map pixel shown at the canvas's top-left corner.
#pragma once
#include <cstdint>

struct Camera {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t reserved = 0;

    // Created with all fields 0 on first use; lives for the whole run.
    static Camera& instance();

    // Puts the point (map pixels) 64 pixels above the centre of a canvas of that size.
    void centreOn(std::int32_t pixelX, std::int32_t pixelY, std::int32_t canvasWidth,
                  std::int32_t canvasHeight);
};
