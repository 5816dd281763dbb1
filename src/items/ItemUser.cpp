// The hero the item popups read.
#include "items/ItemUser.h"

namespace {

ItemUser* activeUser = nullptr;

}  // namespace

ItemUser* ItemUser::active() {
    return activeUser;
}

void ItemUser::setActive(ItemUser* user) {
    activeUser = user;
}
