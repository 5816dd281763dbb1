// The crafting materials: gems by colour and quality, oils, rune tokens and the unused rows.
#include "itemdata/GemTable.h"

namespace itemdata {

namespace {

// clang-format off
// id, name, baseId, graphic, price, appearanceId, stackLimit, quality
const GemRecord kGems[kGemCount] = {
    {0, "FLAWED AMETHYST", 238, 37, 500, 198, 100, 1},
    {1, "AMETHYST", 238, 38, 1500, 198, 100, 2},
    {2, "FLAWLESS AMETHYST", 238, 39, 4500, 198, 100, 3},
    {3, "PERFECT AMETHYST", 238, 36, 13500, 198, 100, 4},
    {4, "FLAWED TOPAZ", 238, 37, 500, 203, 100, 1},
    {5, "TOPAZ", 238, 38, 1500, 203, 100, 2},
    {6, "FLAWLESS TOPAZ", 238, 39, 4500, 203, 100, 3},
    {7, "PERFECT TOPAZ", 238, 36, 13500, 203, 100, 4},
    {8, "FLAWED SHAPPHIRE", 238, 37, 500, 202, 100, 1},
    {9, "SHAPPHIRE", 238, 38, 1500, 202, 100, 2},
    {10, "FLAWLESS SHAPPHIRE", 238, 39, 4500, 202, 100, 3},
    {11, "PERFECT SHAPPHIRE", 238, 36, 13500, 202, 100, 4},
    {12, "FLAWED EMERALD", 238, 37, 500, 200, 100, 1},
    {13, "EMERALD", 238, 38, 1500, 200, 100, 2},
    {14, "FLAWLESS EMERALD", 238, 39, 4500, 200, 100, 3},
    {15, "PERFECT EMERALD", 238, 36, 13500, 200, 100, 4},
    {16, "FLAWED RUBY", 238, 37, 500, 201, 100, 1},
    {17, "RUBY", 238, 38, 1500, 201, 100, 2},
    {18, "FLAWLESS RUBY", 238, 39, 4500, 201, 100, 3},
    {19, "PERFECT RUBY", 238, 36, 13500, 201, 100, 4},
    {20, "FLAWED DIAMOND", 238, 37, 500, 199, 100, 1},
    {21, "DIAMOND", 238, 38, 1500, 199, 100, 2},
    {22, "FLAWLESS DIAMOND", 238, 39, 4500, 199, 100, 3},
    {23, "PERFECT DIAMOND", 238, 36, 13500, 199, 100, 4},
    {24, "SILVER OIL", 240, 200, 10000, 109, 100, 0},
    {25, "GOLDEN OIL", 240, 202, 15000, 109, 100, 0},
    {26, "CRIMSON OIL", 240, 28, 5000, 109, 100, 0},
    {27, "AZURE OIL", 240, 201, 2500, 109, 100, 0},
    {28, "ARCANE TOKEN", 239, 33, 3333, 109, 100, 0},
    {29, "SYMBOL OF POWER", 239, 35, 10000, 109, 100, 0},
    {30, "ALCHEMIST'S BOX", 239, 34, 30000, 109, 100, 0},
    {31, "UNUSED", 239, 33, 0, 109, 100, 0},
    {32, "UNUSED", 239, 33, 0, 109, 100, 0},
    {33, "UNUSED", 239, 33, 0, 109, 100, 0},
    {34, "UNUSED", 239, 33, 0, 109, 100, 0},
    {35, "UNUSED", 239, 33, 0, 109, 100, 0},
    {36, "UNUSED", 239, 33, 0, 109, 100, 0},
    {37, "UNUSED", 239, 33, 0, 109, 100, 0},
    {38, "UNUSED", 239, 33, 0, 109, 100, 0},
    {39, "UNUSED", 239, 33, 0, 109, 100, 0},
};
// clang-format on

}  // namespace

// Returns a reference into the static table, so it stays valid for the whole run and is never
// null.
const GemRecord& gemRow(int gemId) {
    if (gemId < 0 || gemId >= kGemCount) return kGems[kGemCount - 1];
    return kGems[gemId];
}

// Meaningful for ids 0 to 23 only, and there is no check: oil 24 gives 6, and -1 gives 0 because
// integer division truncates toward zero. Test with isColouredGem first.
int gemColour(int gemId) {
    return gemId / 4;
}

// Derived from the id, not read from the row, so the two differ for other materials: oil 24 gives
// 1 here while its record holds 0.
int gemQuality(int gemId) {
    return gemId % 4 + 1;
}

bool isColouredGem(int gemId) {
    return gemId >= 0 && gemId < kColouredGemCount;
}

// Relies on the table order, where the four qualities of a colour sit in consecutive rows from
// flawed to perfect. Reordering the gems would break it.
int transmutedGem(int gemId) {
    // The range test is needed as well as the quality test, since oil 24 would otherwise pass as
    // quality 1 and turn into 25.
    if (!isColouredGem(gemId) || gemQuality(gemId) == kPerfectQuality) return -1;
    // Stays within the colour because quality is below 4 here: 5 becomes 6, while 7 and 23 have
    // already returned -1.
    return gemId + 1;
}

}  // namespace itemdata
