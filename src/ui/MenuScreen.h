// The base of the out-of-game screens (title, main menu, credits, hero selection), each laid
// out in a 640 x 480 area centred on the canvas.
#pragma once
#include <cstdint>

#include "app/InputEvents.h"

class RenderContext;

class MenuScreen {
  public:
    MenuScreen(std::int32_t originX, std::int32_t originY) : originX_(originX), originY_(originY) {}
    virtual ~MenuScreen() = default;
    virtual void onEnter() {}
    virtual void onActivate() {}
    virtual void onMouseDown(const MouseEvent& event) {}
    virtual void onMouseWheel(const MouseEvent& event) {}
    virtual void onMouseUp(const MouseEvent& event) {}
    virtual void onKeyDown(const KeyEvent& event) {}
    virtual void onKeyUp(const KeyEvent& event) {}
    virtual void render(RenderContext* context) {}
    virtual void update(std::int32_t milliseconds) {}

    std::int32_t originX() const { return originX_; }
    std::int32_t originY() const { return originY_; }

  private:
    std::int32_t originX_;
    std::int32_t originY_;
};

// Preloads the pictures of the menu screens.
void loadMenuArtwork();
