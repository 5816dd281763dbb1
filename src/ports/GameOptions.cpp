// The process-wide option values and the conversions between their saved and live forms.
#include "ports/GameOptions.h"

#include <cmath>

GameOptions& GameOptions::instance() {
    // Never deleted, so the options stay usable by destructors that run at exit.
    static GameOptions* options = new GameOptions();
    return *options;
}

std::int32_t GameOptions::volumeStep(float gain) const {
    if (!mixerEnabled) return 0;
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(volumeSteps - 1) * gain));
}

bool GameOptions::setVolume(float& gain, std::int32_t step) {
    // Fewer than two steps would make the divisor below zero or negative; with 20 steps, step 19
    // gives gain 1.
    if (!mixerEnabled || volumeSteps < 2) return false;
    float value = static_cast<float>(step) / static_cast<float>(volumeSteps - 1);
    if (!(value >= 0.0f && value <= 1.0f)) return false;
    gain = value;
    return true;
}

std::int32_t GameOptions::zoomLevel() const {
    // Dividing by 0.34, not the 0.35 of setZoomLevel, keeps truncation from losing a level: of 20
    // steps, level 10 stores about 0.184 and reads back as 10.29, so 10.
    return static_cast<std::int32_t>(std::trunc(zoom / 0.34f * static_cast<float>(zoomSteps - 1)));
}

void GameOptions::setZoomLevel(std::int32_t level) {
    if (level < 0 || level >= zoomSteps) return;
    zoom = static_cast<float>(level) / static_cast<float>(zoomSteps - 1) * 0.35f;
}

void GameOptions::setGamma(std::int32_t level) {
    if (level < 0 || level >= gammaSteps) return;
    gammaLevel = level;
}
