// Holds the current out-of-game screen and switches between them.
#pragma once
#include <cstdint>
#include <memory>

#include "app/Singletons.h"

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
    // volumes back to their defaults; numbers above 4 are stored and build nothing.
    void showScreen(std::int32_t number);

    MenuScreen* currentScreen() const { return screen_.get(); }
    std::int32_t screenNumber() const { return number_; }

  protected:
    friend class singletons::Holder<MenuController>;
    MenuController();
    // The screen of number n laid out at the origin; null for 0 and unknown numbers.
    virtual std::unique_ptr<MenuScreen> buildScreen(std::int32_t number, std::int32_t originX,
                                                    std::int32_t originY);

  private:
    std::unique_ptr<MenuScreen> screen_;
    // The screen replaced last, kept until the next switch (see showScreen).
    std::unique_ptr<MenuScreen> retired_;
    std::int32_t number_ = kTitle;
};
