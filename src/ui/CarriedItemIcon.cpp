// A carried item's icon in its usability colours and rarity outline.
#include "ui/CarriedItemIcon.h"

#include "items/ItemBase.h"
#include "ports/ManagerPorts.h"

using namespace carriedicon;

// Tells when an item is worn out and picks the colours its icon is drawn in. The two functions do
// not call each other: drawing goes by the usable flag alone, so the caller must count a broken
// item as unusable.
bool itemBroken(const ITM_BASE& item) {
    // Durability 0 of 20 is broken; 0 of 0 is not, since the last comparison fails.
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
        // The hover argument is fixed to true here, so hovering changes nothing for an unusable
        // item.
        cursor.drawItemIcon(item.iconId(), x, y, true, kUnusableTint, kUnusableOutline,
                            kUnusableColourMix);
    }
}
