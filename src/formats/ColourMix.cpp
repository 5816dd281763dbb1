// Checks and the 255-to-0 rewrite of colour-mix tables.
#include "formats/ColourMix.h"

#include <algorithm>

namespace colourmix {

bool isTable(const DataBuffer& table) {
    return table.data() && table.size() >= kTableBytes;
}

void zeroEntries255(DataBuffer& table) {
    if (!table.data()) return;
    std::uint8_t* bytes = table.data();
    std::replace(bytes, bytes + std::min(table.size(), kTableBytes), std::uint8_t{255},
                 std::uint8_t{0});
}

}  // namespace colourmix
