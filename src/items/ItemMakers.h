// The item classes the loot code creates but that are built elsewhere (crafted, scroll, spell
// book, recipe and quest items). The game installs its makers; until then each
// answers no item, and the loot falls through to the next kind it may make.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "items/ItemBase.h"

class ItemMakers {
  public:
    virtual ~ItemMakers() = default;

    static ItemMakers& installed();
    // Null goes back to the makers that make nothing.
    static void install(ItemMakers* makers);

    // flags: the creation flags byte; placement: what the item constructor takes.
    // The recipe's item made of the ingredient, with the random affix ids drawn for it (-1: none).
    virtual std::unique_ptr<ITM_BASE> craftedItem(int recipeId, const ITM_BASE& ingredient,
                                                  const std::array<std::int32_t, 4>& prefixIds,
                                                  const std::array<std::int32_t, 4>& suffixIds) {
        return nullptr;
    }
    virtual std::unique_ptr<ITM_BASE> scroll(int spellId, std::int32_t placement) {
        return nullptr;
    }
    virtual std::unique_ptr<ITM_BASE> spellBook(int spellId, std::int32_t placement) {
        return nullptr;
    }
    virtual std::unique_ptr<ITM_BASE> recipe(int recipeId, std::int32_t placement) {
        return nullptr;
    }
    virtual std::unique_ptr<ITM_BASE> questItem(int baseId, std::int32_t placement) {
        return nullptr;
    }
};
