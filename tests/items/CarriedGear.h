// A new equipment item of a base, whole and carried, for the inventory tests.
#pragma once
#include <cstdint>
#include <memory>

#include "items/EquipmentItem.h"

namespace itemtest {

inline std::unique_ptr<ITM_BASE> gear(std::int32_t base) {
    return std::make_unique<EquipmentItem>(base, ITM_BASE::kPlacedCarried, true);
}

}  // namespace itemtest
