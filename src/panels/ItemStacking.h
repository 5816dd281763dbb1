// Moving one item into a container of the hero, stacking it where it can: the backpack, a
// stash tab, a belt pocket. Each answers whether the item was taken; an item that was not
// stays with the caller.
#pragma once
#include <cstdint>
#include <memory>

class ITM_BASE;
class Player;

// Into the backpack; a stack poured completely into the backpack's stacks is deleted.
bool stackItemIntoPanelGrid(std::unique_ptr<ITM_BASE>& item, Player& hero);
// Into tab of the private stash (0-49) or the trade stash (0-9); the trade stash refuses
// crafting materials.
bool stackItemIntoStashTab(std::int32_t tab, Player& hero, bool privateStash,
                           std::unique_ptr<ITM_BASE>& item);
// Into the crafting bench as its page shows it: the salvage page ('s') takes any item into
// the salvage grid; the craft page ('c') takes crafting materials into the materials grid and
// other items into the work grid; the recipe list ('l') takes nothing.
bool stackItemIntoCraftingPage(std::int32_t page, Player& hero, std::unique_ptr<ITM_BASE>& item);
// A potion or a scroll into the belt pocket found for it.
bool putItemInBelt(Player& hero, std::unique_ptr<ITM_BASE>& item);
