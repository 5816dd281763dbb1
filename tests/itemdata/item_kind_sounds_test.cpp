// The drop and inventory sounds of every item kind against the game's own rows.
#include <gtest/gtest.h>

#include <iterator>

#include "itemdata/ItemKindSounds.h"

namespace {

struct ExpectedKindSounds {
    int drop, inventory;
};

// clang-format off
// By item kind 0..45.
const ExpectedKindSounds kExpectedSoundsByKind[] = {
    {12, 36}, {20, 45}, {19, 44}, {19, 44}, {13, 37}, {14, 38}, {16, 40}, {24, 47}, {24, 47},
    {24, 47}, {24, 47}, {24, 47}, {24, 47}, {24, 47}, {24, 47}, {24, 47}, {17, 41}, {15, 39},
    {13, 37}, {18, 42}, {15, 39}, {15, 39}, {15, 39}, {34, 33}, {15, 39}, {18, 42}, {30, 52},
    {32, 54}, {21, 56}, {23, 46}, {25, 48}, {26, 49}, {28, 50}, {29, 51}, {29, 51}, {31, 53},
    {32, 54}, {31, 53}, {11, 65}, {11, 65}, {11, 65}, {11, 65}, {20, 45}, {19, 44}, {11, 74},
    {77, 78},
};
// clang-format on

}  // namespace

TEST(ItemKindSoundsTest, EveryKindDropsAndHandlesWithItsSounds) {
    ASSERT_EQ(std::size(kExpectedSoundsByKind), static_cast<std::size_t>(itemdata::kLastItemKind + 1));
    for (int kind = 0; kind <= itemdata::kLastItemKind; ++kind) {
        const itemdata::ItemKindSounds sounds = itemdata::itemKindSounds(kind);
        EXPECT_EQ(sounds.drop, kExpectedSoundsByKind[kind].drop) << "item kind " << kind;
        EXPECT_EQ(sounds.inventory, kExpectedSoundsByKind[kind].inventory) << "item kind " << kind;
    }
    // Kinds above the table play item sounds 11 and 65.
    for (int kind : {46, 60}) {
        EXPECT_EQ(itemdata::itemKindSounds(kind).drop, 11) << kind;
        EXPECT_EQ(itemdata::itemKindSounds(kind).inventory, 65) << kind;
    }
}
