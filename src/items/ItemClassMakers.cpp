// The makers of the item classes the game has beside the loot code's own.
#include "items/ItemClassMakers.h"

#include "items/QuestItem.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"

ItemClassMakers& ItemClassMakers::instance() {
    static ItemClassMakers makers;
    return makers;
}

std::unique_ptr<ITM_BASE> ItemClassMakers::scroll(int spellId, std::int32_t placement) {
    return std::make_unique<ScrollItem>(placement, spellId);
}

std::unique_ptr<ITM_BASE> ItemClassMakers::spellBook(int spellId, std::int32_t placement) {
    return std::make_unique<SpellBookItem>(placement, spellId);
}

std::unique_ptr<ITM_BASE> ItemClassMakers::questItem(int baseId, std::int32_t placement) {
    return std::make_unique<QuestItem>(baseId, placement);
}
