// Lookups of the item sets and set items, set bonuses, and the pick of a set piece for a drop.
#include <stdexcept>
#include <string>

#include "common/Random.h"
#include "itemdata/ItemSetTables.h"

namespace itemdata {

// A row past the loaded ones is a fault of the caller: answering row 0 would make the loaded
// table look one row longer, with a copy of row 0 at its end.
const ItemSetRecord& itemSetRow(int row) {
    if (row < 0 || row >= kItemSetCount)
        throw std::out_of_range("item set row " + std::to_string(row));
    return detail::kItemSets[row];
}

const SetItemRecord& setItemRow(int row) {
    if (row < 0 || row >= kSetItemCount)
        throw std::out_of_range("set item row " + std::to_string(row));
    return detail::kSetItems[row];
}

const ItemSetRecord& itemSet(int id) {
    for (int row = 0; row < kItemSetCount; ++row) {
        if (detail::kItemSets[row].id == id) return detail::kItemSets[row];
    }
    return detail::kItemSets[0];
}

const SetItemRecord& setItem(int id) {
    for (int row = 0; row < kSetItemCount; ++row) {
        if (detail::kSetItems[row].id == id) return detail::kSetItems[row];
    }
    return detail::kSetItems[0];
}

int setItemGraphic(int id) {
    return setItem(id).graphic;
}

SetProperty setItemProperty(int id, int entry) {
    if (entry < 0 || entry >= 7) return SetProperty{};
    return setItem(id).properties[entry];
}

std::vector<SetProperty> setBonusesFor(int setId, int piecesWorn) {
    const ItemSetRecord& set = itemSet(setId);
    std::vector<SetProperty> bonuses;
    const bool complete = piecesWorn == set.pieceCount;
    for (const SetProperty& bonus : complete ? set.fullBonuses : set.partialBonuses) {
        if (bonus.code == 0) continue;
        if (!complete && bonus.piecesNeeded > piecesWorn) continue;
        bonuses.push_back(bonus);
    }
    return bonuses;
}

int pickSetItem(const std::unordered_set<std::int32_t>& droppedSetItems, int baseId, int maxLevel) {
    std::vector<const SetItemRecord*> candidates;
    int highest = 0;
    bool any = false;
    for (int row = 0; row < kSetItemCount; ++row) {
        const SetItemRecord& piece = detail::kSetItems[row];
        // A placeholder piece belongs to no real set: a drop that finds only those makes
        // another kind of item instead.
        if (piece.setId == kTestSetId) continue;
        if (piece.level > maxLevel || piece.baseId != baseId) continue;
        if (droppedSetItems.count(piece.id) != 0) continue;
        if (piece.rarity >= 1 && piece.rarity <= 6) {
            const int draw = crt::rand();
            if (draw % piece.rarity != 0) continue;
        }
        candidates.push_back(&piece);
        if (!any || piece.level > highest) highest = piece.level;
        any = true;
    }
    if (candidates.empty()) return -1;
    std::vector<std::int32_t> kept;
    for (const SetItemRecord* piece : candidates) {
        if (piece->level == highest) kept.push_back(piece->id);
    }
    const int position = crt::rand() % static_cast<int>(kept.size());
    return kept[position];
}

}  // namespace itemdata
