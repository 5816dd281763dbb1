// A carried item's icon in its usability colours and rarity outline.
#include "ui/CarriedItemIcon.h"

#include <string>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/RenderContext.h"
#include "items/ItemBase.h"
#include "ports/ManagerPorts.h"

using namespace carriedicon;

bool itemBroken(const ITM_BASE& item) {
    return (item.flags & ITM_BASE::kHasDurability) && item.durability == 0 &&
           item.durability < item.maxDurability;
}

void drawCarriedItemIcon(CursorPort& cursor, const ITM_BASE& item, std::int32_t x, std::int32_t y,
                         bool hovered, bool usable) {
    if (usable) {
        const bool special =
            item.flags & (ITM_BASE::kUnique | ITM_BASE::kRare | ITM_BASE::kMagic | ITM_BASE::kSet);
        cursor.drawItemIcon(item.iconId(), x, y, hovered, kOpaqueWhite,
                            special ? kSpecialOutline : kPlainOutline, item.colourVariantId());
    } else {
        cursor.drawItemIcon(item.iconId(), x, y, true, kUnusableTint, kUnusableOutline,
                            kUnusableColourMix);
    }
}

void drawCarriedGridItem(RenderContext* context, CursorPort* cursor, const ITM_BASE& item,
                         std::int32_t x, std::int32_t y, bool hovered, bool usable) {
    const std::int32_t width = item.footprintColumns();
    const std::int32_t height = item.footprintRows();
    applyColor(usable ? kUsableBackground : kUnusableBackground);
    drawFilledRect(x, y, gridSpan(width), gridSpan(height));
    applyColor(kOpaqueWhite);
    if (cursor) drawCarriedItemIcon(*cursor, item, x, y, hovered, usable);
    const std::int32_t count = (item.flags & ITM_BASE::kStackable) ? item.spellOrAmount : 0;
    if (count > 1 && context) {
        const std::string text = std::to_string(count);
        const std::int32_t right = x + gridSpan(width) - 2;
        context->drawText(static_cast<TextColor>(0), right - Font::textWidth(text, 0),
                          y + kGridCellPixels * height - 12, text, false);
    }
}
