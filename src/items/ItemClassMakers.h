// The makers of the item classes the loot code cannot make by itself and that the game has:
// crafted items, scrolls, spell books and recipes. The quest class answers no item yet, and the
// loot falls through to the next kind it may make.
#pragma once
#include "items/ItemMakers.h"

class ItemClassMakers : public ItemMakers {
  public:
    static ItemClassMakers& instance();

    std::unique_ptr<ITM_BASE> craftedItem(int recipeId, const ITM_BASE& ingredient,
                                          const std::array<std::int32_t, 4>& prefixIds,
                                          const std::array<std::int32_t, 4>& suffixIds) override;
    std::unique_ptr<ITM_BASE> scroll(int spellId, std::int32_t placement) override;
    std::unique_ptr<ITM_BASE> spellBook(int spellId, std::int32_t placement) override;
    std::unique_ptr<ITM_BASE> recipe(int recipeId, std::int32_t placement) override;
    std::unique_ptr<ITM_BASE> questItem(int baseId, std::int32_t placement) override;
};
