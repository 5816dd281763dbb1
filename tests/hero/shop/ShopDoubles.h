// Items for the shop tests: a real base of a kind, with a value the test chooses.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "itemdata/ItemBaseTable.h"
#include "items/EquipmentItem.h"

namespace shoptest {

constexpr int kArmourKind = 1;
constexpr int kSwordKind = 27;
constexpr int kStaffKind = 35;

// The first base id of an item kind in the table.
inline int baseOfKind(int kind) {
    for (int id = 0; id < 242; ++id) {
        if (itemdata::hasItemBase(id) && itemdata::itemBase(id).itemKind == kind) return id;
    }
    ADD_FAILURE() << "no base of kind " << kind;
    return 0;
}

class PricedItem : public EquipmentItem {
  public:
    PricedItem(int baseId, std::int32_t price)
        : EquipmentItem(baseId, kPlacedCarried, true), price_(price) {}
    std::int32_t value() const override { return price_; }

  private:
    std::int32_t price_;
};

inline std::unique_ptr<ITM_BASE> itemOfKind(int kind, std::int32_t price = 100) {
    return std::make_unique<PricedItem>(baseOfKind(kind), price);
}

}  // namespace shoptest
