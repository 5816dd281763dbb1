// The process-wide loot manager.
#include "items/LootManager.h"

#include "app/base/Singletons.h"

LootManager& LootManager::instance() {
    return singletons::Holder<LootManager>::instance();
}
LootManager* LootManager::existing() {
    return singletons::Holder<LootManager>::existing();
}
