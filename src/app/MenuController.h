// Holds the current out-of-game screen and switches between them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "common/Singletons.h"
#include "ports/MenuSwitcher.h"

class MenuScreen;
class RenderContext;

class MenuController : public MenuSwitcher {
  public:
    // Created on first use, deleted at exit.
    static MenuController& instance();
    static MenuController* existing();
    ~MenuController() override;

    // Replaces the current screen by screen n (0: none). Any n but 0 puts gamma, zoom and
    // volumes back to their defaults; numbers above 4 are stored and build nothing. Asked for
    // while a screen handles an event (see dispatch), the switch waits until it has returned.
    void showScreen(std::int32_t number) override;

    // Hands an event or a tick to the current screen, if any; a switch it asks for runs
    // after the call, so a screen is never deleted while its own code runs.
    void dispatch(const std::function<void(MenuScreen&)>& call);
    // Whether a switch asked for during the current dispatch is still waiting.
    bool switchPending() const override { return pending_; }

    MenuScreen* currentScreen() const { return screen_.get(); }
    // Draws the current screen, if there is one.
    void drawCurrentScreen(RenderContext* context);
    std::int32_t screenNumber() const { return number_; }
    // How many screens have been opened so far: a change tells the caller a new one came.
    std::uint32_t screensOpened() const { return screensOpened_; }

  protected:
    friend class singletons::Holder<MenuController>;
    MenuController();
    // The screen of number n laid out at the origin, switching through this controller; null
    // for 0 and unknown numbers.
    virtual std::unique_ptr<MenuScreen> buildScreen(std::int32_t number, std::int32_t originX,
                                                    std::int32_t originY);

  private:
    void switchNow(std::int32_t number);
    void runPendingSwitch();

    std::unique_ptr<MenuScreen> screen_;
    std::int32_t number_ = kTitle;
    // Screen calls under way (a new screen's onEnter counts as one).
    std::int32_t dispatchDepth_ = 0;
    bool pending_ = false;
    std::int32_t pendingNumber_ = kNone;
    std::uint32_t screensOpened_ = 0;
};
