// The option values that travel in the character file and the settings file, in one place
// until the managers that use them (mixer, game container, panels, renderer) hold them.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/DisplayMode.h"

struct GameOptions {
    // Created on first use.
    static GameOptions& instance();

    // Mixer: gains 0..1, set in steps of 1 / (volumeSteps - 1).
    bool mixerEnabled = false;
    std::int32_t volumeSteps = 20;
    float listenerGain = 1.0f;
    float musicGain = 1.0f;
    float soundGain = 1.0f;

    // Game container: gamma and zoom levels, the four option bytes, video.
    std::int32_t gammaSteps = 20;
    std::int32_t gammaLevel = 10;
    std::int32_t zoomSteps = 20;
    float zoom = 0.0f;  // the screen's zoom, level / (steps - 1) * 0.35
    bool screenShake = true;
    bool combatInfoText = true;  // the floating texts' enabled flag
    bool movies = true;
    bool monsterOnHitEffects = true;
    std::vector<DisplayMode> displayModes;
    std::size_t displayModeIndex = 0;
    bool fullScreen = false;
    std::int32_t framesPerSecond = 60;

    // World: follows monsterOnHitEffects while a level is in play.
    bool levelInPlay = false;
    bool worldEffects = true;

    // Panels: each stash's open tab and its page of ten tabs, and the message box position.
    static constexpr std::int32_t kStashTabsPerPage = 10;
    static constexpr std::int16_t kMessageBoxNotPlaced = -10000;
    std::int8_t tradeStashTab = 0;
    std::int8_t tradeStashGroup = 0;
    std::int8_t privateStashTab = 0;
    std::int8_t privateStashGroup = 0;
    std::int16_t messageBoxX = kMessageBoxNotPlaced;
    std::int16_t messageBoxY = kMessageBoxNotPlaced;

    // Render manager: handed to each level renderer.
    std::uint8_t rendererOption = 0;

    // trunc((steps - 1) * gain); 0 while the mixer is disabled.
    std::int32_t volumeStep(float gain) const;
    // The mixer's rule: a step is taken only when enabled and its gain lies in 0..1.
    bool setVolume(float& gain, std::int32_t step);
    // trunc(zoom / 0.34 * (steps - 1)): every level set by setZoomLevel reads back exactly.
    std::int32_t zoomLevel() const;
    // Ignored unless 0 <= level < zoomSteps.
    void setZoomLevel(std::int32_t level);
    // Ignored unless 0 <= level < gammaSteps.
    void setGamma(std::int32_t level);
};
