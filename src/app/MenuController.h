// Holds the current out-of-game screen and switches between them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "app/base/Singletons.h"

class MenuScreen;

class MenuController {
  public:
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kTitle = 1;
    static constexpr std::int32_t kMainMenu = 2;
    static constexpr std::int32_t kCredits = 3;
    static constexpr std::int32_t kHeroSelection = 4;

    // Created on first use, deleted at exit.
    static MenuController& instance();
    static MenuController* existing();
    virtual ~MenuController();

    // Replaces the current screen by screen n (0: none). Any n but 0 puts gamma, zoom and
    // volumes back to their defaults; numbers above 4 are stored and build nothing. Asked for
    // while a screen handles an event (see dispatch), the switch waits until it has returned.
    void showScreen(std::int32_t number);

    // Hands an event or a tick to the current screen, if any; a switch it asks for runs
    // after the call, so a screen is never deleted while its own code runs.
    void dispatch(const std::function<void(MenuScreen&)>& call);
    // Whether a switch asked for during the current dispatch is still waiting.
    bool switchPending() const { return pending_; }

    MenuScreen* currentScreen() const { return screen_.get(); }
    std::int32_t screenNumber() const { return number_; }

  protected:
    friend class singletons::Holder<MenuController>;
    MenuController();
    // The screen of number n laid out at the origin; null for 0 and unknown numbers.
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
};
