// The hero's item registry against what he carries: the entity ids the registry holds for items
// he no longer carries (freed behind its back, or moved elsewhere without leaving it).
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "hero/PlayerInventory.h"
#include "items/ItemBase.h"

namespace carrytest {

// Empty when every registered item is one the inventory holds, under its own entity id. Only an
// item found among the carried ones is read: a stray one may be freed.
inline std::vector<std::int32_t> strayRegisteredIds(const PlayerInventory& inventory) {
    std::set<const ITM_BASE*> carried;
    auto hold = [&](const std::unique_ptr<ITM_BASE>& item) {
        if (item) carried.insert(item.get());
    };
    hold(inventory.cursorItem);
    for (const auto& item : inventory.equipment) hold(item);
    for (const auto& item : inventory.spareWeapons) hold(item);
    for (const auto& item : inventory.belt) hold(item);
    const ItemGrid& backpack = inventory.backpack;
    for (int row = 0; row < backpack.rows(); ++row) {
        for (int column = 0; column < backpack.columns(); ++column) {
            if (const ITM_BASE* item = backpack.itemAt(row, column)) carried.insert(item);
        }
    }
    std::vector<std::int32_t> strays;
    for (const auto& [entityId, item] : backpack.registeredItems()) {
        if (!carried.count(item) || item->entityId != entityId) strays.push_back(entityId);
    }
    std::sort(strays.begin(), strays.end());
    return strays;
}

}  // namespace carrytest
