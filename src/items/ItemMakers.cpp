// The installed makers of the item classes built elsewhere.
#include "items/ItemMakers.h"

namespace {

ItemMakers& noMakers() {
    static ItemMakers none;
    return none;
}

ItemMakers* current = nullptr;

}  // namespace

ItemMakers& ItemMakers::installed() {
    return current ? *current : noMakers();
}

void ItemMakers::install(ItemMakers* makers) {
    current = makers;
}
