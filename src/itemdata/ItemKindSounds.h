// The sounds an item makes by its kind: when it lands on the ground and when it is handled in the
// inventory.
#pragma once

namespace itemdata {

// Item kinds of the item bases run 0..45; any other kind falls back to the last row's defaults.
constexpr int kLastItemKind = 45;

struct ItemKindSounds {
    int drop;       // item sound id played when the item is dropped or thrown
    int inventory;  // item sound id played in the inventory and the shops
};

ItemKindSounds itemKindSounds(int itemKind);

}  // namespace itemdata
