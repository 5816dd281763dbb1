// The weighted random picks of item bases and recipes over a level window, and the upgrade pairs.
#include <vector>

#include "common/Random.h"
#include "items/ItemDatabase.h"

namespace itemdb {
namespace {

// A weighted list: each value stands for as many entries as its weight, in the order added.
class WeightedEntries {
  public:
    explicit WeightedEntries(int capacity) { ends_.reserve(static_cast<std::size_t>(capacity)); }
    void add(int value, int weight) {
        if (weight <= 0) return;
        total_ += static_cast<std::size_t>(weight);
        ends_.push_back({value, total_});
    }
    // One draw; -1 (and no draw) for an empty list. The entry drawn is the one a list that
    // repeats each value by its weight holds at the draw modulo its length.
    int draw() const {
        if (total_ == 0) return -1;
        const int draw = crt::rand();
        const std::size_t index = static_cast<std::size_t>(draw) % total_;
        for (const Entry& e : ends_) {
            if (index < e.end) return e.value;
        }
        return -1;
    }

  private:
    struct Entry {
        int value;
        std::size_t end;
    };
    std::vector<Entry> ends_;
    std::size_t total_ = 0;
};

// The weights of the level gaps the pickers meet, worked out once per factor.
class GapWeights {
  public:
    explicit GapWeights(double x) : x_(x) {
        for (int gap = 0; gap < kCached; ++gap) weights_[gap] = levelGapWeight(gap, x);
    }
    int operator()(int gap) const {
        return gap >= 0 && gap < kCached ? weights_[gap] : levelGapWeight(gap, x_);
    }

  private:
    static constexpr int kCached = 256;
    double x_;
    int weights_[kCached];
};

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
    static const GapWeights weightOf(0.1);
    const RecordArray<itemdata::ItemBaseRecord>& bases = itemDatabase().itemBases;
    WeightedEntries entries(bases.count());
    for (int row = 0; row < bases.count(); ++row) {
        const itemdata::ItemBaseRecord& base = bases[row];
        if ((base.kindMask & kindMask) == 0 || base.grade > gradeBound) continue;
        if (base.level < minLevel || base.level > maxLevel) continue;
        entries.add(base.baseId, weightOf(maxLevel - base.level));
    }
    return entries.draw();
}

int pickWeaponBase(int minLevel, int maxLevel, int gradeBound) {
    static const std::int32_t kMaskByDraw[7] = {0x1800, 0x1800, 0x100, 0x100, 0x6000, 0x400, 0x200};
    const int draw = crt::rand() % 7;
    return pickBaseForLevel(kMaskByDraw[draw], minLevel, maxLevel, gradeBound);
}

int pickRecipe(int minLevel, int maxLevel, int gradeBound) {
    static const GapWeights weightOf(0.12);
    const RecordArray<itemdata::CraftRecipeRecord>& recipes = itemDatabase().craftRecipes;
    WeightedEntries entries(itemdata::kCraftRecipeCount);
    for (int row = 0; row < itemdata::kCraftRecipeCount && row < recipes.count(); ++row) {
        // Read as signed bytes: a level of 255 is -1 and never inside a window.
        const int grade = static_cast<std::int8_t>(recipes[row].grade);
        const int level = static_cast<std::int8_t>(recipes[row].level);
        if (grade > gradeBound || level < minLevel || level > maxLevel) continue;
        entries.add(row, weightOf(maxLevel - level));
    }
    return entries.draw();
}

int upgradedBaseId(int baseId) {
    if (baseId >= 46 && baseId <= 88) return baseId + 101;
    if (baseId >= 92 && baseId <= 124) return baseId + 98;
    return -1;
}

}  // namespace itemdb
