// The base of the out-of-game screens (title, main menu, credits, hero selection), each laid
// out in a 640 x 480 area centred on the canvas, with the guard that keeps input away while a
// screen fades in and out.
#pragma once
#include <cstdint>

#include "common/InputEvents.h"
#include "world/assets/UiArtTable.h"

class MenuSwitcher;
class RenderContext;
class SoundSet;
class UiArtCache;

class MenuScreen {
  public:
    enum InputState : std::int32_t { kWaiting = 0, kTakingInput = 1, kLeaving = 2 };
    // How long input waits after a screen opens, and how long leaving takes before onActivate.
    static constexpr std::int32_t kGuardMs = 250;

    // menus: where the screen asks to be replaced by another.
    MenuScreen(std::int32_t originX, std::int32_t originY, MenuSwitcher& menus);
    virtual ~MenuScreen();
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    virtual void onEnter() = 0;
    // Runs once leaving has taken its time, while the picture is dark.
    virtual void onActivate() = 0;
    virtual void onMouseDown(const MouseEvent& event) = 0;
    // Code 3 wheel up, 4 wheel down.
    virtual void onMouseWheel(const MouseEvent& event) = 0;
    virtual void onMouseUp(const MouseEvent& event) {}
    virtual void onKeyDown(const KeyEvent& event) = 0;
    virtual void onKeyUp(const KeyEvent& event) {}
    virtual void render(RenderContext* context) = 0;
    // The input guard; screens that animate run it after their own steps.
    virtual void update(std::int32_t milliseconds) { runInputGuard(milliseconds); }

    std::int32_t originX() const { return originX_; }
    std::int32_t originY() const { return originY_; }
    InputState inputState() const { return inputState_; }
    std::int32_t inputTimer() const { return inputTimer_; }
    // What the log calls the screen.
    virtual const char* screenName() const { return "menu screen"; }

  protected:
    // State 0: input waits 250 ms. State 2: onActivate 250 ms after leaving began.
    void runInputGuard(std::int32_t milliseconds);
    bool takingInput() const { return inputState_ == kTakingInput; }
    // Input is ignored again and comes back after the guard's wait.
    void waitForInput();
    // Stops taking input and fades to black; onActivate follows.
    void leave();

    // The menu picture cache of the resource manager (created on first use).
    static UiArtCache& art();

    // The interface sound set; a test may point it at another set.
    SoundSet* sounds_;
    MenuSwitcher& menus_;

  private:
    std::int32_t originX_;
    std::int32_t originY_;
    InputState inputState_ = kWaiting;
    std::int32_t inputTimer_ = 0;
};

// The menu pictures loadMenuArtwork loads whole, and those it loads as frame sheets.
constexpr int kMenuArtworkPictures[] = {
    uiart::kTitle,    uiart::kHeroSelect,       uiart::kCredits,
    uiart::kMainMenu, uiart::kScrollBackground, uiart::kScrollThumb};
constexpr int kMenuArtworkSheets[] = {uiart::kLogo,    uiart::kScrollArrow, uiart::kSmallLogo,
                                      uiart::kFocus16, uiart::kKutas,       uiart::kFocus42};

// Preloads every menu picture and sheet into the menu picture cache.
void loadMenuArtwork();
// Deletes the menu picture cache and every picture in it.
void releaseMenuArtwork();
