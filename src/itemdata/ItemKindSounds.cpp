// The compiled-in table of drop and inventory sounds by item kind.
#include "itemdata/ItemKindSounds.h"

namespace itemdata {

namespace {

// Gives each item kind its pair of sound numbers by direct indexing, with a fixed pair for kinds
// outside the table. The row position is the kind code, so rows must keep their order and a new
// kind goes at the end together with a higher kLastItemKind.
const ItemKindSounds kSoundsByKind[kLastItemKind + 1] = {
    {12, 36},  // 0
    {20, 45},  // 1
    {19, 44},  // 2
    {19, 44},  // 3
    {13, 37},  // 4
    {14, 38},  // 5
    {16, 40},  // 6
    {24, 47},  // 7
    {24, 47},  // 8
    {24, 47},  // 9
    {24, 47},  // 10
    {24, 47},  // 11
    {24, 47},  // 12
    {24, 47},  // 13
    {24, 47},  // 14
    {24, 47},  // 15
    {17, 41},  // 16
    {15, 39},  // 17
    {13, 37},  // 18
    {18, 42},  // 19
    {15, 39},  // 20
    {15, 39},  // 21
    {15, 39},  // 22
    {34, 33},  // 23
    {15, 39},  // 24
    {18, 42},  // 25
    {30, 52},  // 26
    {32, 54},  // 27
    {21, 56},  // 28
    {23, 46},  // 29
    {25, 48},  // 30
    {26, 49},  // 31
    {28, 50},  // 32
    {29, 51},  // 33
    {29, 51},  // 34
    {31, 53},  // 35
    {32, 54},  // 36
    {31, 53},  // 37
    {11, 65},  // 38
    {11, 65},  // 39
    {11, 65},  // 40
    {11, 65},  // 41
    {20, 45},  // 42
    {19, 44},  // 43
    {11, 74},  // 44
    {77, 78},  // 45
};

// "flip1.wav" and "titlemov.wav".
const ItemKindSounds kUnknownKindSounds = {11, 65};

}  // namespace

ItemKindSounds itemKindSounds(int itemKind) {
    // kLastItemKind is itself a valid index, hence > and not >=. The check must precede the array
    // access, which has no bounds test.
    if (itemKind < 0 || itemKind > kLastItemKind) return kUnknownKindSounds;
    return kSoundsByKind[itemKind];
}

}  // namespace itemdata
