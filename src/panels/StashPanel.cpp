// The stashes' tabs, pages, presses, hovering, closing and saving.
#include "panels/StashPanel.h"

#include <cstdio>

#include "audio/SoundSet.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "items/ItemBase.h"
#include "panels/HeldItemOnGrid.h"
#include "panels/InventoryPanel.h"
#include "panels/ItemStacking.h"
#include "panels/ItemStacks.h"
#include "panels/QuantityDialog.h"
#include "panels/ShopCursor.h"
#include "ports/GameOptions.h"
#include "saves/SaveManager.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

// Runs a stash window of tabbed item grids, private or shared, on one common base. A press goes
// first to the cells, then to a secondary cast for the right button, then to the tab buttons; the
// cell handler decides between cursor modes, using, placing and taking. The open tab and page live
// in the game options, and the panel only points at them. While the quantity dialog is open it
// receives motion and keys, and presses are turned away. Closing takes two steps, activate and
// then mouse up, and the hero is saved on close.
constexpr std::int32_t kStashEscapeKey = 27;
// Item type sounds of the hero's repair and recharge.
constexpr int kStashRepairSound = 0;
constexpr int kStashRechargeSound = 31;

}  // namespace

Rect StashPanel::tabButtonRect(std::int32_t button) {
    if (button == kPreviousButton) return Rect{5, 17, 28, 28};
    if (button == kNextButton) return Rect{286, 17, 28, 28};
    // Numbered buttons count from 1 and stand 25 apart: button 3 is at x = 34 + 50 = 84.
    return Rect{34 + 25 * (button - 1), 18, 26, 26};
}

Rect StashPanel::cellRect(std::int32_t row, std::int32_t column) {
    // Cells are 30 wide but 29 apart, so neighbours share an edge; the scans take the first match,
    // the upper or left cell. Row 2, column 3 starts at (100, 105).
    return Rect{13 + 29 * column, 47 + 29 * row, 30, 30};
}

StashPanel::StashPanel(std::int32_t id, std::int32_t tabCount, std::int32_t pageCount,
                       bool privateStash, Player& hero)
    : Panel(id),
      hero_(hero),
      quantityDialog_(&QuantityDialog::instance()),
      tabCount_(tabCount),
      pageCount_(pageCount),
      private_(privateStash) {
    // The pointers aim into the options themselves, so a tab press writes there directly and the
    // choice outlasts the panel.
    GameOptions& o = GameOptions::instance();
    openTab_ = privateStash ? &o.privateStashTab : &o.tradeStashTab;
    openPage_ = privateStash ? &o.privateStashGroup : &o.tradeStashGroup;
}

// What the hero class counts as stash pages are tabs here; a page of this panel is a row of tab
// buttons, hence the division.
PrivateStashPanel::PrivateStashPanel(Player& hero)
    : StashPanel(kPrivateStashPanel, Player::kPrivateStashPageCount,
                 Player::kPrivateStashPageCount / kTabsPerPage, true, hero) {}

TradeStashPanel::TradeStashPanel(Player& hero)
    : StashPanel(kTradeStashPanel, Player::kSharedStashPageCount,
                 Player::kSharedStashPageCount / kTabsPerPage, false, hero) {}

// Writes the same option fields that the base class's pointers read, so openTab() and openPage()
// see the reset at once.
void TradeStashPanel::onOpen() {
    StashPanel::onOpen();
    // A saved page beyond the only one starts over at the first tab.
    if (openPage() * kTabsPerPage >= tabCount()) {
        GameOptions& o = GameOptions::instance();
        o.tradeStashTab = 0;
        o.tradeStashGroup = 0;
    }
}

ItemGrid& StashPanel::openGrid() const {
    // The fallback to tab 0 leaves the stored option as it is, and it relies on the list holding
    // at least one grid.
    std::vector<ItemGrid>& tabs = private_ ? hero_.privateStash : hero_.sharedStash;
    std::int32_t tab = openTab();
    // A tab number from a damaged options section never reaches past the row.
    if (tab < 0 || tab >= std::int32_t(tabs.size())) tab = 0;
    return tabs[std::size_t(tab)];
}

ITM_BASE* StashPanel::held() const {
    return hero_.inventory.cursorItem.get();
}

void StashPanel::speak(std::int32_t speech) {
    hero_.playSpeechOnce(speech, false);
}

void StashPanel::saveHero() {
    SaveManager::instance().saveCharacter(hero_, false);
}

// ---- presses ----

bool StashPanel::onMouseDown(const MouseEvent& event) {
    PanelManager* panels = manager();
    if ((panels && !panels->panelsEnabled) || quantityDialog_->isOpen()) return false;
    std::int32_t x = event.x;
    std::int32_t y = event.y;
    // With an item in hand, the point tested against the cells is adjusted for its icon; the tab
    // buttons below still use the raw mouse position.
    if (held()) InventoryPanel::hotPoint(held()->iconId(), x, y);
    for (std::int32_t row = 0; row < kRows; ++row) {
        for (std::int32_t column = 0; column < kColumns; ++column) {
            if (!cellRect(row, column).contains(x, y)) continue;
            pressCell(row, column, event);
            return true;
        }
    }
    // Comes before the tab buttons, so a right press on one of them casts if it can and changes
    // the tab only if it cannot.
    if (event.button == kRightButton && PlayerController::instance().castSecondaryAtSelf()) {
        return true;
    }
    for (std::int32_t button = kPreviousButton; button <= kNextButton; ++button) {
        if (!tabButtonRect(button).contains(event.x, event.y)) continue;
        pressTabButton(button);
        return true;
    }
    // A press on bare panel is still reported as handled.
    return kPanelRect.contains(event.x, event.y);
}

void StashPanel::pressTabButton(std::int32_t button) {
    // Tab and page move together, so the place within the row is kept. With 100 tabs, ten to a
    // page, going back from tab 3 on page 0 gives -7 and -1, which wrap to 93 and 9; going forward
    // from there leads back to 3 and 0.
    std::int32_t tab = openTab();
    std::int32_t page = openPage();
    if (button == kPreviousButton) {
        tab -= kTabsPerPage;
        page -= 1;
        // From the first page to the last, at the same place in the page.
        if (page < 0) {
            page = pageCount_ - 1;
            tab += tabCount_;
        }
    } else if (button == kNextButton) {
        tab += kTabsPerPage;
        page += 1;
        if (page >= pageCount_) {
            page = 0;
            tab -= tabCount_;
        }
    } else {
        // Buttons count from 1 and tabs from 0: button 4 on page 2 opens tab 20 + 3 = 23.
        tab = kTabsPerPage * page + button - 1;
    }
    *openTab_ = static_cast<std::int8_t>(tab);
    *openPage_ = static_cast<std::int8_t>(page);
    pressedButton_ = button;
    playInterfaceSound(kPressSound);
}

void StashPanel::pressCell(std::int32_t row, std::int32_t column, const MouseEvent& event) {
    ItemGrid& grid = openGrid();
    ITM_BASE* onCell = grid.itemAt(row, column);
    PlayerController& controller = PlayerController::instance();
    const bool cursorMode = controller.cursorMode != PlayerController::kNoCursorMode ||
                            ShopCursor::installed().mode() != ShopCursor::kNone;
    // A held item takes precedence: the cursor modes act only with an empty hand.
    if (cursorMode && !held()) {
        applyCursorMode(onCell);
        return;
    }
    if (event.button == kRightButton && !held()) {
        // A stack of more than one opens the quantity dialog instead of being used. The press ends
        // here even when no stack grid is found.
        if (onCell && (onCell->flags & ITM_BASE::kStackable) && onCell->spellOrAmount > 1) {
            ItemStacks* stacks = ItemStacks::installed();
            StackGrid* stackGrid = nullptr;
            if (stacks) {
                stackGrid = private_ ? stacks->privateStashTab(hero_, openTab())
                                     : stacks->tradeStashTab(hero_, openTab());
            }
            if (stackGrid) {
                quantityDialog_->open(row, column, stackGrid, originX() + 160, originY());
            }
            return;
        }
        // The user is reached through the inventory's host and may be null; the press then falls
        // back to the secondary cast, as it does when the item was not used.
        ItemUser* user = hero_.inventory.host() ? hero_.inventory.host()->hero() : nullptr;
        const bool used = user && grid.useItemAt({row, column}, *user);
        if (!used) controller.castSecondaryAtSelf();
        return;
    }
    // Only the shared stash refuses crafting materials. The test stands before the placing below,
    // so the item stays on the cursor. A right press with an item in hand also gets this far and
    // places like a left one.
    if (!private_ && held() && held()->equipLocation() == kCraftingMaterial) {
        speak(kCraftingMaterialSpeech);
        return;
    }
    if (onCell && held()) {
        helditem::pressOnItem(grid, hero_.inventory, row, column, *onCell);
    } else if (onCell) {
        takeFromCell(*onCell, event);
    } else if (held()) {
        helditem::pressOnEmptyCell(grid, hero_.inventory, row, column);
    }
}

void StashPanel::applyCursorMode(ITM_BASE* onCell) {
    PlayerController& controller = PlayerController::instance();
    // Copied first, so the test for ending the mode further down goes by the mode the press began
    // with.
    const std::int32_t mode = controller.cursorMode;
    if (onCell && mode == PlayerController::kIdentifyMode) {
        onCell->identify();
    } else if (onCell && mode == PlayerController::kRepairMode) {
        // The sound plays only when the repair reports success, but the mode ends either way, as
        // it does on an empty cell.
        if (onCell->repairWithLoss(hero_.stats.level())) {
            sounds().playItemTypeSound(kStashRepairSound);
        }
    } else if (onCell && mode == PlayerController::kRechargeMode) {
        if (onCell->rechargeWithLoss(hero_.stats.level())) {
            hero_.stats.refreshChargedItem();
            sounds().playItemTypeSound(kStashRechargeSound);
        }
    }
    // Any press here ends the mode: the shop's sale, repair and recharge act on nothing in a
    // stash.
    if (mode != PlayerController::kNoCursorMode) controller.clearCursorMode();
    ShopCursor& shop = ShopCursor::installed();
    if (shop.mode() != ShopCursor::kNone) shop.cancel();
}

void StashPanel::takeFromCell(ITM_BASE& onCell, const MouseEvent& event) {
    // From here the local pointer owns the item, and one of the steps below has to take it over.
    std::unique_ptr<ITM_BASE> item = openGrid().removeItem(&onCell);
    // Shift tries the belt first; if that fails, shift or ctrl tries the inventory, provided it is
    // the panel open on the right. Whatever is still left goes onto the cursor.
    bool moved = event.shift && putItemInBelt(hero_, item);
    PanelManager* panels = manager();
    if (!moved && item && (event.shift || event.ctrl) && panels &&
        panels->rightPanelId() == kInventoryPanel) {
        moved = stackItemIntoPanelGrid(item, hero_);
    }
    if (item && !moved) hero_.inventory.holdOnCursor(std::move(item));
    playInterfaceSound(kPressSound);
}

// ---- motion, keys, close ----

bool StashPanel::onMouseMove(const MouseEvent& event) {
    if (quantityDialog_->isOpen()) {
        // Clears the hover so that no cell or tab stays marked behind the dialog.
        hovered_ = kNone;
        quantityDialog_->onMouseMove(event);
        return kPanelRect.contains(event.x, event.y);
    }
    for (std::int32_t row = 0; row < kRows; ++row) {
        for (std::int32_t column = 0; column < kColumns; ++column) {
            if (!cellRect(row, column).contains(event.x, event.y)) continue;
            // Cell codes stay distinct as long as there are no more columns than rows; tab buttons
            // use codes counted from kTabButtonHover.
            hovered_ = kRows * row + column;
            if (openGrid().itemAt(row, column)) return true;
            return kPanelRect.contains(event.x, event.y);
        }
    }
    for (std::int32_t button = kPreviousButton; button <= kNextButton; ++button) {
        if (!tabButtonRect(button).contains(event.x, event.y)) continue;
        hovered_ = kTabButtonHover + button;
        showTabTooltip();
        return true;
    }
    hovered_ = kNone;
    return kPanelRect.contains(event.x, event.y);
}

std::string StashPanel::tabTooltip(std::int32_t hovered) const {
    if (hovered == kTabButtonHover + kPreviousButton) {
        // Both paging texts depend only on there being more than one page, not on the current one,
        // because paging wraps around.
        return tabCount_ > kTabsPerPage ? "PREVIOUS 10 TABS" : "";
    }
    if (hovered == kTabButtonHover + kNextButton) {
        return tabCount_ >= kTabsPerPage + 1 ? "NEXT 10 TABS" : "";
    }
    // The number shown counts from 1 across pages: button 3 on page 2 reads 23. Beyond the last
    // tab the text is empty.
    const std::int32_t n = hovered - kTabButtonHover + kTabsPerPage * openPage();
    if (hovered <= kTabButtonHover || hovered >= kTabButtonHover + kNextButton || n > tabCount_) {
        return "";
    }
    char text[48];
    std::snprintf(text, sizeof text, "OPEN STASH TAB NR. %i", int(n));
    return text;
}

void StashPanel::showTabTooltip() {
    const std::string text = tabTooltip(hovered_);
    // Returns before clearing, so a button without text leaves the present tooltip alone.
    if (text.empty()) return;
    Tooltip& tooltip = Tooltip::global();
    tooltip.clear();
    tooltip.addLine(text);
    const Rect r = tabButtonRect(hovered_ - kTabButtonHover);
    tooltip.setAnchor(Rect{originX() + r.x, originY() + r.y, r.width, r.height});
}

bool StashPanel::onKeyDown(const KeyEvent& event) {
    // The quantity dialog's keys, as in the inventory.
    if (!quantityDialog_->isOpen()) return false;
    // Escape closes only the dialog, and the key counts as handled, as do all others while it is
    // open.
    if (event.key == kStashEscapeKey) {
        quantityDialog_->close();
    } else {
        quantityDialog_->onKeyDown(event);
    }
    return true;
}

bool StashPanel::onMouseUp() {
    // Read before the reset below, since the result and the toggle both depend on it.
    const bool closing = pressedButton_ == kCloseButton;
    pressedButton_ = kNone;
    if (closing && manager()) manager()->togglePanel(id());
    return closing;
}

void StashPanel::onOpen() {
    pressedButton_ = kNone;
    hovered_ = kNone;
}

void StashPanel::onClose() {
    // Tab presses and item moves in this panel do not save by themselves; this is where they are
    // written.
    saveHero();
}

bool StashPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; args && i < count; ++i) {
        // A zero among the arguments marks the close button as pressed; the panel closes at the
        // following mouse up. Null arguments do nothing.
        if (args[i] != 0) continue;
        playInterfaceSound(kPressSound);
        pressedButton_ = kCloseButton;
        return true;
    }
    return false;
}

void StashPanel::getTransferTarget(std::int32_t* out, std::int32_t) {
    if (out) out[0] = openTab();
}
