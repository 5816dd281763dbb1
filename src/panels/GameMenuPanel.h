// The game menu's video page: what applying the chosen mode, full-screen flag and frame rate does.
#pragma once
#include <cstdint>

class GameHost;

class GameMenuPanel {
  public:
    static constexpr std::int32_t kMinFramesPerSecond = 30;
    static constexpr std::int32_t kMaxFramesPerSecond = 60;

    // The next frame rate of the page's cycle: 30..60, 61 wraps to 30.
    static std::int32_t nextFrameRate(std::int32_t fps);
    // The next display mode of the page's cycle, wrapping to 0 past the last.
    static std::int32_t nextModeIndex(std::int32_t index, std::int32_t modeCount);

    // Switches the window, keeps the frame rate and writes the settings file; false when the
    // file could not be written.
    static bool applyVideo(GameHost& host, std::int32_t modeIndex, bool fullScreen,
                           std::int32_t framesPerSecond);
};
