// The crafting panel's layout and input: its pages, the button table and the grid cells, the
// recipe list and the recipe text, the anvil and quest checks, and the close button.
#include "panels/CraftingPanel.h"

#include <algorithm>

#include "common/KeyCodes.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "panels/InventoryPanel.h"
#include "panels/QuantityDialog.h"
#include "ports/ManagerPorts.h"
#include "ui/MenuInput.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"
#include "world/Level.h"
#include "world/World.h"

namespace {

constexpr Rect kCraftingPanelArea{0, 0, Panel::kDockWidth, Panel::kDockHeight};

// Indexed by the panel's button constants, so the order is fixed. Rectangles of different pages
// overlap (0, 6 and 14 are identical), so a hit means something only together with the current
// page.
const Rect kCraftingButtons[CraftingPanel::kButtonCount] = {
    {25, 316, 73, 21},    // 0 list: SELECT RECIPE
    {104, 316, 73, 21},   // 1 list: SALVAGE ITEMS (the salvage page)
    {28, 47, 264, 261},   // 2 list: the recipe list
    {256, 315, 54, 23},   // 3 list: the number of known recipes
    {279, 46, 14, 14},    // 4 list: up
    {279, 295, 14, 14},   // 5 list: down
    {25, 316, 73, 21},    // 6 craft: LIST RECIPES
    {85, 88, 33, 33},     // 7 craft: CRAFT ITEM
    {39, 15, 246, 23},    // 8 craft: the recipe's name
    {21, 60, 59, 89},     // 9 craft: the work grid
    {123, 60, 175, 89},   // 10 craft: the materials grid
    {29, 177, 263, 130},  // 11 craft: the recipe text
    {279, 180, 14, 14},   // 12 craft: text up
    {279, 290, 14, 14},   // 13 craft: text down
    {25, 316, 73, 21},    // 14 salvage: LIST RECIPES
    {14, 155, 33, 33},    // 15 salvage: SALVAGE ITEMS (break them down)
    {272, 155, 33, 33},   // 16 salvage: MOVE MATERIALS TO BACKPACK
    {321, 1, 33, 33},     // 17 salvage: the disabled look of 16, in the page picture
    {14, 32, 291, 118},   // 18 salvage: the salvage grid
    {14, 193, 291, 118},  // 19 salvage: the material store
};

// The cells' top-left corners relative to the panel; cells are 30 pixels with a 29 pitch.
struct CraftingGridPlace {
    std::int32_t x;
    std::int32_t y;
    std::int32_t rows;
    std::int32_t columns;
};
// Indexed directly by Grid, so the rows must stay in the order of that enum. cellAt and the hover
// numbering in onMouseMove also take their row and column counts from here.
constexpr CraftingGridPlace kCraftingGridPlaces[] = {
    {21, 61, 3, 2},    // work
    {123, 61, 3, 6},   // materials
    {15, 32, 4, 10},   // salvage
    {15, 193, 4, 10},  // material store
};
// The pitch is one less than the cell size, so neighbouring cells share a one-pixel border.
constexpr std::int32_t kCraftingCellPitch = 29;
constexpr std::int32_t kCraftingCellSize = 30;

}  // namespace

// Numbers out of range are clamped to the first or last entry instead of reading outside the
// table.
const Rect& CraftingPanel::buttonRect(std::int32_t entry) {
    return kCraftingButtons[std::clamp(entry, 0, kButtonCount - 1)];
}

// For example, row 2, column 5 of the materials grid starts at x = 123 + 29 * 5 = 268 and y = 61 +
// 29 * 2 = 119, relative to the panel.
Rect CraftingPanel::cellRect(Grid which, std::int32_t row, std::int32_t column) {
    const CraftingGridPlace& g = kCraftingGridPlaces[which];
    return Rect{g.x + kCraftingCellPitch * column, g.y + kCraftingCellPitch * row,
                kCraftingCellSize, kCraftingCellSize};
}

// Takes the outcome as a plain int and casts it back. Success gives an empty text, and an outcome
// without a case of its own falls to the general refusal.
std::string CraftingPanel::refusalText(int outcome) {
    switch (static_cast<CraftingStorage::Outcome>(outcome)) {
        case CraftingStorage::Outcome::kDone:
            return "";
        case CraftingStorage::Outcome::kNoBaseItem:
            return "NO ITEM FOR THIS RECIPE";
        case CraftingStorage::Outcome::kMissingMaterials:
            return "NOT ENOUGH MATERIALS";
        case CraftingStorage::Outcome::kNoRoom:
            return "NO ROOM FOR THE RESULT";
        default:
            return "THIS RECIPE CANNOT BE MADE";
    }
}

CraftingPanel::CraftingPanel(Player& hero) : Panel(kCraftingPanel), hero_(hero) {
    quantityDialog_ = &QuantityDialog::instance();
    // The quantity dialog is a single shared instance, so it has to be told which hero it works
    // for. The panel keeps only a pointer to it.
    quantityDialog_->setHero(&hero_);
}

// Returns the hero's own grid, not a copy: changes made through it are changes to the hero's
// crafting storage, even though this method is const.
ItemGrid& CraftingPanel::grid(Grid which) const {
    CraftingStorage& bench = hero_.crafting;
    switch (which) {
        case kWorkGrid:
            return bench.workGrid;
        case kMaterialsGrid:
            return bench.materialsGrid;
        case kSalvageGrid:
            return bench.salvageGrid;
        default:
            return bench.storeGrid;
    }
}

ItemStacks::CraftingGrid CraftingPanel::stackGridOf(Grid which) const {
    switch (which) {
        case kWorkGrid:
            return ItemStacks::kWorkGrid;
        case kMaterialsGrid:
            return ItemStacks::kMaterialsGrid;
        case kSalvageGrid:
            return ItemStacks::kSalvageGrid;
        default:
            return ItemStacks::kStoreGrid;
    }
}

// Translates the selected position in the list into a recipe number. It gives -1 when nothing
// valid is selected, for example when the list is empty.
int CraftingPanel::selectedRecipe() const {
    const std::int32_t at = recipeWindow_.selected;
    if (at < 0 || at >= static_cast<std::int32_t>(recipes_.size())) return -1;
    return recipes_[std::size_t(at)];
}

// Any missing link from hero to level to world counts as not being near the anvil, so callers need
// no null checks.
bool CraftingPanel::heroNearAnvil() const {
    PlayLevel* played = hero_.level;
    Level* level = played ? played->playedLevel() : nullptr;
    World* world = level ? level->world() : nullptr;
    return world && world->isHeroNearCraftingStation();
}

void CraftingPanel::showMessage(const char* text) const {
    if (PanelManager* panels = manager()) panels->showMessage(text, kMessageMs, 0);
}

void CraftingPanel::onOpen() {
    hovered_ = kNoCell;
    pressed_ = kNoButton;
    closeHeld_ = false;
    // The list is set up even when the quest check below is about to close the panel, so the page,
    // rows and selection are valid in either case.
    showRecipeList();
    if (!hero_.quests.isDone(kAnvilQuest)) {
        // The manager takes no toggle from an opening panel: the panel leaves at its next step,
        // before it is ever drawn.
        closePending_ = true;
        showMessage(kNotYetText);
    }
}

// The steps run in order of priority: a pending close, then the list page, then the anvil check
// for the other two pages. The list can therefore be read anywhere, while crafting and salvaging
// need the anvil nearby.
void CraftingPanel::update(std::int32_t) {
    if (closePending_) {
        closePending_ = false;
        if (PanelManager* panels = manager()) panels->togglePanel(kCraftingPanel);
        return;
    }
    if (page_ == kListPage) {
        // A recipe learnt while the list is shown joins it.
        std::vector<std::uint16_t> known;
        // Only the number of recipes is compared, which avoids rebuilding the list and its window
        // on every step.
        if (hero_.crafting.knownRecipes(known) != static_cast<int>(recipes_.size())) {
            showRecipeList();
        }
        return;
    }
    if (!heroNearAnvil()) {
        showMessage(kNeedsAnvilText);
        // Walking away from the anvil does not close the panel; it only falls back to the list
        // page.
        showRecipeList();
        return;
    }
    if (page_ == kCraftPage) {
        // The text's colours follow what the grids hold now.
        textLines_.clear();
        // Only the lines are replaced. textWindow_ is left alone, so the reader's scroll position
        // survives the refresh.
        hero_.crafting.recipeDescription(textLines_, selectedRecipe());
    }
}

void CraftingPanel::showRecipeList() {
    page_ = kListPage;
    hovered_ = kNoCell;
    recipes_.clear();
    const int count = hero_.crafting.knownRecipes(recipes_);
    // The former selection is passed back in, so returning from a recipe or learning a new one
    // does not deliberately start again at the top.
    recipeWindow_.reset(count, kListRows, recipeWindow_.selected);
    // rowRects_ is shared by the list and the recipe text, so each page refills it on entry. The
    // list's row i is at y = 51 + 12 * i, which puts row 3 at 87.
    rowRects_.clear();
    for (std::int32_t i = 0; i < kListRows; ++i)
        rowRects_.push_back(Rect{28, 51 + 12 * i, 252, 12});
}

// Reached from the SELECT RECIPE button, the Enter key and a second click on the selected row.
// Without a valid selection the current page stays. The text always opens at its first line.
void CraftingPanel::showRecipe() {
    if (selectedRecipe() < 0) return;
    page_ = kCraftPage;
    hovered_ = kNoCell;
    textLines_.clear();
    const int lines = hero_.crafting.recipeDescription(textLines_, selectedRecipe());
    textWindow_.reset(lines, kTextRows, 0);
    rowRects_.clear();
    for (std::int32_t i = 0; i < kTextRows; ++i)
        rowRects_.push_back(Rect{29, 182 + 12 * i, 251, 12});
}

// Reports the current page as one letter in the first element: l for the list, s for salvage, c
// for crafting. Nothing else in the array is written.
void CraftingPanel::getTransferTarget(std::int32_t* out, std::int32_t) {
    if (!out) return;
    out[0] = page_ == kListPage ? 'l' : page_ == kSalvagePage ? 's' : 'c';
}

// A 0 among the arguments means the close button was pressed. The panel is not closed yet:
// pressed_ remembers the button, and onMouseUp does the closing. A null array or one without a 0
// is refused.
bool CraftingPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; args && i < count; ++i) {
        if (args[i] != 0) continue;
        playInterfaceSound(kMoveSound);
        pressed_ = kCloseButton;
        return true;
    }
    return false;
}

// Searches only the two grids of the current page, and the list page has none. The outputs are
// written only on a hit, so callers must check the result before using them.
bool CraftingPanel::cellAt(std::int32_t x, std::int32_t y, Grid& which, std::int32_t& row,
                           std::int32_t& column) const {
    const Grid shown[2][2] = {{kSalvageGrid, kStoreGrid}, {kWorkGrid, kMaterialsGrid}};
    if (page_ == kListPage) return false;
    for (Grid g : shown[page_ == kCraftPage ? 1 : 0]) {
        const CraftingGridPlace& place = kCraftingGridPlaces[g];
        for (std::int32_t r = 0; r < place.rows; ++r) {
            for (std::int32_t c = 0; c < place.columns; ++c) {
                // On the border pixel shared by two cells, the one with the lower row or column
                // wins because it is tested first.
                if (!cellRect(g, r, c).contains(x, y)) continue;
                which = g;
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

// Refuses input while panels are disabled or the quantity dialog is open. Otherwise the page's own
// handler does the work and leaves any button it hit in pressed_.
bool CraftingPanel::onMouseDown(const MouseEvent& event) {
    PanelManager* panels = manager();
    if ((panels && !panels->panelsEnabled) || quantityDialog_->isOpen()) return false;
    std::int32_t x = event.x;
    std::int32_t y = event.y;
    if (ITM_BASE* held = hero_.inventory.cursorItem.get()) {
        // While an item is carried, its hot point decides what is hit instead of the raw pointer
        // position.
        InventoryPanel::hotPoint(held->iconId(), x, y);
    }
    switch (page_) {
        case kListPage:
            pressListPage(event, x, y);
            break;
        case kSalvagePage:
            pressSalvagePage(event, x, y);
            break;
        case kCraftPage:
            pressCraftPage(event, x, y);
            break;
    }
    if (pressed_ != kNoButton) playInterfaceSound(kMoveSound);
    // The area test uses the raw pointer, not the shifted point, so a carried item does not change
    // whether the panel takes the click.
    return kCraftingPanelArea.contains(event.x, event.y);
}

void CraftingPanel::pressListPage(const MouseEvent&, std::int32_t x, std::int32_t y) {
    if (kCraftingButtons[kSelectRecipe].contains(x, y)) {
        pressed_ = kSelectRecipe;
        return;
    }
    if (kCraftingButtons[kOpenSalvage].contains(x, y)) {
        pressed_ = kOpenSalvage;
        return;
    }
    const std::int32_t count = recipeWindow_.count;
    if (count > recipeWindow_.rows) {
        // An arrow moves a tenth of the list, at least 1 and at most one window of rows: 45
        // recipes give a step of 4. The arrows work only when the list is longer than the window.
        const std::int32_t step = std::clamp(count / 10, 1, recipeWindow_.rows);
        if (kCraftingButtons[kListUp].contains(x, y)) {
            // At the end of the list the arrow is not marked as pressed.
            if (recipeWindow_.moveUp(step)) {
                playInterfaceSound(kMoveSound);
                pressed_ = kListUp;
            }
            return;
        }
        if (kCraftingButtons[kListDown].contains(x, y)) {
            if (recipeWindow_.moveDown(step)) {
                playInterfaceSound(kMoveSound);
                pressed_ = kListDown;
            }
            return;
        }
    }
    // The arrows must be tested before the rows: rows reach from x = 28 to 279 and the arrows
    // begin at 279, so they overlap by one column.
    for (std::size_t i = 0; i < rowRects_.size(); ++i) {
        if (!rowRects_[i].contains(x, y)) continue;
        const std::int32_t at = recipeWindow_.first + static_cast<std::int32_t>(i);
        // The window can have more rows than there are recipes; clicking an unused row does
        // nothing.
        if (at >= count) return;
        playInterfaceSound(kMoveSound);
        // The first click on a row selects it, and a click on the row already selected opens the
        // recipe.
        if (at == recipeWindow_.selected) {
            showRecipe();
        } else {
            recipeWindow_.selected = at;
        }
        return;
    }
}

// Salvaging and moving materials happen on the press itself, so onMouseUp has nothing left to do
// for them. LIST RECIPES is only noted here and acts on release.
void CraftingPanel::pressSalvagePage(const MouseEvent& event, std::int32_t x, std::int32_t y) {
    if (kCraftingButtons[kSalvageItems].contains(x, y)) {
        if (hero_.crafting.salvage()) playInterfaceSound(kSalvageSound);
        pressed_ = kSalvageItems;
        return;
    }
    if (kCraftingButtons[kMoveMaterials].contains(x, y)) {
        // The store is checked first, so an empty one starts no move. The button still counts as
        // pressed either way.
        if (!hero_.crafting.storeGrid.empty() && moveMaterialsToBackpack()) {
            playInterfaceSound(kMoveSound);
        }
        pressed_ = kMoveMaterials;
        return;
    }
    if (kCraftingButtons[kSalvageListRecipes].contains(x, y)) {
        pressed_ = kSalvageListRecipes;
        return;
    }
    Grid which;
    std::int32_t row = 0, column = 0;
    if (!cellAt(x, y, which, row, column)) return;
    // The store gives materials out; nothing is put into it by hand.
    if (which == kStoreGrid && hero_.inventory.cursorItem) return;
    clickGridCell(which, row, column, event);
}

void CraftingPanel::pressCraftPage(const MouseEvent& event, std::int32_t x, std::int32_t y) {
    if (kCraftingButtons[kCraftItem].contains(x, y)) {
        // Crafting happens on the press. An invalid selection passes -1 on, and every outcome
        // other than kDone is shown as a message.
        const CraftingStorage::Outcome outcome = hero_.crafting.carryOut(selectedRecipe());
        if (outcome == CraftingStorage::Outcome::kDone) {
            playInterfaceSound(kMoveSound);
            playInterfaceSound(kCraftSound);
        } else if (PanelManager* panels = manager()) {
            panels->showMessage(refusalText(static_cast<int>(outcome)), kMessageMs, 0);
        }
        pressed_ = kCraftItem;
        return;
    }
    if (kCraftingButtons[kCraftListRecipes].contains(x, y)) {
        pressed_ = kCraftListRecipes;
        return;
    }
    // The text arrows respond only when the text is longer than its window.
    if (textWindow_.count > textWindow_.rows) {
        if (kCraftingButtons[kTextUp].contains(x, y)) {
            scrollText(false);
            pressed_ = kTextUp;
            return;
        }
        if (kCraftingButtons[kTextDown].contains(x, y)) {
            scrollText(true);
            pressed_ = kTextDown;
            return;
        }
    }
    Grid which;
    std::int32_t row = 0, column = 0;
    if (cellAt(x, y, which, row, column)) clickGridCell(which, row, column, event);
}

// Returns whether the visible text moved. The loop ends either when the first visible line changes
// or when the selection can go no further, so it stops at both ends of the text.
bool CraftingPanel::scrollText(bool down) {
    // The text has a selection of its own, never shown: it moves until the window follows.
    const std::int32_t first = textWindow_.first;
    while (textWindow_.first == first) {
        if (!(down ? textWindow_.moveDown(1) : textWindow_.moveUp(1))) break;
    }
    return textWindow_.first != first;
}

bool CraftingPanel::onMouseUp() {
    const std::int32_t was = pressed_;
    // Cleared before the action, because the action may change the page or close the panel.
    pressed_ = kNoButton;
    // Page changes and closing wait for the release so that the button can be seen pressed first.
    // The release position is not checked, so moving off the button does not cancel it.
    switch (was) {
        case kSelectRecipe:
            showRecipe();
            break;
        case kOpenSalvage:
            // The anvil is not checked here; update does that at its next step and returns to the
            // list if it is too far away.
            page_ = kSalvagePage;
            hovered_ = kNoCell;
            break;
        case kCraftListRecipes:
        case kSalvageListRecipes:
            showRecipeList();
            break;
        case kCloseButton:
            if (PanelManager* panels = manager()) panels->togglePanel(id());
            break;
        default:
            break;
    }
    return was != kNoButton;
}

void CraftingPanel::tooltip(std::int32_t entry, const char* text) {
    Tooltip& tip = Tooltip::global();
    // The shared tooltip may still hold other lines, so it is emptied before the button's text is
    // added.
    tip.clear();
    tip.addLine(text);
    const Rect& r = kCraftingButtons[entry];
    tip.setAnchor(Rect{originX() + r.x, originY() + r.y, r.width, r.height});
}

bool CraftingPanel::onMouseMove(const MouseEvent& event) {
    if (quantityDialog_->isOpen()) {
        quantityDialog_->onMouseMove(event);
        return kCraftingPanelArea.contains(event.x, event.y);
    }
    std::int32_t x = event.x;
    std::int32_t y = event.y;
    if (ITM_BASE* held = hero_.inventory.cursorItem.get()) {
        InventoryPanel::hotPoint(held->iconId(), x, y);
    }
    struct Tip {
        Page page;
        std::int32_t entry;
        const char* text;
    };
    static const Tip kTips[] = {
        {kListPage, kSelectRecipe, "SELECT RECIPE"},
        {kListPage, kOpenSalvage, "SALVAGE ITEMS"},
        {kSalvagePage, kSalvageItems, "SALVAGE ITEMS"},
        {kSalvagePage, kMoveMaterials, "MOVE MATERIALS TO BACKPACK"},
        {kSalvagePage, kSalvageListRecipes, "LIST RECIPES"},
        {kCraftPage, kCraftItem, "CRAFT ITEM"},
        {kCraftPage, kCraftListRecipes, "LIST RECIPES"},
    };
    for (const Tip& tip : kTips) {
        // The page must match first, since LIST RECIPES and SELECT RECIPE occupy the same
        // rectangle on different pages.
        if (tip.page != page_ || !kCraftingButtons[tip.entry].contains(x, y)) continue;
        // The store's button says nothing while there is nothing to move.
        if (tip.entry == kMoveMaterials && hero_.crafting.storeGrid.empty()) continue;
        tooltip(tip.entry, tip.text);
    }
    hovered_ = kNoCell;
    Grid which;
    std::int32_t row = 0, column = 0;
    if (cellAt(x, y, which, row, column)) {
        const std::int32_t columns = kCraftingGridPlaces[which].columns;
        // The two grids of a page share one run of numbers. The store starts at 40, after the 4 *
        // 10 salvage cells, and the materials at 6, after the 3 * 2 work cells. Store row 1,
        // column 2 is therefore 40 + 10 + 2 = 52.
        const std::int32_t first = which == kStoreGrid ? 40 : which == kMaterialsGrid ? 6 : 0;
        hovered_ = first + row * columns + column;
    }
    return kCraftingPanelArea.contains(event.x, event.y);
}

// The wheel is turned into an Up or Down key, so it moves the list selection or the recipe text
// just as the keyboard does. The salvage page has nothing to scroll.
bool CraftingPanel::onMouseWheel(const MouseEvent& event) {
    if (page_ == kSalvagePage) return false;
    KeyEvent key;
    if (event.button == kWheelUpButton) {
        key.key = keycode::Up;
    } else if (event.button == kWheelDownButton) {
        key.key = keycode::Down;
    } else {
        return false;
    }
    return onKeyDown(key);
}

// An open quantity dialog takes every key, and Escape then closes the dialog rather than the
// panel.
bool CraftingPanel::onKeyDown(const KeyEvent& event) {
    if (quantityDialog_->isOpen()) {
        if (event.key == keycode::Escape) {
            quantityDialog_->close();
        } else {
            quantityDialog_->onKeyDown(event);
        }
        return true;
    }
    if (page_ == kListPage) {
        if (event.key == keycode::Enter) {
            showRecipe();
            return true;
        }
        if (event.key == keycode::Up || event.key == keycode::Down) {
            const bool moved =
                event.key == keycode::Up ? recipeWindow_.moveUp(1) : recipeWindow_.moveDown(1);
            if (moved) playInterfaceSound(kMoveSound);
            // The arrow keys are taken even at the end of the list, where only the sound is left
            // out.
            return true;
        }
        return false;
    }
    // The salvage page uses no keys, so they fall through as not handled.
    if (page_ == kCraftPage && (event.key == keycode::Up || event.key == keycode::Down)) {
        scrollText(event.key == keycode::Down);
        playInterfaceSound(kMoveSound);
        return true;
    }
    return false;
}
