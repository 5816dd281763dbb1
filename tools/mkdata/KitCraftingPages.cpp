// The crafting pages laid out on the panel's own button and grid rectangles.
#include "KitCraftingPages.h"

#include <algorithm>

#include "KitCanvas.h"
#include "encoders/PngEncoder.h"
#include "panels/CraftingPanel.h"
#include "panels/ShopPanel.h"

namespace datakit {
namespace {

using CP = CraftingPanel;

constexpr Rgba kPageBodyColour{52, 60, 48, 255};
constexpr Rgba kPagesButton{88, 100, 70, 255};
constexpr Rgba kSunkenButton{60, 68, 50, 255};
constexpr Rgba kGreyed{70, 70, 70, 255};
constexpr Rgba kPagesCellLine{150, 128, 96, 255};
constexpr int kPagesCell = 30;
constexpr int kPagesPitch = 29;

// The shop's action button n (0 to 3) across the page, and its width.
int shopButtonX(int n) {
    return ShopPanel::buttonRect(ShopPanel::kFirstActionButton + n).x;
}
const int kShopButtonWidth = ShopPanel::buttonRect(ShopPanel::kFirstActionButton).width;

Rect at(int pageX, int dy, const Rect& r) {
    return {pageX + r.x, dy + r.y, r.width, r.height};
}

void button(KitCanvas& c, int pageX, int dy, int entry, const char* text, bool sunken = false) {
    const Rect r = at(pageX, dy, CP::buttonRect(entry));
    c.frame(r, sunken ? kSunkenButton : kPagesButton, 2, sunken);
    c.label(text, r, r.height < 25 ? 7 : 6);
}

// The list page is the shop's backdrop too, and the shop's four action buttons stand over its
// two buttons: both lie in one rail along the page's foot, in the rail's colour, and each
// button's word stands where one of the shop's buttons covers it. What the shop leaves of them
// between its buttons reads as the rail its buttons sit in. The rail and the buttons end with
// the shop's last button, so that nothing beside it looks like an empty fifth one.
int shopButtonsEnd() {
    return shopButtonX(3) + kShopButtonWidth;
}
const Rect kButtonRail{8, 304, shopButtonsEnd() + 3 - 8, 38};
constexpr Rgba kRail{34, 30, 26, 255};
constexpr Rgba kRailButton{58, 52, 44, 255};
constexpr Rgba kRailButtonSunken{44, 40, 34, 255};

void railButton(KitCanvas& c, int dy, int entry, const char* text, int wordX, bool sunken) {
    const Rect r = at(CP::kListPageX, dy, CP::buttonRect(entry));
    const Rect drawn{r.x, r.y, std::min(r.width, shopButtonsEnd() - r.x), r.height};
    c.frame(drawn, sunken ? kRailButtonSunken : kRailButton, 1, sunken);
    const int shift = sunken ? 1 : 0;
    c.label(text, {wordX + shift, r.y + shift, kShopButtonWidth, r.height}, 7);
}

void inset(KitCanvas& c, int pageX, int entry) {
    c.frame(at(pageX, 0, CP::buttonRect(entry)), kValueField, 1, true);
}

// The field right of the rail holds both the shop's gold line and the number of known recipes:
// the two boxes overlap, and the gold line, centred on its box, would run past the count box's
// left edge. One field around both keeps each figure inside it.
Rect goldAndCountField() {
    const Rect gold = ShopPanel::goldRect();
    const Rect& count = CP::buttonRect(CP::kRecipeCount);
    const int left = kButtonRail.x + kButtonRail.width + 1;
    const int top = std::min(gold.y, count.y) - 2;
    const int right = std::max(gold.x + gold.width, count.x + count.width);
    const int bottom = std::max(gold.y + gold.height, count.y + count.height) + 1;
    return {left, top, right - left, bottom - top};
}

// The cells of a grid area: as many 30-pixel cells at a 29-pixel pitch as fit.
void grid(KitCanvas& c, int pageX, int entry) {
    const Rect area = at(pageX, 0, CP::buttonRect(entry));
    const int columns = (area.width - kPagesCell) / kPagesPitch + 1;
    const int rows = (area.height - kPagesCell) / kPagesPitch + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect cell{area.x + kPagesPitch * column, area.y + kPagesPitch * row, kPagesCell,
                            kPagesCell};
            c.fill({cell.x + 1, cell.y + 1, cell.width - 2, cell.height - 2}, kInset);
            c.outline(cell, kPagesCellLine);
        }
    }
}

void page(KitCanvas& c, int pageX) {
    c.frame({pageX, 0, 320, 352}, kPageBodyColour, 3);
}

void listPage(KitCanvas& c) {
    const int x = CP::kListPageX;
    page(c, x);
    inset(c, x, CP::kRecipeList);
    c.frame(at(x, 0, goldAndCountField()), kValueField, 1, true);
    for (int sunken = 0; sunken < 2; ++sunken) {
        const int dy = sunken ? CP::kSunkenRowY : 0;
        c.frame(at(x, dy, kButtonRail), kRail, 1, true);
        railButton(c, dy, CP::kSelectRecipe, "SELECT", shopButtonX(1), sunken);
        railButton(c, dy, CP::kOpenSalvage, "SALVAGE", shopButtonX(3), sunken);
        button(c, x, dy, CP::kListUp, "^", sunken);
        button(c, x, dy, CP::kListDown, "v", sunken);
    }
}

void craftPage(KitCanvas& c) {
    const int x = CP::kCraftPageX;
    page(c, x);
    inset(c, x, CP::kRecipeName);
    inset(c, x, CP::kTextArea);
    grid(c, x, CP::kWorkArea);
    grid(c, x, CP::kMaterialsArea);
    button(c, x, 0, CP::kCraftListRecipes, "RECIPES");
    button(c, x, 0, CP::kCraftItem, "CRAFT");
    button(c, x, 0, CP::kTextUp, "^");
    button(c, x, 0, CP::kTextDown, "v");
}

void salvagePage(KitCanvas& c) {
    const int x = CP::kSalvagePageX;
    page(c, x);
    grid(c, x, CP::kSalvageArea);
    grid(c, x, CP::kStoreArea);
    button(c, x, 0, CP::kSalvageListRecipes, "RECIPES");
    button(c, x, 0, CP::kSalvageItems, "BREAK");
    button(c, x, 0, CP::kMoveMaterials, "MOVE");
    const Rect& move = CP::buttonRect(CP::kMoveMaterials);
    const Rect disabled{CP::kDisabledMoveX, CP::kDisabledMoveY, move.width, move.height};
    c.frame(disabled, kGreyed, 2);
    c.label("MOVE", disabled, 6, Align::Centre, {130, 130, 130, 255});
}

}  // namespace

std::vector<std::uint8_t> craftingPagesPixels() {
    KitCanvas canvas(kPagesPictureSide, kPagesPictureSide);
    listPage(canvas);
    craftPage(canvas);
    salvagePage(canvas);
    return canvas.takePixels();
}

std::vector<std::uint8_t> craftingPagesPicture() {
    return encoders::encodePng(kPagesPictureSide, kPagesPictureSide, encoders::PngColour::Rgba,
                               craftingPagesPixels());
}

}  // namespace datakit
