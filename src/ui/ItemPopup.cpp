// The hovered item's popup and its price line.
#include "ui/ItemPopup.h"

#include <algorithm>
#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/RenderContext.h"
#include "render/base/ScreenOffsets.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

// Turns the hovered item into a sorted list of text lines and draws them in a box. drawItemPopup
// gets the lines from itemPopupLines, which asks the installed source for the description and adds
// the result of itemPriceLine, and then has itemPopupPlace size the box from those same lines. The
// item, the shop state and the anchor come from the shared ItemPopupState, the factors and caps
// from the shared ShopPrices. The source pointer is not owned here, so a source must stay alive
// while it is installed.
ItemPopupSource* gSource = nullptr;

// Keys sort in ascending order, so the price stands below lines with a key under -22 and above
// those with a greater one. On an equal key it comes after them, because it is added last.
constexpr std::int32_t kPriceSortKey = -22;
constexpr std::int32_t kPaidRepair = 13;
constexpr std::int32_t kPaidRecharge = 14;
constexpr std::int32_t kMinimumWidth = 120;

std::int32_t priced(std::int32_t amount, double factor, std::int32_t cap) {
    // The fraction is dropped before the cap applies: 15 at a factor of 1.5 is 22.5 and becomes
    // 22. The product itself must fit in 32 bits, since the cap comes too late to help the
    // conversion.
    const std::int32_t price = static_cast<std::int32_t>(amount * factor);
    return std::min(price, cap);
}

// The format must take exactly one int. Text beyond 47 characters is cut.
std::string formatted(const char* format, std::int32_t price) {
    char text[48];
    std::snprintf(text, sizeof text, format, price);
    return text;
}

}  // namespace

bool itemTextLineLess(const ItemTextLine& a, const ItemTextLine& b) {
    return a.sortKey < b.sortKey;
}

ItemPopupSource* ItemPopupSource::installed() {
    return gSource;
}

void ItemPopupSource::install(ItemPopupSource* source) {
    gSource = source;
}

ShopPrices& ShopPrices::current() {
    static ShopPrices prices;
    return prices;
}

bool itemPriceLine(std::string& out) {
    const ItemPopupState& state = ItemPopupState::current();
    ItemPopupSource* source = ItemPopupSource::installed();
    if (!state.shopOpen || !state.item || !source) return false;
    const ITM_BASE& item = *state.item;
    const ShopPrices& shop = ShopPrices::current();
    if (state.ownerPanelId == kShopPanel) {
        // An explicit price of zero or more replaces the computed one and skips the buy factor,
        // though not the cap; a negative one means that the price comes from the item's value.
        const std::int32_t price = state.explicitPrice >= 0
                                       ? std::min(state.explicitPrice, shop.buyCap)
                                       : priced(source->value(item), shop.buyFactor, shop.buyCap);
        out = formatted("BUY PRICE : %i", price);
        return true;
    }
    // Away from the shop's own panel the cursor mode decides which price applies. Repair and
    // recharge use the buy factor and cap, because the hero pays for them.
    switch (source->cursorMode()) {
        case kPaidRepair:
            if (!source->damaged(item)) return false;
            out = formatted("REPAIR COST : %i",
                            priced(source->repairCost(item), shop.buyFactor, shop.buyCap));
            return true;
        case kPaidRecharge:
            if (!source->drained(item)) return false;
            out = formatted("RECHARGE COST : %i",
                            priced(source->rechargeCost(item), shop.buyFactor, shop.buyCap));
            return true;
        default: {
            const std::int32_t price =
                static_cast<std::int32_t>(source->value(item) * shop.sellFactor);
            // An item whose price truncates to zero gets no line: at the default factor of 0.25 a
            // value of 3 gives 0, while a value of 4 gives 1.
            if (price < 1) return false;
            out = formatted("SELL PRICE : %i", std::min(price, shop.sellCap));
            return true;
        }
    }
}

std::vector<ItemTextLine> itemPopupLines() {
    std::vector<ItemTextLine> lines;
    const ItemPopupState& state = ItemPopupState::current();
    ItemPopupSource* source = ItemPopupSource::installed();
    if (!state.item || !source) return lines;
    source->description(*state.item, lines);
    std::string price;
    if (itemPriceLine(price)) {
        lines.push_back({price, kPriceSortKey, source->priceLineColor(*state.item)});
    }
    std::stable_sort(lines.begin(), lines.end(), itemTextLineLess);
    return lines;
}

PopupPlace itemPopupPlace(const std::vector<ItemTextLine>& lines, std::int32_t canvasWidth) {
    std::int32_t widest = 0;
    for (const ItemTextLine& line : lines) {
        widest = std::max(widest, Font::markupTextWidth(line.text, 0));
    }
    // Three lines with a widest text of 100 make a box of 144 by 58: the minimum of 120 plus 24,
    // and three rows of 16 plus 10.
    const std::int32_t width = std::max(kMinimumWidth, widest) + 24;
    const std::int32_t height = 16 * static_cast<std::int32_t>(lines.size()) + 10;
    return placePopup(width, height, ItemPopupState::current().anchor, canvasWidth);
}

void drawItemPopup(RenderContext* context) {
    const std::vector<ItemTextLine> lines = itemPopupLines();
    if (lines.empty() || !context) return;
    const PopupPlace place = itemPopupPlace(lines, ScreenOffsets::canvasWidth);
    drawShade(place.box.x, place.box.y, place.box.width, place.box.height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        context->drawMarkupText(lines[i].text, place.centreX,
                                place.box.y + 8 + 16 * static_cast<std::int32_t>(i),
                                lines[i].colour, true);
    }
}
