// The SDL 1.2 video layer as the application drives it: start-up, window, modes, events,
// timing, gamma and shut-down.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/ModeAnswer.h"

class VideoSystem {
  public:
    virtual ~VideoSystem() = default;

    // SDL_Init of timer, video and CD drives; false when SDL cannot start.
    virtual bool init() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void desktopSize(std::int32_t& width, std::int32_t& height) = 0;
    virtual ModeAnswer listFullScreenModes() = 0;
    // Colour, depth and double-buffer attributes before the icon.
    virtual void setBufferAttributes() = 0;
    // The window icon from a bitmap on disk; false when it cannot be read.
    virtual bool setIcon(const std::string& hostPath) = 0;
    // Double buffer, depth, swap control and, when asked, 8x multisampling.
    virtual void setContextAttributes(bool multisample) = 0;
    virtual bool setVideoMode(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel,
                              bool fullScreen) = 0;
    // SDL_GetWMInfo; false when it answers -1.
    virtual bool queryWindow() = 0;
    virtual void showCursor(bool shown) = 0;
    virtual void enableUnicode() = 0;

    virtual std::uint32_t ticks() = 0;
    virtual void delay(std::uint32_t milliseconds) = 0;
    virtual void swapBuffers() = 0;
    virtual bool pollEvent(SDL_Event& event) = 0;
    // The modifier keys held now (SDL_GetModState), between the key events.
    virtual SDLMod modifierState() = 0;
    virtual bool setGamma(float red, float green, float blue) = 0;
    virtual void quit() = 0;
};
