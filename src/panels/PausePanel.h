// The pause (P), in the centre dock: while it is open the game stands still and the panel says
// so; P again closes it and the game goes on.
#pragma once
#include <cstdint>

#include "ui/Panel.h"

class PausePanel : public Panel {
  public:
    static constexpr const char* kPausedText = "PAUSED";
    static constexpr const char* kContinueText = "PRESS 'P' KEY TO CONTINUE";
    // The lines, centred on the dock's middle, below its origin.
    static constexpr std::int32_t kCentreX = 320;
    static constexpr std::int32_t kPausedY = 140;
    static constexpr std::int32_t kContinueY = 185;
    // How far the shade under the lines reaches past them.
    static constexpr std::int32_t kShadeMargin = 8;

    PausePanel();

    bool onMouseDown(const MouseEvent&) override { return false; }
    bool onMouseMove(const MouseEvent&) override { return false; }
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent& event) override;
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void onOpen() override;
    void onClose() override;
};
