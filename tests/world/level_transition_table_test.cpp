// The level-transition table against the game's own rows: every row's label, ids, target level
// and extra value.
#include <gtest/gtest.h>

#include <string>

#include "world/LevelTransitionTable.h"

namespace {

// One row as the test expects it. The braces in the array below fill the fields by position, and
// the last four are plain ints, so two swapped values would still compile and show up only as a
// failing comparison.
struct ExpectedTransition {
    int row;
    const char* label;  // null: the placeholder's, never shown
    // `id` and `arrival` are separate because they can differ: row 9 has 1 and 0, row 10 has them
    // crossed as 0 and 1, while row 7 has 3 for both.
    int id, arrival, target, extra;
};

// clang-format off
// Every row in order. Row 15, which no level of this program uses, is a "VOID" that leads to the
// town from transition 0.
const ExpectedTransition kExpectedTransitions[] = {
    {0, nullptr, 14, 14, 0, 0}, {1, "VOID", 7, 7, 31, 0}, {2, "VOID", 7, 7, 0, 0},
    {3, "VOID", 6, 6, 27, 0}, {4, "VOID", 6, 6, 0, 0}, {5, "VOID", 31, 31, 21, 0},
    {6, "VOID", 31, 31, 27, 0}, {7, "DOWN TO DUNGEON", 3, 3, 1, 1}, {8, "UP TO TOWN", 3, 3, 0, 0},
    {9, "DOWN TO LEVEL 2", 1, 0, 2, 0}, {10, "UP TO LEVEL 1", 0, 1, 1, 0},
    {11, "DOWN TO LEVEL 3", 1, 0, 3, 0}, {12, "UP TO LEVEL 2", 0, 1, 2, 0},
    {13, "DOWN TO LEVEL 4", 1, 0, 4, 0}, {14, "UP TO LEVEL 3", 0, 1, 3, 0},
    {15, "VOID", 0, 0, 0, 0},
    {16, "TO THE WATER PASSAGE", 16, 16, 24, 0}, {17, "UP TO LEVEL 2", 16, 16, 2, 0},
    {18, "BUTCHER'S CHAMBER", 26, 26, 22, 0}, {19, "LEVEL 2", 27, 27, 2, 0},
    {20, "TO KING ZAZOVU'S TOMB", 15, 15, 17, 0}, {21, "UP TO LEVEL 3", 15, 15, 3, 0},
    {22, "VOID", 4, 4, 5, 0}, {23, "VOID", 0, 1, 4, 0}, {24, "VOID", 4, 4, 0, 0},
    {25, "VOID", 1, 0, 6, 0}, {26, "VOID", 0, 1, 5, 0}, {27, "VOID", 1, 0, 7, 0},
    {28, "VOID", 0, 1, 6, 0}, {29, "VOID", 1, 0, 8, 0}, {30, "VOID", 0, 1, 7, 0},
    {31, "VOID", 1, 0, 9, 0}, {32, "VOID", 17, 17, 23, 0}, {33, "VOID", 17, 17, 6, 0},
    {34, "VOID", 18, 18, 19, 0}, {35, "VOID", 18, 18, 8, 0}, {36, "VOID", 19, 19, 20, 0},
    {37, "VOID", 19, 19, 19, 0}, {38, "VOID", 20, 20, 20, 0}, {39, "VOID", 20, 20, 19, 0},
    {40, "TO THE INFESTED CELLAR", 25, 25, 25, 0}, {41, "UP TO TOWN", 25, 25, 0, 0},
    {42, "VOID", 5, 5, 9, 0}, {43, "VOID", 0, 1, 8, 0}, {44, "VOID", 5, 5, 0, 0},
    {45, "VOID", 1, 0, 10, 0}, {46, "VOID", 0, 1, 9, 0}, {47, "VOID", 1, 0, 11, 0},
    {48, "VOID", 0, 1, 10, 0}, {49, "VOID", 1, 0, 12, 0}, {50, "VOID", 0, 1, 11, 0},
    {51, "VOID", 1, 0, 13, 0}, {52, "VOID", 22, 22, 26, 0}, {53, "VOID", 22, 22, 12, 0},
    {54, "VOID", 8, 8, 13, 0}, {55, "VOID", 0, 1, 12, 0}, {56, "VOID", 8, 8, 0, 0},
    {57, "VOID", 1, 0, 14, 0}, {58, "VOID", 0, 1, 13, 0}, {59, "VOID", 1, 0, 15, 0},
    {60, "VOID", 0, 1, 14, 0}, {61, "VOID", 1, 0, 16, 0}, {62, "VOID", 0, 1, 15, 0},
    {63, "VOID", 1, 0, 30, 0}, {64, "VOID", 0, 1, 16, 0}, {65, "VOID", 28, 28, 28, 0},
    {66, "VOID", 28, 28, 14, 0}, {67, "VOID", 29, 29, 29, 0}, {68, "VOID", 30, 30, 15, 0},
    {69, "VOID", 23, 23, 18, 0}, {70, "VOID", 24, 24, 16, 0}, {71, "PORTAL 1", 9, 9, 0, 0},
    {72, "PORTAL 2", 10, 10, 0, 0}, {73, "PORTAL 3", 11, 11, 0, 0}, {74, "PORTAL 4", 12, 12, 0, 0},
    {75, "WAYPOINT", 2, 2, 0, 0},
};
// clang-format on

}  // namespace

// Fetches each record by its expected number, turns the record back into a number, then compares
// the fields, so the look-up is checked in both directions.
TEST(LevelTransitionTableTest, EveryRowLinksItsLevels) {
    EXPECT_EQ(transitions::kRowCount, 76);
    // A list of the wrong length ends the test here, since the loop below walks this list and
    // would pass over a missing last row without a word.
    ASSERT_EQ(std::size(kExpectedTransitions), 76u);
    int number = 0;
    for (const ExpectedTransition& want : kExpectedTransitions) {
        SCOPED_TRACE("row " + std::to_string(want.row));
        // Compares with the position first and advances after, so a row left out or listed twice
        // fails at the place where it happens.
        EXPECT_EQ(want.row, number++) << "the expected rows go in order";
        // Bound by reference, because `rowNumber` is given the record's address; a copy would hand
        // it the address of a local instead.
        const TransitionRecord& t = transitions::row(want.row);
        EXPECT_EQ(transitions::rowNumber(&t), want.row);
        // Null occurs in row 0 alone. EXPECT_STREQ against null would demand a null label, so the
        // comparison is skipped there.
        if (want.label) {
            EXPECT_STREQ(t.label, want.label);
        }
        EXPECT_EQ(t.id, want.id);
        EXPECT_EQ(t.arrivalId, want.arrival);
        EXPECT_EQ(t.targetLevel, want.target);
        EXPECT_EQ(t.extra, want.extra);
    }
}
