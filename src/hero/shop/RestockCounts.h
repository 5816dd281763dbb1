// How many items each merchant's restock makes, drawn from the store level L in the order the
// restock draws them, and the chances and levels it makes them with.
#pragma once
#include <cstdint>

namespace restock {

// The blacksmith's two lists: the basic one made plain, the magic one magic or rare.
struct SmithCounts {
    int basicArmour, basicWeapons, basicBows;
    int magicArmour, magicWeapons, magicBows, jewellery;
};
SmithCounts drawSmithCounts(int storeLevel);

// The witch's consumables and books; her staves come later in the restock.
struct WitchCounts {
    int books, scrolls, rejuvenations, elixirs;
};
WitchCounts drawWitchCounts(int storeLevel);

struct StaffCounts {
    int basic, magic;
};
StaffCounts drawWitchStaffCounts(int storeLevel);

struct HealerCounts {
    int scrolls, rejuvenations, elixirs;
};
HealerCounts drawHealerCounts(int storeLevel);

struct TraderCounts {
    int armour, weapons, jewellery;
};
TraderCounts drawTraderCounts(int storeLevel);

// The boy's items: one on normal and nightmare, two on hell and doom.
int boyItemCount(int difficulty);
// The items of the trader's gamble page, at least 8.
int drawGambleCount(int heroLevel);
// The chance per 1000 that a store's magic-list item is made rare instead.
int rareChancePerThousand(std::int32_t store, int heroLevel);
// The level of the witch's scrolls and books: half the hero's, within half the store level cap.
int witchSpellItemLevel(int heroLevel, int difficulty);

}  // namespace restock
