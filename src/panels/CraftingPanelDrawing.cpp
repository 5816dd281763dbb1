// The crafting panel's drawing: the page from the pages picture, the recipe list with its marker
// and scroll bar, the craft page's grids, name and text, the salvage page's grids and the
// pressed buttons, then the close button and the quantity dialog.
#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "gfx/WriteMask.h"
#include "hero/Player.h"
#include "panels/CraftingPanel.h"
#include "panels/ItemGridDrawing.h"
#include "panels/QuantityDialog.h"
#include "ui/PanelBlinkTimer.h"
#include "ui/PanelIds.h"

namespace {

// render() picks one of three page painters by page_, then lays the frame with its close button
// over the page and an open quantity dialog over both. The page painters share one order: the page
// cut from the picture, then its grids or text, then the sunken look of the button in pressed_, so
// later layers cover earlier ones. Positions from buttonRect() and rowRects_ are relative to the
// panel, so the panel's origin is added when drawing. The recipe and text windows decide which
// rows show, and drawGrid() turns the single number hovered_ into a row and column of the grid it
// belongs to.
std::int32_t scrollStyle(std::int32_t pressed, std::int32_t up, std::int32_t down) {
    return pressed == up ? 1 : pressed == down ? 2 : 0;
}

}  // namespace

void CraftingPanel::render(RenderContext* context) {
    Image* pages = pictureOf(kPagesPicture);
    switch (page_) {
        case kListPage:
            drawListPage(context, pages);
            break;
        case kCraftPage:
            drawCraftPage(context, pages);
            break;
        case kSalvagePage:
            drawSalvagePage(context, pages);
            break;
    }
    drawFrame(originX(), pressed_ == kCloseButton);
    if (quantityDialog_->isOpen()) quantityDialog_->render(context);
}

// Covers the dock's whole rectangle and then the frame, with the close button in the same pressed
// state render() uses, so the mask agrees with the picture. The closing writemask::all() must stay
// last, or whatever is drawn next would still be limited to alpha.
void CraftingPanel::renderMask(RenderContext*) {
    writemask::alphaOnly();
    drawAlphaRect(originX(), originY(), kDockWidth, kDockHeight);
    drawFrame(originX(), pressed_ == kCloseButton);
    writemask::all();
}

void CraftingPanel::drawSunken(Image* pages, std::int32_t pageX, std::int32_t entry) {
    const Rect& r = buttonRect(entry);
    // Only the list page keeps its sunken buttons in a separate strip: a button at y 300 is read
    // from y 652. On the other two pages the source is the button's own place, shifted only
    // sideways by pageX.
    const std::int32_t sourceY = pageX == kListPageX ? r.y + kSunkenRowY : r.y;
    drawHighlightBox(pages, originX() + r.x, originY() + r.y, pageX + r.x, sourceY, r.width,
                     r.height);
}

void CraftingPanel::drawListPage(RenderContext* context, Image* pages) {
    const std::int32_t ox = originX(), oy = originY();
    if (pages) pages->drawRegion(0, ox, oy, kListPageX, 0, kDockWidth, kDockHeight, false);
    if (context) {
        const Rect& box = buttonRect(kRecipeCount);
        char count[16];
        // Sixteen characters hold any 32-bit count: at most eleven with the sign, plus the
        // terminator.
        std::snprintf(count, sizeof count, "%i", recipeWindow_.count);
        context->drawText(0, ox + box.x + box.width / 2, oy + box.y + box.height / 2 - 5, count,
                          true);
        ImageSheet* marker = sheetOf(UiBlinkTimer::kSmallMarkerSheet);
        // The second bound keeps the index into rowRects_ below kListRows even if the window spans
        // more rows. Recipes are indexed from the start of the list and row rectangles from the
        // top of the window, so with first at 5, recipe 7 lands in row 2.
        for (std::int32_t i = recipeWindow_.first;
             i < recipeWindow_.end && i - recipeWindow_.first < kListRows; ++i) {
            const Rect& row = rowRects_[std::size_t(i - recipeWindow_.first)];
            const std::string name = CraftingStorage::recipeName(recipes_[std::size_t(i)]);
            const bool selected = i == recipeWindow_.selected;
            context->drawText(selected ? 3 : 0, ox + row.x + 12, oy + row.y, name, false);
            // Unselected rows end here; the selected one gets a marker on both sides of its name.
            if (!selected || !marker) continue;
            const std::int32_t step = UiBlinkTimer::instance().step();
            // The right marker follows the name's width. With row.x 20 and a name 100 wide, the
            // text starts at 32 and ends at 132, so the markers go to 18 and 145, before the
            // panel's origin is added.
            const std::int32_t end = row.x + 12 + Font::textWidth(name, 0);
            marker->drawFrame(step, ox + row.x - 2, oy + row.y - 1, false);
            marker->drawFrame(step, ox + end + 13, oy + row.y - 1, false);
        }
        resetColor();
    }
    if (recipeWindow_.count > kListRows) {
        const Rect& list = buttonRect(kRecipeList);
        // The thumb follows the selection, not the first visible row, so the range is count - 1:
        // with 30 recipes it runs from 0 to 29.
        drawScrollBar(ox + list.x, oy + list.y, list.width, list.height, recipeWindow_.selected,
                      std::max(recipeWindow_.count - 1, 1),
                      scrollStyle(pressed_, kListUp, kListDown));
    }
    if (pressed_ == kSelectRecipe || pressed_ == kOpenSalvage)
        drawSunken(pages, kListPageX, pressed_);
}

void CraftingPanel::drawGrid(RenderContext* context, Grid which, std::int32_t firstCell) {
    griddrawing::GridView view;
    view.grid = &grid(which);
    view.cellRect = [which](std::int32_t row, std::int32_t column) {
        return cellRect(which, row, column);
    };
    view.originX = originX();
    view.originY = originY();
    // hovered_ numbers the cells of both grids on a page in one run, and firstCell is where this
    // grid begins. On the salvage page 53 is outside the first grid's 40 cells, while for the
    // store it becomes 13, which in a grid of ten columns is row 1, column 3. The range test keeps
    // the other grid from lighting up.
    const std::int32_t cell = hovered_ - firstCell;
    if (hovered_ != kNoCell && cell >= 0 && cell < view.grid->rows() * view.grid->columns()) {
        view.hoveredRow = cell / view.grid->columns();
        view.hoveredColumn = cell % view.grid->columns();
    }
    view.ownerPanelId = kCraftingPanel;
    griddrawing::drawGrid(context, view);
}

void CraftingPanel::drawCraftPage(RenderContext* context, Image* pages) {
    const std::int32_t ox = originX(), oy = originY();
    if (pages) pages->drawRegion(0, ox, oy, kCraftPageX, 0, kDockWidth, kDockHeight, false);
    drawGrid(context, kWorkGrid, 0);
    drawGrid(context, kMaterialsGrid, 6);
    if (context) {
        const Rect& name = buttonRect(kRecipeName);
        context->drawText(0, ox + name.x + name.width / 2, oy + name.y + name.height / 2 - 5,
                          CraftingStorage::recipeName(selectedRecipe()), true);
        // Besides the window's end and the row limit, the loop stops at the size of textLines_, so
        // a window reaching past the current text can't read beyond it.
        for (std::int32_t i = textWindow_.first;
             i < textWindow_.end && i - textWindow_.first < kTextRows &&
             i < static_cast<std::int32_t>(textLines_.size());
             ++i) {
            const Rect& row = rowRects_[std::size_t(i - textWindow_.first)];
            context->drawMarkupText(textLines_[std::size_t(i)], ox + row.x + 6, oy + row.y, 0,
                                    false);
        }
        resetColor();
    }
    if (textWindow_.count > kTextRows) {
        const Rect& text = buttonRect(kTextArea);
        // Here the thumb follows the first visible line, unlike the recipe list. With 14 lines and
        // 10 rows the range is 4, the furthest first line that still fills the area.
        drawScrollBar(ox + text.x, oy + text.y, text.width, text.height, textWindow_.first,
                      std::max(textWindow_.count - kTextRows, 1),
                      scrollStyle(pressed_, kTextUp, kTextDown));
    }
    if (pressed_ == kCraftListRecipes || pressed_ == kCraftItem) {
        drawSunken(pages, kCraftPageX, pressed_);
    }
}

void CraftingPanel::drawSalvagePage(RenderContext* context, Image* pages) {
    const std::int32_t ox = originX(), oy = originY();
    if (pages) pages->drawRegion(0, ox, oy, kSalvagePageX, 0, kDockWidth, kDockHeight, false);
    drawGrid(context, kSalvageGrid, 0);
    drawGrid(context, kStoreGrid, 40);
    // The page picture carries the enabled button, so the disabled one is painted over it while
    // the store holds nothing.
    if (pages && hero_.crafting.storeGrid.empty()) {
        const Rect& move = buttonRect(kMoveMaterials);
        pages->drawRegion(0, ox + move.x, oy + move.y, kDisabledMoveX, kDisabledMoveY, move.width,
                          move.height, false);
    }
    if (pressed_ == kSalvageListRecipes || pressed_ == kSalvageItems ||
        pressed_ == kMoveMaterials) {
        drawSunken(pages, kSalvagePageX, pressed_);
    }
}
