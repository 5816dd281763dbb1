// The process-wide loot manager.
#include "items/LootManager.h"

#include "app/Singletons.h"

LootManager& LootManager::instance() {
    return singletons::Holder<LootManager>::instance();
}
LootManager* LootManager::existing() {
    return singletons::Holder<LootManager>::existing();
}
