// The SDL 1.2 video layer of the host: what the application asks of SDL, done for real.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/VideoSystem.h"

namespace platform {

// A bitmap whose header SDL may be given: "BM", a known info header, and sides of 1 to 1024
// pixels (SDL allocates the whole surface from the header's sides before reading a pixel).
bool plausibleIconBitmap(const std::uint8_t* bytes, std::size_t size);

class SdlVideo : public VideoSystem {
  public:
    bool init() override;
    void setCaption(const std::string& caption) override;
    void desktopSize(std::int32_t& width, std::int32_t& height) override;
    ModeAnswer listFullScreenModes() override;
    void setBufferAttributes() override;
    bool setIcon(const std::string& hostPath) override;
    void setContextAttributes(bool multisample) override;
    bool setVideoMode(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel,
                      bool fullScreen) override;
    bool queryWindow() override;
    void showCursor(bool shown) override;
    void enableUnicode() override;
    std::uint32_t ticks() override;
    void delay(std::uint32_t milliseconds) override;
    void swapBuffers() override;
    bool pollEvent(SDL_Event& event) override;
    SDLMod modifierState() override;
    bool setGamma(float red, float green, float blue) override;
    void quit() override;
};

}  // namespace platform
