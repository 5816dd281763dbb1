// What the game menu reaches of the running game: the pause, the fade, the game's exit actions,
// the hero's death, the panel manager's closing, the interface sounds, the mixer's volumes and
// the container's display settings. GameMenuServices answers for the running program.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/DisplayMode.h"
#include "ports/ManagerPorts.h"

class GameMenuHost {
  public:
    virtual ~GameMenuHost() = default;

    virtual void setPaused(bool paused) = 0;
    // The screen starts fading the world to black.
    virtual void fadeToBlack() = 0;
    // One of the game's exit actions (GameExit) after delayMs of logic time.
    virtual void requestExit(std::int32_t action, std::int32_t delayMs) = 0;
    virtual bool heroDead() const = 0;
    // The menu's own entry in the panel manager toggled, and every panel closed.
    virtual void closeMenu() = 0;
    virtual void closeAllPanels() = 0;
    // An interface item sound, flat, unless the interface sounds are muted.
    virtual void playSound(int itemSound) = 0;

    // The mixer: disabled, it has no volumes to show or set.
    virtual bool soundEnabled() const = 0;
    virtual std::int32_t volumeStep(VolumeChannel channel) const = 0;
    virtual void setVolume(VolumeChannel channel, std::int32_t step) = 0;

    virtual std::int32_t gammaLevel() const = 0;
    virtual void setGamma(std::int32_t level) = 0;
    virtual std::int32_t zoomLevel() const = 0;
    virtual void setZoomLevel(std::int32_t level) = 0;
    virtual std::vector<DisplayMode> displayModes() const = 0;
    virtual std::int32_t displayModeIndex() const = 0;
    virtual bool fullScreen() const = 0;
    virtual std::int32_t framesPerSecond() const = 0;
    // Switches the window and the frame rate and writes the settings file.
    virtual void applyVideo(std::int32_t modeIndex, bool fullScreen,
                            std::int32_t framesPerSecond) = 0;

    // The interface canvas the menu's backdrop covers.
    virtual std::int32_t canvasWidth() const = 0;
    virtual std::int32_t canvasHeight() const = 0;
};
