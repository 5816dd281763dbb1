// The makers of the item classes the game has beside the loot code's own.
#include "items/ItemClassMakers.h"

#include "items/CraftedItem.h"
#include "items/QuestItem.h"
#include "items/RecipeItem.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"

// Builds the concrete item objects and hands them out as ITM_BASE pointers that the caller owns.
// The one shared maker object is a function-local static, created on the first call to instance(),
// and the methods read no state of their own, so they can be called in any order.
ItemClassMakers& ItemClassMakers::instance() {
    static ItemClassMakers makers;
    return makers;
}

std::unique_ptr<ITM_BASE> ItemClassMakers::craftedItem(
    int recipeId, const ITM_BASE& ingredient, const std::array<std::int32_t, 4>& prefixIds,
    const std::array<std::int32_t, 4>& suffixIds) {
    return std::make_unique<CraftedItem>(ingredient, recipeId, prefixIds, suffixIds);
}

// The two arguments change places on the way: the constructor takes the placement first and the
// spell id second. Both are plain integers here, so a mix-up would still compile.
std::unique_ptr<ITM_BASE> ItemClassMakers::scroll(int spellId, std::int32_t placement) {
    return std::make_unique<ScrollItem>(placement, spellId);
}

std::unique_ptr<ITM_BASE> ItemClassMakers::spellBook(int spellId, std::int32_t placement) {
    return std::make_unique<SpellBookItem>(placement, spellId);
}

std::unique_ptr<ITM_BASE> ItemClassMakers::recipe(int recipeId, std::int32_t placement) {
    return std::make_unique<RecipeItem>(recipeId, placement);
}

std::unique_ptr<ITM_BASE> ItemClassMakers::questItem(int baseId, std::int32_t placement) {
    return std::make_unique<QuestItem>(baseId, placement);
}
