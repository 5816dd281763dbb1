// The character sheet's 77 cells: the tabs, the name and class, and every value's place.
#include <array>

#include "ui/CharacterPanel.h"

namespace {

using Cell = CharacterPanel::Cell;

// The casts are required because braces refuse to narrow an int that is not a constant. The centre
// uses whole-number division, so an odd size rounds down: makeCell(15, 15, 143, 23) has its centre
// at 15 + 71 = 86 and 15 + 11 = 26.
constexpr Cell makeCell(int x, int y, int width, int height) {
    return {std::int16_t(x),
            std::int16_t(y),
            std::int16_t(width),
            std::int16_t(height),
            std::int16_t(x + width / 2),
            std::int16_t(y + height / 2)};
}

// The position in this table is the cell number that the page builders write out as a literal, so
// a row added, removed or moved shifts every later cell. Cells 7-31 belong to the general page,
// 32-48 to offence, 49-63 to defence and 64-76 to magic. Too many rows fail to compile, but a
// missing one would leave a zero cell at the end without any warning. The tabs start at x = -21
// and are 23 wide, so they reach 2 pixels into the panel.
constexpr std::array<Cell, CharacterPanel::kCellCount> kCharacterCells = {{
    {0, 0, 0, 0, 0, 0},
    // The tabs, left of the panel's edge.
    makeCell(-21, 2, 23, 84),
    makeCell(-21, 90, 23, 84),
    makeCell(-21, 178, 23, 84),
    makeCell(-21, 266, 23, 84),
    // The name and the class.
    makeCell(15, 15, 143, 23),
    makeCell(163, 15, 143, 23),
    // General page.
    makeCell(59, 53, 54, 23),
    makeCell(59, 81, 54, 23),
    makeCell(210, 53, 96, 23),
    makeCell(210, 81, 96, 23),
    makeCell(211, 109, 96, 23),
    makeCell(90, 138, 42, 24),
    makeCell(137, 138, 42, 24),
    makeCell(90, 166, 42, 24),
    makeCell(137, 166, 42, 24),
    makeCell(90, 194, 42, 24),
    makeCell(137, 194, 42, 24),
    makeCell(90, 222, 42, 24),
    makeCell(137, 222, 42, 24),
    makeCell(91, 250, 42, 24),
    makeCell(90, 287, 42, 24),
    makeCell(137, 287, 42, 24),
    makeCell(90, 315, 42, 24),
    makeCell(137, 315, 42, 24),
    makeCell(252, 138, 54, 23),
    makeCell(252, 166, 54, 23),
    makeCell(240, 194, 66, 23),
    makeCell(252, 231, 54, 23),
    makeCell(252, 259, 54, 23),
    makeCell(252, 287, 54, 23),
    makeCell(252, 315, 54, 23),
    // Offence page.
    makeCell(103, 55, 54, 23),
    makeCell(103, 83, 54, 23),
    makeCell(103, 112, 54, 23),
    makeCell(103, 141, 54, 23),
    makeCell(103, 170, 54, 23),
    makeCell(103, 213, 54, 23),
    makeCell(103, 242, 54, 23),
    makeCell(103, 271, 54, 23),
    makeCell(103, 306, 54, 23),
    makeCell(252, 53, 54, 23),
    makeCell(252, 82, 54, 23),
    makeCell(252, 111, 54, 23),
    makeCell(252, 150, 54, 23),
    makeCell(252, 179, 54, 23),
    makeCell(252, 219, 54, 23),
    makeCell(264, 257, 42, 24),
    makeCell(264, 287, 42, 24),
    // Defence page.
    makeCell(106, 54, 42, 24),
    makeCell(94, 104, 54, 23),
    makeCell(94, 136, 54, 23),
    makeCell(93, 185, 54, 23),
    makeCell(94, 238, 54, 23),
    makeCell(94, 286, 54, 23),
    makeCell(252, 53, 54, 23),
    makeCell(252, 83, 54, 23),
    makeCell(252, 113, 54, 23),
    makeCell(252, 143, 54, 23),
    makeCell(252, 173, 54, 23),
    makeCell(252, 211, 54, 23),
    makeCell(252, 239, 54, 23),
    makeCell(252, 279, 54, 23),
    makeCell(252, 309, 54, 23),
    // Magic page.
    makeCell(163, 66, 143, 23),
    makeCell(252, 94, 54, 23),
    makeCell(252, 138, 54, 23),
    makeCell(252, 166, 54, 23),
    makeCell(104, 54, 54, 23),
    makeCell(104, 82, 54, 23),
    makeCell(104, 110, 54, 23),
    makeCell(104, 138, 54, 23),
    makeCell(104, 166, 54, 23),
    makeCell(104, 203, 54, 23),
    makeCell(104, 239, 54, 23),
    makeCell(104, 275, 54, 23),
    makeCell(104, 310, 54, 23),
}};

}  // namespace

// A number outside 0-76 gives cell 0, which has no size, so the reference is valid for any
// argument. The range is tested before the cast, since -1 as a size_t would be a huge index.
const CharacterPanel::Cell& CharacterPanel::cell(std::int32_t n) {
    return kCharacterCells[n >= 0 && n < kCellCount ? std::size_t(n) : 0];
}
