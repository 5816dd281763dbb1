// Finding a line of an item's popup by its id.
#pragma once
#include <algorithm>
#include <cstdint>

#include "items/ItemBase.h"

namespace itemtest {

inline const ItemInfoLine* lineWithId(const ItemInfoLines& lines, std::int32_t id) {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [id](const ItemInfoLine& l) { return l.lineId == id; });
    return it == lines.end() ? nullptr : &*it;
}

}  // namespace itemtest
