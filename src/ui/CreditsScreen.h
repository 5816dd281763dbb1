// The credits: the roll scrolling up over its background until it has gone or a key or click
// ends it, then back to the main menu.
#pragma once
#include "ui/CreditsScroll.h"
#include "ui/MenuScreen.h"

class CreditsScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;

    void onEnter() override;
    void onActivate() override;
    void onMouseDown(const MouseEvent& event) override;
    void onMouseWheel(const MouseEvent& event) override {}
    void onKeyDown(const KeyEvent& event) override;
    void render(RenderContext* context) override;
    void update(std::int32_t milliseconds) override;
    const char* screenName() const override { return "credits"; }

    const CreditsScroll& scroll() const { return scroll_; }

  private:
    CreditsScroll scroll_;
};
