// The stashes (left dock): rows of tabs of 10 x 10 cells kept outside the backpack, the
// private stash's 50 tabs of the hero and the trade stash's 10 tabs that every hero shares.
// One design with two sets of numbers; items move between a tab, the cursor, the belt and the
// backpack by the inventory's rules, and closing saves the hero and the shared stash.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ports/GameOptions.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

class ITM_BASE;
class ItemGrid;
class Player;
class QuantityDialog;

class StashPanel : public Panel {
  public:
    static constexpr std::int32_t kTabsPerPage = GameOptions::kStashTabsPerPage;
    static constexpr std::int32_t kRows = 10;
    static constexpr std::int32_t kColumns = 10;
    // pressedButton: a tab button 0-11, the close button, none.
    static constexpr std::int32_t kPreviousButton = 0;
    static constexpr std::int32_t kNextButton = 11;
    static constexpr std::int32_t kCloseButton = 12;
    static constexpr std::int32_t kNone = -1;
    // hovered: a cell 10 x row + column, or a tab button from here on.
    static constexpr std::int32_t kTabButtonHover = 100;
    static constexpr Rect kPanelRect{0, 0, 320, 352};
    static constexpr int kBackgroundPicture = 28;
    // The hero's refusal of a crafting material in the trade stash.
    static constexpr std::int32_t kCraftingMaterialSpeech = 38;
    static constexpr std::int32_t kCraftingMaterial = 14;
    // "titlemov.wav": a button pressed, an item taken up.
    static constexpr int kPressSound = 65;

    static Rect tabButtonRect(std::int32_t button);
    static Rect cellRect(std::int32_t row, std::int32_t column);

    std::int32_t tabCount() const { return tabCount_; }
    std::int32_t pageCount() const { return pageCount_; }
    bool privateStash() const { return private_; }
    // The open tab and its page of ten, kept with the hero's options.
    std::int32_t openTab() const { return *openTab_; }
    std::int32_t openPage() const { return *openPage_; }
    ItemGrid& openGrid() const;
    std::int32_t hovered() const { return hovered_; }
    std::int32_t pressedButton() const { return pressedButton_; }
    // The tooltip of a hovered tab button, empty where there is none.
    std::string tabTooltip(std::int32_t hovered) const;

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent& event) override;
    bool onMouseUp() override;
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    void onOpen() override;
    void onClose() override;
    void clearHover() override { hovered_ = kNone; }
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void getTransferTarget(std::int32_t* out, std::int32_t query) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionLeft(x, y); }

  protected:
    StashPanel(std::int32_t id, std::int32_t tabCount, std::int32_t pageCount, bool privateStash,
               Player& hero);
    // The hero's refusal line.
    virtual void speak(std::int32_t speech);
    // Writes the character file and the shared stash file.
    virtual void saveHero();

  private:
    ITM_BASE* held() const;
    void pressTabButton(std::int32_t button);
    void pressCell(std::int32_t row, std::int32_t column, const MouseEvent& event);
    void applyCursorMode(ITM_BASE* onCell);
    void takeFromCell(ITM_BASE& onCell, const MouseEvent& event);
    void showTabTooltip();
    void drawTabRow(RenderContext* context);
    void drawTabNumber(std::int32_t number, const Rect& button, bool open);

    Player& hero_;
    QuantityDialog* quantityDialog_;
    std::int32_t tabCount_;
    std::int32_t pageCount_;
    bool private_;
    std::int8_t* openTab_;
    std::int8_t* openPage_;
    std::int32_t pressedButton_ = kNone;
    std::vector<std::int32_t> drawnItems_;
    std::int32_t hovered_ = kNone;
};

// The hero's 50 tabs, in pages of ten, saved in the character file.
class PrivateStashPanel : public StashPanel {
  public:
    explicit PrivateStashPanel(Player& hero);
};

// The 10 tabs every hero shares, saved in the shared stash file; no crafting materials.
class TradeStashPanel : public StashPanel {
  public:
    explicit TradeStashPanel(Player& hero);
    void onOpen() override;
};
