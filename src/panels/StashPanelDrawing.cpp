// The stashes' drawing: the stash picture and frame, the tab row with its numbers, the open
// tab's items as the backpack draws them, and the quantity dialog.
#include <string>

#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/WriteMask.h"
#include "hero/Player.h"
#include "panels/GridItemDrawing.h"
#include "panels/QuantityDialog.h"
#include "panels/StashPanel.h"
#include "ui/FrameTexturePieces.h"

namespace {

namespace ft = frametexture;
// Draws the stash in layers, each over the one before: background picture, frame, tab row, the
// open tab's items, and the quantity dialog when it is open. All of it is read from the panel's
// current tab, page, hover and pressed button, so nothing has to be prepared before a draw. Grey
// tints are set back to white after use, because the colour set by applyColor carries over to
// later draws. The mask pass draws the panel's full rectangle and the frame again under an
// alpha-only write mask.
constexpr Color kStashGrey{0.65f, 0.65f, 0.65f, 1.0f};
constexpr Color kStashWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void StashPanel::render(RenderContext* context) {
    if (Image* background = pictureOf(kBackgroundPicture))
        background->draw(originX(), originY(), false);
    drawFrame(originX(), pressedButton_ == kCloseButton);
    drawTabRow(context);
    GridItemDrawing what;
    what.grid = &openGrid();
    what.requirementsOf = &hero_.inventory.backpack;
    what.rows = kRows;
    what.columns = kColumns;
    what.cellRect = &StashPanel::cellRect;
    what.originX = originX();
    what.originY = originY();
    // One number covers cells and tab buttons, so button values are filtered out here: 57 goes on
    // as row 5, column 7, while 103 becomes kNone and no cell is lit.
    what.hoveredCell = hovered_ >= 0 && hovered_ < kTabButtonHover ? hovered_ : kNone;
    what.ownerPanelId = id();
    drawGridItems(context, what, drawnItems_);
    if (quantityDialog_->isOpen()) quantityDialog_->render(context);
}

void StashPanel::drawTabRow(RenderContext*) {
    Image* sheet = pictureOf(kFramePicture);
    if (!sheet) return;
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    sheet->drawRegion(0, ox + 5, oy + 15, ft::kStashTabRow.x, ft::kStashTabRow.y,
                      ft::kStashTabRow.width, ft::kStashTabRow.height, false);
    const bool tabButtonHeld = pressedButton_ >= kPreviousButton && pressedButton_ <= kNextButton;
    // openTab() counts from zero over all pages, but button 0 is the previous button, hence the +
    // 1: tab 23 lights button 23 % 10 + 1 = 4. A held button takes the highlight over until it is
    // released.
    const std::int32_t highlighted = tabButtonHeld ? pressedButton_ : openTab() % kTabsPerPage + 1;
    const Rect lit = tabButtonRect(highlighted);
    applyColor(kStashGrey);
    sheet->drawRegion(0, ox + lit.x + 1, oy + lit.y + 2, ft::kStashPressedButton.x,
                      ft::kStashPressedButton.y, lit.width - 2, lit.height - 3, false);
    applyColor(kStashWhite);
    for (std::int32_t n = 1; n <= kTabsPerPage; ++n) {
        // Numbers shown count from one: on page 2, button 4 shows 10 * 2 + 4 = 24, which is open
        // when openTab() is 23.
        const std::int32_t number = kTabsPerPage * openPage() + n;
        drawTabNumber(number, tabButtonRect(n), number == openTab() + 1);
    }
}

void StashPanel::drawTabNumber(std::int32_t number, const Rect& button, bool open) {
    Image* sheet = pictureOf(kFramePicture);
    if (!sheet) return;
    const std::string digits = std::to_string(number);
    const std::int32_t width = ft::kStashDigitWidth * std::int32_t(digits.size());
    // Centred by the whole number's width, so one and two digits both sit in the middle.
    std::int32_t x = originX() + button.x + (button.width - width) / 2;
    const std::int32_t y =
        originY() + button.y + (button.height - ft::kStashDigitHeight) / 2 + (open ? 1 : 0);
    if (open) applyColor(kStashGrey);
    for (char digit : digits) {
        const Rect source = ft::stashDigit(digit - '0');
        sheet->drawRegion(0, x, y, source.x, source.y, source.width, source.height, false);
        x += ft::kStashDigitWidth;
    }
    if (open) applyColor(kStashWhite);
}

void StashPanel::renderMask(RenderContext*) {
    writemask::alphaOnly();
    applyColor(kStashWhite);
    drawFilledRect(originX(), originY(), kPanelRect.width, kPanelRect.height);
    drawFrame(originX(), pressedButton_ == kCloseButton);
    // Without this, whatever is drawn next would still write alpha only.
    writemask::all();
}
