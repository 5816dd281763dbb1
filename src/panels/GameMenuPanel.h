// The game menu, the centre-docked panel of the video page: what applying the chosen mode,
// full-screen flag and frame rate does. Its pages are not drawn yet.
#pragma once
#include <cstdint>

#include "ui/Panel.h"

class GameHost;

class GameMenuPanel : public Panel {
  public:
    static constexpr std::int32_t kMinFramesPerSecond = 30;
    static constexpr std::int32_t kMaxFramesPerSecond = 60;

    GameMenuPanel();

    bool onMouseDown(const MouseEvent&) override { return false; }
    bool onMouseMove(const MouseEvent&) override { return false; }
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    void update(std::int32_t) override {}
    void render(RenderContext*) override {}

    // The next frame rate of the page's cycle: 30..60, 61 wraps to 30.
    static std::int32_t nextFrameRate(std::int32_t fps);
    // The next display mode of the page's cycle, wrapping to 0 past the last.
    static std::int32_t nextModeIndex(std::int32_t index, std::int32_t modeCount);

    // Switches the window, keeps the frame rate and writes the settings file; false when the
    // file could not be written.
    static bool applyVideo(GameHost& host, std::int32_t modeIndex, bool fullScreen,
                           std::int32_t framesPerSecond);
};
