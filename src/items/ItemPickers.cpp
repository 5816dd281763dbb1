// The weighted random picks of item bases and recipes over a level window, and the upgrade pairs.
#include <vector>

#include "app/base/Random.h"
#include "items/ItemDatabase.h"

namespace itemdb {
namespace {

int drawFrom(const std::vector<int>& entries) {
    if (entries.empty()) return -1;
    const int draw = crt::rand();
    return entries[static_cast<std::size_t>(draw) % entries.size()];
}

void appendWeighted(std::vector<int>& entries, int value, int weight) {
    entries.insert(entries.end(), static_cast<std::size_t>(weight), value);
}

}  // namespace

int levelGapWeight(int gap, double x) {
    if (gap <= 0) return 1;
    double term = 1.0;
    double sum = 0.0;
    for (int i = 0; i < gap; ++i) {
        term *= 1.02;
        sum += term;
    }
    return static_cast<int>(1.0 + x * sum);
}

int pickBaseForLevel(std::int32_t kindMask, int minLevel, int maxLevel, int gradeBound) {
    const RecordArray<itemdata::ItemBaseRecord>& bases = itemDatabase().itemBases;
    std::vector<int> entries;
    for (int row = 0; row < bases.count(); ++row) {
        const itemdata::ItemBaseRecord& base = bases[row];
        if ((base.kindMask & kindMask) == 0 || base.grade > gradeBound) continue;
        if (base.level < minLevel || base.level > maxLevel) continue;
        appendWeighted(entries, base.baseId, levelGapWeight(maxLevel - base.level, 0.1));
    }
    return drawFrom(entries);
}

int pickWeaponBase(int minLevel, int maxLevel, int gradeBound) {
    static const std::int32_t kMaskByDraw[7] = {0x1800, 0x1800, 0x100, 0x100, 0x6000, 0x400, 0x200};
    const int draw = crt::rand() % 7;
    return pickBaseForLevel(kMaskByDraw[draw], minLevel, maxLevel, gradeBound);
}

int pickRecipe(int minLevel, int maxLevel, int gradeBound) {
    const RecordArray<itemdata::CraftRecipeRecord>& recipes = itemDatabase().craftRecipes;
    std::vector<int> entries;
    for (int row = 0; row < itemdata::kCraftRecipeCount && row < recipes.count(); ++row) {
        // Read as signed bytes: a level of 255 is -1 and never inside a window.
        const int grade = static_cast<std::int8_t>(recipes[row].grade);
        const int level = static_cast<std::int8_t>(recipes[row].level);
        if (grade > gradeBound || level < minLevel || level > maxLevel) continue;
        appendWeighted(entries, row, levelGapWeight(maxLevel - level, 0.12));
    }
    return drawFrom(entries);
}

int upgradedBaseId(int baseId) {
    if (baseId >= 46 && baseId <= 88) return baseId + 101;
    if (baseId >= 92 && baseId <= 124) return baseId + 98;
    return -1;
}

}  // namespace itemdb
