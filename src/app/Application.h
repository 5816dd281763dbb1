// The process's outer layer: SDL and window set-up, the event loop with its frame limiter,
// the switch of video modes, and the fatal errors turned into message boxes and exit codes.
#pragma once
#include <cstdint>
#include <memory>

#include "app/EventDispatcher.h"
#include "app/FrameRate.h"
#include "app/StartupChoices.h"
#include "app/WindowControl.h"
#include "common/HeldModifiers.h"

class GameContainer;
class ManagerFactory;
class VideoSystem;

// The settings file as the start-up reads it.
class SettingsReader {
  public:
    virtual ~SettingsReader() = default;
    virtual bool load(startup::SavedSettings& settings) = 0;
};

class Application : public EventDispatcher, public WindowControl, public HeldModifierQuery {
  public:
    static constexpr const char* kIconFile = "data\\game_data\\icon.bmp";

    Application(VideoSystem& video, ManagerFactory& factory, SettingsReader* settings);
    ~Application() override;

    // Start-up, event loop and clean-up; the exit code.
    int run(std::int32_t options);
    bool initialize();
    void frame();

    // WindowControl
    bool fixedWindow() const override { return (options_ & startup::kFixedWindowOption) != 0; }
    bool changeWindowMode(bool fullScreen, std::int32_t width, std::int32_t height,
                          std::int32_t bitsPerPixel) override;
    bool setGamma(float red, float green, float blue) override;

    // HeldModifierQuery: the video layer's keyboard state; installed once SDL has started.
    HeldModifiers heldModifiers() override;

    // EventDispatcher
    void onKeyDown(SDLKey symbol, SDLMod modifiers, Uint16 unicode) override;
    void onKeyUp(SDLKey symbol, SDLMod modifiers, Uint16 unicode) override;
    void onMouseMove(int x, int y, int relativeX, int relativeY, bool leftHeld, bool rightHeld,
                     bool middleHeld) override;
    void onMouseWheel(bool up, bool down) override;
    void onLeftButtonDown(int x, int y) override;
    void onLeftButtonUp(int x, int y) override;
    void onRightButtonDown(int x, int y) override;
    void onRightButtonUp(int x, int y) override;
    void onMiddleButtonDown(int x, int y) override;
    void onMiddleButtonUp(int x, int y) override;
    void onMinimize() override;
    void onRestore() override;
    void onExpose() override;
    // The quit event (the window closed, SIGTERM or SIGINT): the game in play is left and
    // saved before the loop ends; a hero who could not be saved keeps the loop running once.
    void onExit() override;

    bool running() const { return running_; }
    GameContainer* container() const { return container_.get(); }

  private:
    // Opens the window, falling back to what works; false when nothing does.
    bool openWindow(std::int32_t width, std::int32_t height, bool fullScreen);
    bool trySetMode(std::int32_t width, std::int32_t height, bool fullScreen, bool multisample);
    // Makes the opened window size the container's current mode.
    void useWindowMode(std::int32_t width, std::int32_t height);
    void sendMouse(std::int32_t button, int x, int y, bool down);
    // The clean-up after a fatal error: the container, the gamma, the cursor, SDL.
    void teardownAfterError() noexcept;

    VideoSystem& video_;
    ManagerFactory& factory_;
    SettingsReader* settings_;
    std::unique_ptr<GameContainer> container_;
    bool running_ = true;
    std::int32_t options_ = 0;
    std::uint32_t previousFrameStart_ = 0;
    FrameRate frameRate_;
    std::int32_t desktopWidth_ = 0;
    std::int32_t desktopHeight_ = 0;
    bool multisample_ = true;
};
