// The team panel (T), in the right dock: for a player alone it shows its picture in the docked
// frame with the close button, and nothing more.
#pragma once
#include <cstdint>

#include "ui/Panel.h"

class Image;

class TeamPanel : public Panel {
  public:
    static constexpr int kPicture = 15;  // "data\quest.cel"

    explicit TeamPanel(std::int32_t marginX = 0);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    bool onMouseUp() override { return closeOnMouseUp(); }
    void onOpen() override { closeHeld_ = false; }
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionRight(x, y); }

    bool closeButtonHeld() const { return closeHeld_; }

  private:
    void drawPictureAndFrame() const;
};
