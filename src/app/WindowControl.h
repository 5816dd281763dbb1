// What the game container asks of the application that owns the window.
#pragma once
#include <cstdint>

class WindowControl {
  public:
    virtual ~WindowControl() = default;
    // The fixed 800 x 600 window without render targets.
    virtual bool fixedWindow() const = 0;
    // Switches the video mode; failures raise error::zarvekError.
    virtual bool changeWindowMode(bool fullScreen, std::int32_t width, std::int32_t height,
                                  std::int32_t bitsPerPixel) = 0;
    // The display gamma; false when the display refuses it.
    virtual bool setGamma(float red, float green, float blue) = 0;
};
