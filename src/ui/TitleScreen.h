// The title screen after the intro movies: the title picture with its spinning logo; any key
// or click goes on to the main menu.
#pragma once
#include "ui/MenuScreen.h"
#include "ui/SheetAnimation.h"

class TitleScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;

    void onEnter() override;
    void onActivate() override;
    void onMouseDown(const MouseEvent& event) override;
    void onMouseWheel(const MouseEvent& event) override {}
    void onKeyDown(const KeyEvent& event) override;
    void render(RenderContext* context) override;
    void update(std::int32_t milliseconds) override;
    const char* screenName() const override { return "title"; }

    const SheetAnimation& logo() const { return logo_; }

  private:
    SheetAnimation logo_;
};
