// The switch between the out-of-game screens, as the screens themselves ask for it.
#pragma once
#include <cstdint>

class MenuSwitcher {
  public:
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kTitle = 1;
    static constexpr std::int32_t kMainMenu = 2;
    static constexpr std::int32_t kCredits = 3;
    static constexpr std::int32_t kHeroSelection = 4;

    virtual ~MenuSwitcher() = default;

    // Replaces the current screen by screen n (0: none). Asked for while a screen handles an
    // event, the switch waits until the screen's call has returned.
    virtual void showScreen(std::int32_t number) = 0;
    // Whether a switch asked for during the current screen call is still waiting.
    virtual bool switchPending() const = 0;
};
