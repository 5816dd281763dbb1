// The makers of the item classes the loot code cannot make by itself and that the game has:
// scrolls and spell books. The crafted, recipe and quest classes answer no item yet, and the loot
// falls through to the next kind it may make.
#pragma once
#include "items/ItemMakers.h"

class ItemClassMakers : public ItemMakers {
  public:
    static ItemClassMakers& instance();

    std::unique_ptr<ITM_BASE> scroll(int spellId, std::int32_t placement) override;
    std::unique_ptr<ITM_BASE> spellBook(int spellId, std::int32_t placement) override;
};
