// The inventory panel in the right dock: the hero's equipment places, weapon-set tabs and
// backpack, where items are taken onto the mouse cursor, put down, swapped, equipped, used,
// split and moved on to an open stash.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Panel.h"
#include "ui/Rect.h"

class ITM_BASE;
class Image;
class Player;
class PlayerInventory;
class QuantityDialog;

class InventoryPanel : public Panel {
  public:
    static constexpr std::int32_t kBackpackRows = 4;
    static constexpr std::int32_t kBackpackColumns = 10;
    static constexpr std::int32_t kPlaceCount = 8;
    // hoveredPlace of a backpack cell: kCellPlace + 10 x row + column.
    static constexpr std::int32_t kCellPlace = 100;
    // The hero's refusals: requirements not met, no backpack room for the off hand's item, the
    // item does not belong there.
    static constexpr std::int32_t kRequirementsSpeech = 13;
    static constexpr std::int32_t kNoRoomSpeech = 15;
    static constexpr std::int32_t kWrongPlaceSpeech = 17;
    // "titlemov.wav": an item taken up by hand.
    static constexpr int kTakeSound = 65;

    // The panel's own rectangle; presses inside it are taken.
    static constexpr Rect kPanelRect{320, 0, 320, 352};
    // Equipment place k is the inventory's equipment slot k.
    static const Rect& placeRect(std::int32_t place);
    static const Rect& tabRect(std::int32_t tab);
    static Rect cellRect(std::int32_t row, std::int32_t column);

    explicit InventoryPanel(Player& hero);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent& event) override;
    bool onMouseUp() override { return closeOnMouseUp(); }
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    void onOpen() override;
    void clearHover() override { hoveredPlace_ = -1; }
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionRight(x, y); }

    std::int32_t hoveredPlace() const { return hoveredPlace_; }
    std::int32_t hoveredTab() const { return hoveredTab_; }

    // Where a press lands while an item is held: the centre of the held item's top-left cell.
    static void hotPoint(std::int32_t cursorIcon, std::int32_t& x, std::int32_t& y);

  protected:
    // The hero's refusal line, spoken through the interface sound set; -1 says nothing.
    virtual void speak(std::int32_t speech);

  private:
    PlayerInventory& inventory() const;
    ITM_BASE* held() const;
    void pressEquipmentPlace(const MouseEvent& event);
    // Each answers -1 or the number of the hero's refusal speech.
    std::int32_t pressSimplePlace(std::int32_t place);
    std::int32_t pressMainHand();
    std::int32_t pressOffHand();
    // An empty hand takes the worn item of the slot onto the cursor.
    void takeWorn(std::int32_t slot);
    void pressGridCell(std::int32_t row, std::int32_t column, const MouseEvent& event);
    void pressHoldingOnItem(std::int32_t row, std::int32_t column, ITM_BASE& onCell);
    void pressEmptyHandOnItem(std::int32_t row, std::int32_t column, const MouseEvent& event);
    void pressHoldingOnEmptyCell(std::int32_t row, std::int32_t column);
    // The held item goes down at the cell by its footprint; whatever it displaced, and the
    // item itself when it does not fit, ends on the cursor.
    void putHeldAt(std::int32_t row, std::int32_t column, std::unique_ptr<ITM_BASE> taken);
    // The cursor mode on an item the hero points at: the hero's own identify, repair and
    // recharge, which end once applied (true), or the shop's sell, paid repair and paid
    // recharge, which stay on for the next item (false).
    bool applyCursorMode(ITM_BASE& item);
    // Whether a cursor mode that acts on items is on, the hero's or the shop's.
    bool itemCursorModeOn() const;
    // Ends the hero's and the shop's cursor modes; false when none was on.
    bool cancelCursorMode();
    // Moves an item taken out of the backpack on by the modifiers; false leaves it with the
    // caller.
    bool transferTaken(std::unique_ptr<ITM_BASE>& item, const MouseEvent& event);

    // The class background and the tabs, loaded when the panel is first drawn.
    void loadPictures();
    void drawBackpack(RenderContext* context);
    void drawEquipment();
    void drawBeltPatches();
    void drawItem(const ITM_BASE& item, std::int32_t x, std::int32_t y, bool hovered);
    void showWeaponSetTooltip(std::int32_t tab);

    Player& hero_;
    std::int32_t hoveredTab_ = -1;
    std::int32_t hoveredPlace_ = -1;
    std::vector<std::int32_t> drawnItems_;
    QuantityDialog* quantityDialog_ = nullptr;
    bool picturesLoaded_ = false;
    Image* background_ = nullptr;
    Image* tabImage_ = nullptr;
    Image* activeTabImage_ = nullptr;
};
