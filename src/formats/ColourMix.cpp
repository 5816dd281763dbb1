// Checks and the 255-to-0 rewrite of colour-mix tables.
#include "formats/ColourMix.h"

#include <algorithm>

namespace colourmix {

bool isTable(const std::uint8_t* table, std::size_t size) {
    return table && size >= kTableBytes;
}

void zeroEntries255(std::uint8_t* table, std::size_t size) {
    if (!table) return;
    std::replace(table, table + std::min<std::size_t>(size, kTableBytes), std::uint8_t{255},
                 std::uint8_t{0});
}

}  // namespace colourmix
