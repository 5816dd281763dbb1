// The popup of the hovered item: its description lines with the price line of the open shop,
// sorted by their keys and boxed beside the item.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/PanelPopups.h"

class ITM_BASE;
class RenderContext;

struct ItemTextLine {
    std::string text;
    std::int32_t sortKey = 0;
    std::int32_t colour = 0;  // a text colour
};
// The popup's order: by sort key alone, so that a stable sort keeps equal keys as given.
bool itemTextLineLess(const ItemTextLine& a, const ItemTextLine& b);

// What the popup reads of an item and of the hero's controller; the game installs it, and
// while none is installed no popup is drawn.
class ItemPopupSource {
  public:
    static ItemPopupSource* installed();
    static void install(ItemPopupSource* source);

    virtual ~ItemPopupSource() = default;
    virtual void description(const ITM_BASE& item, std::vector<ItemTextLine>& lines) = 0;
    virtual std::int32_t priceLineColor(const ITM_BASE& item) = 0;
    virtual std::int32_t value(const ITM_BASE& item) = 0;
    virtual std::int32_t repairCost(const ITM_BASE& item) = 0;
    virtual std::int32_t rechargeCost(const ITM_BASE& item) = 0;
    // The item has durability (charges) and holds less than its maximum.
    virtual bool damaged(const ITM_BASE& item) = 0;
    virtual bool drained(const ITM_BASE& item) = 0;
    // The player controller's cursor mode: 13 paid repair, 14 paid recharge.
    virtual std::int32_t cursorMode() = 0;
};

// The open shop's price factors and caps, written when the shop is set up for a merchant.
struct ShopPrices {
    static ShopPrices& current();

    double buyFactor = 1.0;
    double sellFactor = 0.25;
    std::int32_t buyCap = 1000000;
    std::int32_t sellCap = 50000;
};

// The price line of the hovered item while a shop is open; false when it has none.
bool itemPriceLine(std::string& out);
// The lines of the hovered item's popup in the order they are drawn.
std::vector<ItemTextLine> itemPopupLines();
// The popup's box for its lines beside the hovered item's anchor.
PopupPlace itemPopupPlace(const std::vector<ItemTextLine>& lines, std::int32_t canvasWidth);
// Draws the popup of the hovered item; nothing without one.
void drawItemPopup(RenderContext* context);
