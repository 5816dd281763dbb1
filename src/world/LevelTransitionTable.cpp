// The rows marked "VOID" link levels that no builder of this program makes; they are kept
// so every row number a layout may name stays valid.
#include "world/LevelTransitionTable.h"

namespace transitions {
namespace {

// Keeps the links between levels in a fixed order and translates between a row's number and its
// record. row() goes from number to record, and rowNumber() goes back by the record's address in
// this array. A row's position is its number, so a row inserted or removed in the middle renumbers
// all that follow; the trailing comments mark every tenth. kRowCount must match the list: too many
// rows fail to compile, too few leave default rows at the end.
const TransitionRecord kRows[kRowCount] = {
    {"", 14, 14, 0, 0},
    {"VOID", 7, 7, 31, 0},
    {"VOID", 7, 7, 0, 0},
    {"VOID", 6, 6, 27, 0},
    {"VOID", 6, 6, 0, 0},
    {"VOID", 31, 31, 21, 0},
    {"VOID", 31, 31, 27, 0},
    {"DOWN TO DUNGEON", 3, 3, 1, 1},
    {"UP TO TOWN", 3, 3, 0, 0},
    {"DOWN TO LEVEL 2", 1, 0, 2, 0},
    {"UP TO LEVEL 1", 0, 1, 1, 0},  // 10
    {"DOWN TO LEVEL 3", 1, 0, 3, 0},
    {"UP TO LEVEL 2", 0, 1, 2, 0},
    {"DOWN TO LEVEL 4", 1, 0, 4, 0},
    {"UP TO LEVEL 3", 0, 1, 3, 0},
    {"VOID", 0, 0, 0, 0},  // not used by this program
    {"TO THE WATER PASSAGE", 16, 16, 24, 0},
    {"UP TO LEVEL 2", 16, 16, 2, 0},
    {"BUTCHER'S CHAMBER", 26, 26, 22, 0},
    {"LEVEL 2", 27, 27, 2, 0},
    {"TO KING ZAZOVU'S TOMB", 15, 15, 17, 0},  // 20
    {"UP TO LEVEL 3", 15, 15, 3, 0},
    {"VOID", 4, 4, 5, 0},
    {"VOID", 0, 1, 4, 0},
    {"VOID", 4, 4, 0, 0},
    {"VOID", 1, 0, 6, 0},
    {"VOID", 0, 1, 5, 0},
    {"VOID", 1, 0, 7, 0},
    {"VOID", 0, 1, 6, 0},
    {"VOID", 1, 0, 8, 0},
    {"VOID", 0, 1, 7, 0},  // 30
    {"VOID", 1, 0, 9, 0},
    {"VOID", 17, 17, 23, 0},
    {"VOID", 17, 17, 6, 0},
    {"VOID", 18, 18, 19, 0},
    {"VOID", 18, 18, 8, 0},
    {"VOID", 19, 19, 20, 0},
    {"VOID", 19, 19, 19, 0},
    {"VOID", 20, 20, 20, 0},
    {"VOID", 20, 20, 19, 0},
    {"TO THE INFESTED CELLAR", 25, 25, 25, 0},  // 40
    {"UP TO TOWN", 25, 25, 0, 0},
    {"VOID", 5, 5, 9, 0},
    {"VOID", 0, 1, 8, 0},
    {"VOID", 5, 5, 0, 0},
    {"VOID", 1, 0, 10, 0},
    {"VOID", 0, 1, 9, 0},
    {"VOID", 1, 0, 11, 0},
    {"VOID", 0, 1, 10, 0},
    {"VOID", 1, 0, 12, 0},
    {"VOID", 0, 1, 11, 0},  // 50
    {"VOID", 1, 0, 13, 0},
    {"VOID", 22, 22, 26, 0},
    {"VOID", 22, 22, 12, 0},
    {"VOID", 8, 8, 13, 0},
    {"VOID", 0, 1, 12, 0},
    {"VOID", 8, 8, 0, 0},
    {"VOID", 1, 0, 14, 0},
    {"VOID", 0, 1, 13, 0},
    {"VOID", 1, 0, 15, 0},
    {"VOID", 0, 1, 14, 0},  // 60
    {"VOID", 1, 0, 16, 0},
    {"VOID", 0, 1, 15, 0},
    {"VOID", 1, 0, 30, 0},
    {"VOID", 0, 1, 16, 0},
    {"VOID", 28, 28, 28, 0},
    {"VOID", 28, 28, 14, 0},
    {"VOID", 29, 29, 29, 0},
    {"VOID", 30, 30, 15, 0},
    {"VOID", 23, 23, 18, 0},
    {"VOID", 24, 24, 16, 0},  // 70
    {"PORTAL 1", 9, 9, 0, 0},
    {"PORTAL 2", 10, 10, 0, 0},
    {"PORTAL 3", 11, 11, 0, 0},
    {"PORTAL 4", 12, 12, 0, 0},
    {"WAYPOINT", 2, 2, 0, 0},
};

}  // namespace

// A number out of range gives row 0 instead of failing, so the reference is valid for any input,
// but the caller cannot tell row(-1) from row(0).
const TransitionRecord& row(int number) {
    if (number < 0 || number >= kRowCount) return kRows[0];
    return kRows[number];
}

// Compares addresses, not contents: the pointer must come from this table, as row() returns it.
// &row(12) gives 12, while a copy of that record gives -1.
int rowNumber(const TransitionRecord* record) {
    if (record < kRows || record >= kRows + kRowCount) return -1;
    return static_cast<int>(record - kRows);
}

}  // namespace transitions
