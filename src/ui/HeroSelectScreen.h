// The hero selection screen as far as the menus need it yet: its background with the interface
// sounds on, Escape back to the main menu, and a chosen hero starts the game.
#pragma once
#include <cstdint>
#include <string>

#include "ui/MenuScreen.h"

class HeroSelectScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;
    void onEnter() override;
    // Back to the main menu once the screen has faded out.
    void onActivate() override;
    void onMouseDown(const MouseEvent& event) override {}
    void onMouseWheel(const MouseEvent& event) override {}
    // Escape leaves for the main menu.
    void onKeyDown(const KeyEvent& event) override;
    void render(RenderContext* context) override;

    struct HeroChoice {
        std::int32_t slot = 0;
        std::int32_t classIndex = 0;
        std::int32_t difficulty = 0;  // 0 for a new hero
        bool saved = false;
        std::string name;  // a new hero's name
    };
    // Starts the game with the hero: a fresh game, the hero set up, the town requested.
    void startHero(const HeroChoice& choice);
};
