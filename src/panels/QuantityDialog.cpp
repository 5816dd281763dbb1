// The quantity dialog's keys, its taking of the stack and its drawing.
#include "panels/QuantityDialog.h"

#include <cstdlib>

#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "items/ItemBase.h"
#include "panels/ItemStacks.h"
#include "ui/PanelBlinkTimer.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

constexpr std::int32_t kBackspaceKey = 8;
constexpr std::int32_t kEnterKey = 13;
// The typed digits are centred and each 6 pixels wide.
constexpr std::int32_t kDigitWidth = 6;

}  // namespace

QuantityDialog& QuantityDialog::instance() {
    return singletons::Holder<QuantityDialog>::instance();
}

QuantityDialog::QuantityDialog() : Panel(kInventoryPanel, 0, 0) {}

void QuantityDialog::open(std::int32_t row, std::int32_t column, StackGrid* grid, std::int32_t x,
                          std::int32_t y) {
    row_ = row;
    column_ = column;
    grid_ = grid;
    text_.clear();
    open_ = true;
    setPosition(x, y);
}

void QuantityDialog::close() {
    open_ = false;
    grid_ = nullptr;
}

ITM_BASE* QuantityDialog::stack() const {
    return grid_ ? grid_->itemAt(row_, column_) : nullptr;
}

std::int32_t QuantityDialog::typedNumber() const {
    return text_.empty() ? 0 : std::atoi(text_.c_str());
}

bool QuantityDialog::onMouseMove(const MouseEvent&) {
    ItemPopupState& popup = ItemPopupState::current();
    popup.item = nullptr;
    popup.ownerPanelId = kNoPanel;
    Tooltip::global().clear();
    return true;
}

bool QuantityDialog::onKeyDown(const KeyEvent& event) {
    const std::int32_t key = event.key;
    if (key >= '0' && key <= '9') {
        // No leading zero, no sixth digit, never more than the stack holds.
        if (text_.size() >= kMaxDigits || (key == '0' && text_.empty())) return true;
        text_.push_back(static_cast<char>(key));
        ItemStacks* stacks = ItemStacks::installed();
        const ITM_BASE* item = stack();
        const std::int32_t count = stacks && item ? stacks->count(*item) : 0;
        if (typedNumber() > count) text_.pop_back();
    } else if (key == kBackspaceKey) {
        if (!text_.empty()) text_.pop_back();
    } else if (key == kEnterKey) {
        take();
        close();
    }
    return true;
}

void QuantityDialog::take() {
    ItemStacks* stacks = ItemStacks::installed();
    const std::int32_t n = typedNumber();
    if (!stacks || !grid_ || !hero_ || n <= 0) return;
    ITM_BASE* item = stack();
    if (!item || !(item->flags & ItemStacks::kStackable)) return;
    const std::int32_t count = stacks->count(*item);
    // The cursor's item is never dropped for the taken one, and a cell that now holds a
    // smaller stack gives nothing rather than more than it has.
    PlayerInventory& inventory = hero_->inventory;
    if (inventory.cursorItem || n > count) return;
    // Through the inventory, so that the pointer shows the taken stack.
    if (n < count) {
        stacks->addToStack(*item, -n);
        inventory.holdOnCursor(stacks->splitStack(*item, n));
    } else {
        inventory.holdOnCursor(grid_->removeItem(row_, column_));
    }
}

void QuantityDialog::render(RenderContext* context) {
    const std::int32_t x = originX();
    if (Image* box = pictureOf(kBoxPicture)) box->drawCentered(0, x, 236, false);
    if (context) {
        ItemStacks* stacks = ItemStacks::installed();
        const ITM_BASE* item = stack();
        if (stacks && item) context->drawText(0, x, 204, stacks->name(*item), true);
        context->drawText(4, x, 220, "HOW MANY DO YOU", true);
        context->drawText(4, x, 236, "WANT TO REMOVE?", true);
        context->drawText(0, x, 252, text_, true);
        resetColor();
    }
    if (ImageSheet* caret = sheetOf(UiBlinkTimer::kSmallMarkerSheet)) {
        const std::int32_t typed = static_cast<std::int32_t>(text_.size());
        caret->drawFrame(UiBlinkTimer::instance().step(),
                         x + kDigitWidth * typed - caret->width() / 2, 258 - caret->height() / 2,
                         false);
    }
}
