// The game options (right dock): five switches, each shown with its value and switched by a
// click or Enter. The values live where they act (the options record, the floating texts, the
// hero) and are saved with the hero's options; the panel only shows and switches them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "ui/OptionCursor.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

class Player;

class GameOptionsPanel : public Panel {
  public:
    enum Entry : std::int32_t {
        kCombatInfoText = 0,
        kScreenShake = 1,
        kPlayMovies = 2,
        kMonsterOnHitEffects = 3,
        kTownWalkIncrease = 4,
        kEntryCount = 5,
    };
    static constexpr int kBackgroundPicture = 15;
    // The panel's own area starts this far right of its origin.
    static constexpr std::int32_t kAreaX = 320;
    static constexpr std::int32_t kTextCentreX = 160;

    // The hero whose town walk increase the panel switches; the game's hero when null.
    explicit GameOptionsPanel(Player* hero = nullptr);

    // An entry's rectangle in the panel's area.
    static Rect entryRect(std::int32_t entry);
    // The entry's line as drawn, and whether its value is on (or above 0).
    std::string label(std::int32_t entry) const;
    bool valueOn(std::int32_t entry) const;
    // Switches the entry's value, as Enter or a click on it does.
    void switchEntry(std::int32_t entry);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent& event) override;
    bool onKeyDown(const KeyEvent& event) override;
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    bool onMouseUp() override { return closeOnMouseUp(); }
    void onOpen() override { closeHeld_ = false; }
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionRight(x, y); }

    std::int32_t cursorEntry() const { return cursor_.index(); }
    bool closeButtonHeld() const { return closeHeld_; }

  private:
    void drawBackgroundAndFrame() const;
    Player& hero() const;

    Player* hero_;

    std::array<std::uint8_t, kEntryCount> enabled_{1, 1, 1, 1, 1};
    OptionCursor cursor_;
};
