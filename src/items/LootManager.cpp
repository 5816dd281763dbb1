// The process-wide loot manager.
#include "items/LootManager.h"

#include "app/base/Singletons.h"
#include "items/ItemDatabase.h"

LootManager& LootManager::instance() {
    return singletons::Holder<LootManager>::instance();
}
LootManager* LootManager::existing() {
    return singletons::Holder<LootManager>::existing();
}

LootManager::LootManager() {
    itemDatabase();
}
