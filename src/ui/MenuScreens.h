// The four out-of-game screens: title (1), main menu (2), credits (3), hero selection (4).
#pragma once
#include <cstdint>
#include <string>

#include "ui/MenuScreen.h"

// Any key or click goes on to the main menu.
class TitleScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;
    void onMouseDown(const MouseEvent& event) override;
    void onKeyDown(const KeyEvent& event) override;
};

class MainMenuScreen : public MenuScreen {
  public:
    static constexpr std::int32_t kMenuMusicTrack = 5;
    enum class Entry { HeroSelection, Credits, IntroMovie, Quit };

    using MenuScreen::MenuScreen;
    // Sound back on and the menu music.
    void onEnter() override;
    void choose(Entry entry);
};

// Any key or click goes back to the main menu.
class CreditsScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;
    void onMouseDown(const MouseEvent& event) override;
    void onKeyDown(const KeyEvent& event) override;
};

class HeroSelectScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;
    void onEnter() override;
    // Escape goes back to the main menu.
    void onKeyDown(const KeyEvent& event) override;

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
