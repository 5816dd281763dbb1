// A running game for the game menu's tests: it records what the menu asks and answers with
// the display settings and volumes a test sets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "panels/GameMenuHost.h"

// Answers each query from a plain field that a test may set at any moment, and writes most
// commands as text into one list, so a test can compare their order across kinds. Volume, gamma
// and zoom commands also store their value, so the next query returns what was set. Pausing and
// sounds stay out of that list: the first only leaves its last state, the second fills a list of
// its own.
struct GameMenuHostDouble : GameMenuHost {
    void setPaused(bool on) override { paused = on; }
    void fadeToBlack() override { calls.push_back("fade"); }
    void requestExit(std::int32_t action, std::int32_t delayMs) override {
        calls.push_back("exit " + std::to_string(action) + " " + std::to_string(delayMs));
    }
    bool heroDead() const override { return dead; }
    void closeMenu() override { calls.push_back("close menu"); }
    void closeAllPanels() override { calls.push_back("close all"); }
    void playSound(int itemSound) override { sounds.push_back(itemSound); }

    bool soundEnabled() const override { return mixerOn; }
    std::int32_t volumeStep(VolumeChannel channel) const override {
        return volumes[std::size_t(channel)];
    }
    void setVolume(VolumeChannel channel, std::int32_t step) override {
        // The channel's number is used as the index unchecked, so it must lie in 0 to 2, the size
        // of the array.
        volumes[std::size_t(channel)] = step;
        calls.push_back("volume " + std::to_string(int(channel)) + " " + std::to_string(step));
    }

    std::int32_t gammaLevel() const override { return gamma; }
    void setGamma(std::int32_t level) override {
        gamma = level;
        calls.push_back("gamma " + std::to_string(level));
    }
    std::int32_t zoomLevel() const override { return zoom; }
    void setZoomLevel(std::int32_t level) override {
        zoom = level;
        calls.push_back("zoom " + std::to_string(level));
    }
    std::vector<DisplayMode> displayModes() const override { return modes; }
    std::int32_t displayModeIndex() const override { return modeIndex; }
    bool fullScreen() const override { return full; }
    std::int32_t framesPerSecond() const override { return fps; }
    // Only logs: modeIndex, full and fps keep their values, so later queries still give the old
    // mode. Index 0, full screen, at 60 logs "video 0 full 60".
    void applyVideo(std::int32_t index, bool fullScreen, std::int32_t framesPerSecond) override {
        calls.push_back("video " + std::to_string(index) + (fullScreen ? " full " : " window ") +
                        std::to_string(framesPerSecond));
    }
    std::int32_t canvasWidth() const override { return 800; }
    std::int32_t canvasHeight() const override { return 600; }

    bool paused = false;
    bool dead = false;
    bool mixerOn = true;
    std::int32_t volumes[3] = {19, 10, 0};
    std::int32_t gamma = 10;
    std::int32_t zoom = 13;
    std::vector<DisplayMode> modes{{1024, 768, 32, true}, {800, 600, 32, false}};
    // Picks the second mode, 800 by 600, which agrees with the canvas size given above.
    std::int32_t modeIndex = 1;
    bool full = false;
    std::int32_t fps = 60;

    std::vector<std::string> calls;
    std::vector<int> sounds;
};
