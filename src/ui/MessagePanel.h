// The message popup: a short notice that closes itself after its time and can be dragged
// about; the place it is dragged to is kept for the messages after it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Panel.h"
#include "ui/Rect.h"

class MessagePanel : public Panel {
  public:
    static constexpr std::int32_t kMaxLines = 12;
    static constexpr std::int32_t kWrapWidth = 440;

    // The text is upper-cased and wrapped to 440 pixels of the small font, 12 lines at most;
    // the box is centred where the player last dragged one while that is on the canvas, else
    // at the canvas's start place. Plays the selection sound.
    MessagePanel(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t durationMs,
                 std::int32_t textColor);

    // Pointer positions come relative to (margin, 0).
    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    bool onMouseUp() override;
    // Counts the time down; at its end the popup leaves the manager.
    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;

    // Where the box stands, stored 60 rows above where it is drawn, and its centre.
    const Rect& box() const { return box_; }
    std::int32_t centreX() const { return centreX_; }
    std::int32_t centreY() const { return centreY_; }
    const std::vector<std::string>& lines() const { return lines_; }
    std::int32_t remainingMs() const { return remainingMs_; }
    bool closeHovered() const { return closeHovered_ == 0; }

  private:
    std::vector<std::string> lines_;
    Rect box_{0, 0, 0, 0};
    std::int32_t centreX_ = 0;
    std::int32_t centreY_ = 0;
    std::int32_t textColor_;
    std::int32_t widestLine_ = 0;
    std::int32_t remainingMs_;
    std::int32_t closeHovered_ = -1;
    std::int32_t dragFromX_ = -1;
    std::int32_t dragFromY_ = -1;
    bool dragging_ = false;
};
