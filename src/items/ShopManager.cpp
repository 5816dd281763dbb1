// The process-wide merchants' stock.
#include "items/ShopManager.h"

#include "app/base/Singletons.h"

// Both accessors forward to one singleton holder, so their callers share its stock.
ShopManager& ShopManager::instance() {
    return singletons::Holder<ShopManager>::instance();
}
ShopManager* ShopManager::existing() {
    return singletons::Holder<ShopManager>::existing();
}
