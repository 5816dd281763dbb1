// A game container for the panels' tests: it counts the music toggles and keeps the zoom and
// the pause the panels set; every other request does nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "ports/GameHost.h"
#include "ports/GameOptions.h"

// Stands in for the game container with null for the screen, cursor, mixer, view and level
// builders, so code given this host must cope without them. What a panel sets lands unchecked in
// public fields: a zoom of 99 is stored and read back as 99. The options are the exception, being
// the process-wide GameOptions instance, so a change made through one host outlives it and is seen
// by the next test.
struct HostDouble : GameHost {
    ScreenPort* screen() override { return nullptr; }
    CursorPort* cursor() override { return nullptr; }
    MixerPort* mixer() override { return nullptr; }
    ViewPort* view() override { return nullptr; }
    LevelBuilders* levelBuilders() override { return nullptr; }
    void onNewGame() override {}
    void applyLoadedOptions() override {}
    void playMovieSequence(std::int32_t) override {}
    void onMovieFinished() override {}
    void requestQuit() override {}
    void setPaused(bool on) override { paused = on; }
    void setTintMode(int) override {}
    void setInterfacePass(bool) override {}
    void setCursorShown(bool) override {}
    void resetDisplayAndVolume() override {}
    void resetCurrentPalette() override {}
    void toggleMusicPause() override { ++musicToggles; }
    void setZoomLevel(std::int32_t level) override { zoom = level; }
    std::int32_t zoomLevel() const override { return zoom; }
    void setGamma(std::int32_t) override {}
    std::int32_t gammaLevel() const override { return 0; }
    // Reports success without changing anything: fullScreen() stays false and displayModeIndex()
    // stays 0 afterwards.
    bool applyResolution(std::int32_t, bool) override { return true; }
    // The list is empty until a test fills modes, and the returned reference lasts only as long as
    // this host.
    const std::vector<DisplayMode>& displayModes() const override { return modes; }
    std::int32_t displayModeIndex() const override { return 0; }
    bool fullScreen() const override { return false; }
    std::int32_t framesPerSecond() const override { return 60; }
    void setFramesPerSecond(std::int32_t) override {}
    GameOptions& options() override { return GameOptions::instance(); }

    int musicToggles = 0;
    std::int32_t zoom = 10;
    bool paused = false;
    std::vector<DisplayMode> modes;
};
