// The help popup: a scrolling box of the keyboard shortcuts and play hints, opened by the H
// key and for a new hero.
#pragma once
#include <cstdint>

#include "ui/Panel.h"
#include "ui/Rect.h"

class HelpPanel : public Panel {
  public:
    // Lines shown at once, and the last first line (showing lines 77 to 91).
    static constexpr std::int32_t kShownLines = 15;
    static constexpr std::int32_t kLastFirstLine = 77;

    // At the popups' origin; plays the selection sound.
    HelpPanel(std::int32_t x, std::int32_t y);

    // Pointer positions come relative to (margin, 0).
    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent& event) override;
    bool onKeyDown(const KeyEvent& event) override;
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;

    // The box as stored, its y 60 above where it is drawn: the box picture's size (a fallback
    // size while it is not loaded) around the centre.
    Rect box() const;
    std::int32_t firstLine() const { return firstLine_; }
    bool closeHovered() const { return closeHovered_ == 0; }

  private:
    // The box and the close square where they are drawn, in screen pixels.
    Rect drawnBox() const;
    Rect drawnCloseSquare() const;
    void close();

    std::int32_t centreX_ = 0;
    std::int32_t centreY_ = 0;
    std::int32_t closeHovered_ = -1;
    std::int32_t firstLine_ = 0;
};
