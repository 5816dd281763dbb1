// The main menu: five items under a spinning logo, a focus marker around the chosen one and the
// menu music; the items lead to hero selection, the intro movie, the credits or out of the game.
#pragma once
#include <cstdint>

#include "ui/MenuScreen.h"
#include "ui/OptionCursor.h"
#include "ui/SheetAnimation.h"

struct MainMenuItem {
    const char* label;
    std::int32_t x, y, width, height;  // from the origin
};

class MainMenuScreen : public MenuScreen {
  public:
    static constexpr std::int32_t kItemCount = 5;
    static constexpr std::int32_t kSinglePlayer = 0;
    static constexpr std::int32_t kMultiPlayer = 1;
    static constexpr std::int32_t kShowIntro = 2;
    static constexpr std::int32_t kShowCredits = 3;
    static constexpr std::int32_t kExitGame = 4;
    static constexpr std::int32_t kMenuMusicTrack = 5;
    static constexpr std::int32_t kIntroSequence = 2;

    static const MainMenuItem& item(std::int32_t index);
    static bool itemEnabled(std::int32_t index);

    MainMenuScreen(std::int32_t originX, std::int32_t originY, MenuSwitcher& menus);

    void onEnter() override;
    void onActivate() override;
    void onMouseDown(const MouseEvent& event) override;
    void onMouseWheel(const MouseEvent& event) override;
    void onKeyDown(const KeyEvent& event) override;
    void render(RenderContext* context) override;
    void update(std::int32_t milliseconds) override;
    const char* screenName() const override { return "main menu"; }

    std::int32_t cursorIndex() const { return cursor_.index(); }
    const SheetAnimation& logo() const { return logo_; }
    const SheetAnimation& focus() const { return focus_; }

  private:
    void moveCursor(bool forward);
    void activateItem();

    OptionCursor cursor_;
    SheetAnimation logo_;
    SheetAnimation focus_;
};

// Where the two copies of a focus marker stand beside a row: left of it and right of it, 13
// pixels away, at the row's y.
struct FocusMarkers {
    std::int32_t leftX, rightX, y;
};
FocusMarkers focusMarkers(std::int32_t rowX, std::int32_t rowY, std::int32_t rowWidth,
                          std::int32_t markerWidth);
