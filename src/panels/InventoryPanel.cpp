// The inventory panel's layout and input: presses on the tabs, the equipment places and the
// backpack cells, hovering, the quantity dialog's keys and the close button.
#include "panels/InventoryPanel.h"

#include "audio/SoundSet.h"
#include "gfx/IconTable.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "panels/ItemStacking.h"
#include "panels/ItemStacks.h"
#include "panels/QuantityDialog.h"
#include "panels/ShopCursor.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"
#include "world/assets/InterfaceGraphics.h"

namespace {

constexpr std::int32_t kEscapeKey = 27;
// hotPoint looks up no size for an icon beyond this one.
constexpr std::int32_t kLastIcon = 272;
// The numbered tab textures: a set not in use, the set in use.
constexpr int kTabTexture = 2;
constexpr int kActiveTabTexture = 5;

// The position in this table is also the index into the inventory's equipment, so the rows must
// keep the order of the equipment places.
const Rect kPlaces[InventoryPanel::kPlaceCount] = {
    {452, 76, 57, 86},   // body armour
    {452, 2, 57, 59},    // helm
    {367, 178, 27, 28},  // ring 1
    {568, 178, 27, 28},  // ring 2
    {525, 33, 27, 28},   // amulet
    {337, 75, 57, 86},   // main hand
    {568, 76, 57, 86},   // off hand
    {452, 176, 57, 28},  // belt
};
// The tabs are 33 wide but start 31 apart, so they share a strip two pixels wide.
const Rect kTabs[2] = {{334, 42, 33, 32}, {365, 42, 33, 32}};
// The order in which a press finds the place whose handler runs.
const std::int32_t kHandlerOrder[InventoryPanel::kPlaceCount] = {0, 1, 4, 2, 3, 5, 6, 7};

// The first match in table order wins; -1 means the point is on no equipment place.
std::int32_t placeAt(std::int32_t x, std::int32_t y) {
    for (std::int32_t place = 0; place < InventoryPanel::kPlaceCount; ++place) {
        if (kPlaces[place].contains(x, y)) return place;
    }
    return -1;
}

}  // namespace

// The index is not checked: it must be from 0 to kPlaceCount - 1.
const Rect& InventoryPanel::placeRect(std::int32_t place) {
    return kPlaces[place];
}

const Rect& InventoryPanel::tabRect(std::int32_t tab) {
    return kTabs[tab];
}

// Row 2, column 3 starts at 336 + 87 = 423 and 221 + 58 = 279.
Rect InventoryPanel::cellRect(std::int32_t row, std::int32_t column) {
    // Neighbouring cells share their edge pixel.
    return Rect{336 + 29 * column, 221 + 29 * row, 30, 30};
}

// Moves the pointer to the centre of the held item's top-left cell, taking the icon as centred on
// the pointer. A 28 x 28 icon leaves the point alone; a 56 x 84 one gives x + 14 - 28 = x - 14 and
// y + 14 - 42 = y - 28.
void InventoryPanel::hotPoint(std::int32_t cursorIcon, std::int32_t& x, std::int32_t& y) {
    icons::IconSize size{0, 0};
    if (cursorIcon >= 0 && cursorIcon <= kLastIcon) size = icons::iconSize(cursorIcon);
    x = x + 14 - 14 * (size.width / 28);
    y = y + 14 - 14 * (size.height / 28);
}

InventoryPanel::InventoryPanel(Player& hero) : Panel(kInventoryPanel), hero_(hero) {
    quantityDialog_ = &QuantityDialog::instance();
    // The quantity dialog is a shared object, so it has to be told whose items it splits.
    quantityDialog_->setHero(&hero_);
}

void InventoryPanel::loadPictures() {
    if (picturesLoaded_) return;
    // Set before the loading, so the pictures are asked for once however often this is called.
    picturesLoaded_ = true;
    InterfaceGraphics& pictures = loadGraphics();
    background_ = pictures.loadInventoryBackground(hero_.heroClass);
    tabImage_ = pictures.button(kTabTexture);
    activeTabImage_ = pictures.button(kActiveTabTexture);
}

PlayerInventory& InventoryPanel::inventory() const {
    return hero_.inventory;
}

ITM_BASE* InventoryPanel::held() const {
    return inventory().cursorItem.get();
}

void InventoryPanel::onOpen() {
    hoveredPlace_ = -1;
    closeHeld_ = false;
}

void InventoryPanel::speak(std::int32_t speech) {
    // The press handlers answer with a speech number; -1 and 0 mean the hero says nothing.
    if (speech >= 1) sounds().playHeroSpeech(speech, hero_.heroClass);
}

// Tries the possible targets in a fixed order: a cursor mode to cancel, the weapon set tabs, the
// equipment places, the backpack cells, then the hero himself. The cancel comes first, so it works
// even while the panels are disabled or the quantity dialog is open.
bool InventoryPanel::onMouseDown(const MouseEvent& event) {
    if (event.button == kRightButton && cancelCursorMode()) return true;
    PanelManager* panels = manager();
    if ((panels && !panels->panelsEnabled) || quantityDialog_->isOpen()) return false;
    // A tab of the other set swaps the sets; overlapping tabs may swap twice.
    for (std::int32_t tab = 0; tab < 2; ++tab) {
        if (!kTabs[tab].contains(event.x, event.y)) continue;
        // A press on the tab of the set in use changes nothing and ends the search.
        if (tab == (inventory().weaponSetSwapped ? 1 : 0)) break;
        inventory().swapWeaponSets();
    }
    std::int32_t x = event.x;
    std::int32_t y = event.y;
    // From here x and y stand for the held item's top-left cell; the event keeps the true pointer
    // position, which the later steps still need.
    if (held()) hotPoint(held()->iconId(), x, y);
    if (event.button == kLeftButton && placeAt(x, y) >= 0) {
        pressEquipmentPlace(event);
        return true;
    }
    for (std::int32_t row = 0; row < kBackpackRows; ++row) {
        for (std::int32_t column = 0; column < kBackpackColumns; ++column) {
            if (!cellRect(row, column).contains(x, y)) continue;
            pressGridCell(row, column, event);
            return true;
        }
    }
    // A right press on nothing usable uses the right button's identify, repair or recharge
    // on the hero himself, which turns the pointer into that mode.
    if (event.button == kRightButton && PlayerController::instance().castSecondaryAtSelf()) {
        return true;
    }
    return kPanelRect.contains(event.x, event.y);
}

void InventoryPanel::pressEquipmentPlace(const MouseEvent& event) {
    // applyCursorMode answers true only for the hero's own modes, which end after one item. The
    // shop's modes answer false and stay on for the next item.
    if (itemCursorModeOn() && !held()) {
        const std::int32_t place = placeAt(event.x, event.y);
        if (place >= 0 && inventory().equipment[place] &&
            applyCursorMode(*inventory().equipment[place])) {
            PlayerController::instance().clearCursorMode();
        }
        return;
    }
    // The handler is that of the place under the pointer itself.
    for (std::int32_t place : kHandlerOrder) {
        if (!kPlaces[place].contains(event.x, event.y)) continue;
        std::int32_t speech = -1;
        if (place == PlayerInventory::kMainHand) {
            speech = pressMainHand();
        } else if (place == PlayerInventory::kOffHand) {
            speech = pressOffHand();
        } else {
            speech = pressSimplePlace(place);
        }
        speak(speech);
        return;
    }
}

// Settles the press in order: an active item mode, then a right press with an empty hand, then
// picking up, putting down or swapping. With an item in hand both buttons reach the last part.
void InventoryPanel::pressGridCell(std::int32_t row, std::int32_t column, const MouseEvent& event) {
    ITM_BASE* onCell = inventory().backpack.itemAt(row, column);
    if (itemCursorModeOn() && !held()) {
        if (onCell) {
            if (applyCursorMode(*onCell)) PlayerController::instance().clearCursorMode();
        } else {
            // A press on an empty cell is the way out of an item mode.
            cancelCursorMode();
        }
        return;
    }
    if (event.button == kRightButton && !held()) {
        if (!onCell) {
            PlayerController::instance().castSecondaryAtSelf();
            return;
        }
        // Only a stack of two or more asks for a quantity; a single stackable item goes on to be
        // used like any other.
        if ((onCell->flags & ITM_BASE::kStackable) && onCell->spellOrAmount > 1) {
            ItemStacks* stacks = ItemStacks::installed();
            StackGrid* grid = stacks ? stacks->backpack(hero_) : nullptr;
            if (grid) quantityDialog_->open(row, column, grid, originX() + 480, originY());
            return;
        }
        bool used = false;
        if (ItemUser* user = inventory().host() ? inventory().host()->hero() : nullptr) {
            used = inventory().backpack.useItemAt({row, column}, *user);
        }
        // An item that could not be used counts as a press on nothing, so the secondary skill gets
        // its turn.
        if (!used) PlayerController::instance().castSecondaryAtSelf();
        return;
    }
    if (onCell && held()) {
        pressHoldingOnItem(row, column, *onCell);
    } else if (onCell) {
        pressEmptyHandOnItem(row, column, event);
    } else if (held()) {
        pressHoldingOnEmptyCell(row, column);
    }
}

// The caller must have checked that an item is held, since the pointer is followed at once.
void InventoryPanel::pressHoldingOnItem(std::int32_t row, std::int32_t column, ITM_BASE& onCell) {
    ITM_BASE& holding = *held();
    if ((onCell.flags & ITM_BASE::kStackable) && holding.stacksWith(onCell)) {
        holding.playSound();
        const std::int32_t limit = ItemGrid::stackLimitOf(onCell);
        // With a limit of 20 and 15 on the cell, the room is 5. Of a held 8, 5 go over and 3 stay
        // in the hand; a held 4 goes over whole.
        const std::int32_t room = limit - onCell.spellOrAmount;
        if (room <= 0) {
            // A full stack changes places with the held one.
            putHeldAt(row, column, inventory().backpack.removeItem(&onCell));
        } else if (holding.spellOrAmount > room) {
            holding.addToStack(-room);
            onCell.addToStack(room);
        } else {
            onCell.addToStack(holding.spellOrAmount);
            // Destroys the emptied held item, so holding must not be used after this line; its
            // amount was read before.
            inventory().releaseCursorItem().reset();
        }
        return;
    }
    if (!inventory().backpack.itemUnderFootprint(holding, {row, column})) return;
    holding.playSound();
    // The item on the cell leaves the grid before the held one is placed, because its cells must
    // be free by then.
    putHeldAt(row, column, inventory().backpack.removeItem(&onCell));
}

void InventoryPanel::pressHoldingOnEmptyCell(std::int32_t row, std::int32_t column) {
    ItemGrid& backpack = inventory().backpack;
    ITM_BASE& holding = *held();
    if (backpack.canPlaceAt(holding, {row, column})) {
        holding.playSound();
        putHeldAt(row, column, nullptr);
        return;
    }
    // Receives the cell of the item found, which can differ from the cell pressed when the
    // footprint reaches over several cells.
    GridCell under;
    if (!backpack.countUnderFootprint(holding, {row, column}, under)) return;
    ITM_BASE* displaced = backpack.itemAt(under.row, under.column);
    if (!displaced) return;
    holding.playSound();
    putHeldAt(row, column, backpack.removeItem(displaced));
}

void InventoryPanel::putHeldAt(std::int32_t row, std::int32_t column,
                               std::unique_ptr<ITM_BASE> taken) {
    // The hand is emptied first so that it can take the displaced item. taken must already be out
    // of the grid; from here on this method owns both items, and each path has to hand them on.
    std::unique_ptr<ITM_BASE> item = inventory().releaseCursorItem();
    if (!inventory().backpack.placeItem(item, {row, column})) {
        // Nothing is lost: the held item stays held and what it would have displaced goes
        // back into the room it left.
        if (taken) inventory().backpack.mergeStack(taken);
        inventory().holdOnCursor(std::move(item));
        return;
    }
    if (taken) inventory().holdOnCursor(std::move(taken));
}

void InventoryPanel::pressEmptyHandOnItem(std::int32_t row, std::int32_t column,
                                          const MouseEvent& event) {
    // The item leaves the backpack before any transfer is tried. Whatever the transfer does not
    // take up ends on the cursor.
    std::unique_ptr<ITM_BASE> item =
        inventory().backpack.removeItem(inventory().backpack.itemAt(row, column));
    if (item && !transferTaken(item, event)) inventory().holdOnCursor(std::move(item));
    playInterfaceSound(kTakeSound);
}

// True means the item is dealt with; on false it is still in the caller's pointer. Shift tries the
// belt first and then the panel open on the left, while Ctrl goes straight to that panel.
bool InventoryPanel::transferTaken(std::unique_ptr<ITM_BASE>& item, const MouseEvent& event) {
    if (event.shift && putItemInBelt(hero_, item)) return true;
    if (!event.shift && !event.ctrl) return false;
    PanelManager* panels = manager();
    // Without a manager this is kNoPanel, which the next test turns away before panels is used.
    const std::int32_t left = panels ? panels->leftPanelId() : kNoPanel;
    if (left != kTradeStashPanel && left != kPrivateStashPanel && left != kCraftingPanel)
        return false;
    // The stash answers its open tab, the crafting bench the letter of its page.
    std::int32_t target[2] = {-1, 0};
    panels->panel(left)->getTransferTarget(target, 0);
    if (target[0] < 0) return false;
    // What was poured into the stacks there stays there; the rest comes back.
    if (left == kCraftingPanel) return stackItemIntoCraftingPage(target[0], hero_, item);
    return stackItemIntoStashTab(target[0], hero_, left == kPrivateStashPanel, item);
}

// Finds what lies under the pointer, tabs before equipment places before cells, and notes it in
// hoveredTab_ and hoveredPlace_. An open quantity dialog takes the movement instead, leaving
// hoveredPlace_ as it was.
bool InventoryPanel::onMouseMove(const MouseEvent& event) {
    hoveredTab_ = -1;
    if (quantityDialog_->isOpen()) {
        quantityDialog_->onMouseMove(event);
        return kPanelRect.contains(event.x, event.y);
    }
    for (std::int32_t tab = 0; tab < 2; ++tab) {
        if (!kTabs[tab].contains(event.x, event.y)) continue;
        hoveredTab_ = tab;
        showWeaponSetTooltip(tab);
        hoveredPlace_ = -1;
        return true;
    }
    const std::int32_t place = placeAt(event.x, event.y);
    if (place >= 0) {
        hoveredPlace_ = place;
        if (inventory().equipment[place]) return true;
        // The empty off hand beside a two-handed weapon shows the weapon.
        const ITM_BASE* main = inventory().equipped(PlayerInventory::kMainHand);
        if (place == PlayerInventory::kOffHand && main &&
            main->equipLocation() == itemdata::equip::kTwoHanded) {
            hoveredPlace_ = PlayerInventory::kMainHand;
            return true;
        }
        return kPanelRect.contains(event.x, event.y);
    }
    hoveredPlace_ = -1;
    for (std::int32_t row = 0; row < kBackpackRows; ++row) {
        for (std::int32_t column = 0; column < kBackpackColumns; ++column) {
            if (!cellRect(row, column).contains(event.x, event.y)) continue;
            // Places and cells share this one number: row 2, column 3 becomes kCellPlace + 23,
            // above the equipment places.
            hoveredPlace_ = kCellPlace + 10 * row + column;
            if (inventory().backpack.itemAt(row, column)) return true;
            return kPanelRect.contains(event.x, event.y);
        }
    }
    return kPanelRect.contains(event.x, event.y);
}

void InventoryPanel::showWeaponSetTooltip(std::int32_t tab) {
    Tooltip& tooltip = Tooltip::global();
    // The tooltip is shared, so the lines of its last use have to go before new ones are added.
    tooltip.clear();
    tooltip.addLine(tab == 0 ? "PRIMARY WEAPONSET" : "SECONDARY WEAPONSET");
    tooltip.addLine("HOTKEY : 'W'");
    const Rect& r = kTabs[tab];
    // The tab's rectangle is relative to the panel, and the anchor needs the panel's origin added.
    tooltip.setAnchor(Rect{originX() + r.x, originY() + r.y, r.width, r.height});
}

// While the quantity dialog is open every key is claimed, even one it has no use for; otherwise
// none is.
bool InventoryPanel::onKeyDown(const KeyEvent& event) {
    if (!quantityDialog_->isOpen()) return false;
    if (event.key == kEscapeKey) {
        quantityDialog_->close();
    } else {
        quantityDialog_->onKeyDown(event);
    }
    return true;
}

bool InventoryPanel::activate(const std::int32_t* args, std::int32_t count) {
    // A 0 among the arguments presses the close button. Null arguments, an empty list or one
    // without a 0 fall through to the swap of the weapon sets.
    for (std::int32_t i = 0; args && i < count; ++i) {
        if (args[i] != 0) continue;
        playInterfaceSound(kTakeSound);
        closeHeld_ = true;
        return true;
    }
    return inventory().swapWeaponSets();
}
