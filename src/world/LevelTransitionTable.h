// The compiled-in table of level transitions: every stairs, passage and portal names a row.
#pragma once
#include <cstdint>

struct TransitionRecord {
    const char* label;         // shown over the transition
    std::int32_t id;           // this side's transition id within its level
    std::int32_t arrivalId;    // the transition of the target level where the hero arrives
    std::int32_t targetLevel;  // 0 is the town
    std::int32_t extra;        // handed on with the level request
};

namespace transitions {

constexpr int kRowCount = 76;

// The row; row 0 (the placeholder every unknown transition falls back to) for a number
// outside the table.
const TransitionRecord& row(int number);
// The row number of a record of the table; -1 for a record that is not one of its rows.
int rowNumber(const TransitionRecord* record);

}  // namespace transitions
