// The one dialog that asks how many items to take off a stack: the digits typed, held to the
// stack's count, and on Enter the number taken onto the mouse cursor as a stack of its own.
// The inventory, stash and crafting panels open it, hand it their keys and draw it last.
#pragma once
#include <cstdint>
#include <string>

#include "common/Singletons.h"
#include "ui/Panel.h"

class ITM_BASE;
class Player;
class StackGrid;

class QuantityDialog : public Panel {
  public:
    static constexpr std::size_t kMaxDigits = 5;
    // Interface picture 0: the dialog's box.
    static constexpr int kBoxPicture = 0;

    // Created by the first item panel that needs it, deleted at exit.
    static QuantityDialog& instance();

    // The hero whose cursor takes the items.
    void setHero(Player* hero) { hero_ = hero; }
    // Opens for the stack in a cell of a grid, the dialog centred on x.
    void open(std::int32_t row, std::int32_t column, StackGrid* grid, std::int32_t x,
              std::int32_t y);
    // Escape, through the owning panel: nothing is taken; the text stays until the next open.
    void close();
    bool isOpen() const { return open_; }
    const std::string& text() const { return text_; }

    bool onMouseDown(const MouseEvent&) override { return true; }
    // Forgets the hovered item and the tooltip: the dialog covers them.
    bool onMouseMove(const MouseEvent&) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    // Digits, Backspace and Enter; every key is taken.
    bool onKeyDown(const KeyEvent& event) override;
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;

  protected:
    friend class singletons::Holder<QuantityDialog>;
    QuantityDialog();

  private:
    // Enter: the number typed leaves the stack for the cursor.
    void take();
    // The item in the stored cell now: looked up each time, so that a stack that went away
    // is never read.
    ITM_BASE* stack() const;
    std::int32_t typedNumber() const;

    Player* hero_ = nullptr;
    std::string text_;
    std::int32_t row_ = 0;
    std::int32_t column_ = 0;
    StackGrid* grid_ = nullptr;
    bool open_ = false;
};
