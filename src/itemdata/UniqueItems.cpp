// Lookups of the unique items and the pick of one for a random drop.
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Random.h"
#include "itemdata/UniqueItemTable.h"

namespace itemdata {

const UniqueItemRecord& uniqueItemRow(int row) {
    // A row past the loaded ones is a fault of the caller: answering row 0 would make the
    // loaded table look one row longer, with a copy of the placeholder at its end.
    if (row < 0 || row >= kUniqueItemCount)
        throw std::out_of_range("unique item row " + std::to_string(row));
    return detail::kUniqueItems[row];
}

const UniqueItemRecord& uniqueItem(int id) {
    for (int row = 0; row < kUniqueItemCount; ++row) {
        if (detail::kUniqueItems[row].id == id) return detail::kUniqueItems[row];
    }
    return detail::kUniqueItems[0];
}

int uniqueGraphic(int id) {
    return uniqueItem(id).graphic;
}

int pickUniqueItem(const std::unordered_set<std::int32_t>& droppedUniques, int baseId,
                   int maxLevel) {
    std::vector<const UniqueItemRecord*> candidates;
    int highest = 0;
    for (int row = 0; row < kUniqueItemCount; ++row) {
        const UniqueItemRecord& unique = detail::kUniqueItems[row];
        if ((unique.dropFlags & kUniqueRandomDrop) == 0) continue;
        if (unique.level <= 0 || unique.level > maxLevel) continue;
        if (unique.baseId != baseId) continue;
        if (droppedUniques.count(unique.id) != 0) continue;
        candidates.push_back(&unique);
        if (unique.level > highest) highest = unique.level;
    }
    if (candidates.empty()) return -1;
    std::vector<std::int32_t> kept;
    for (const UniqueItemRecord* unique : candidates) {
        if (unique->level == highest) kept.push_back(unique->id);
    }
    const int position = crt::rand() % static_cast<int>(kept.size());
    return kept[position];
}

}  // namespace itemdata
