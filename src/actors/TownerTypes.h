// The town-person types 0 to 11: display names and the idle variation of the standing loop.
#pragma once
#include <cstdint>

namespace towners {

constexpr std::int32_t kTypeCount = 12;
constexpr std::int32_t kCow = 2;
constexpr std::int32_t kWoundedTownsman = 3;
constexpr std::int32_t kHealer = 5;
constexpr std::int32_t kTrader = 11;
// The highest kind that has a dialog (the talking monster's).
constexpr std::int32_t kLastDialogKind = 12;

// The standing loop runs back from trigger to start now and then: chance % when the trigger
// frame comes. A type without one has start equal to trigger.
struct IdleVariation {
    std::int32_t start;
    std::int32_t trigger;
    std::int32_t chance;
};

bool validType(std::int32_t type);
// Outside the table: no name and no idle variation.
const char* displayName(std::int32_t type);
const IdleVariation& idleVariation(std::int32_t type);
inline bool hasIdleVariation(std::int32_t type) {
    return idleVariation(type).start != idleVariation(type).trigger;
}
// Whether the roll plays the variation: the roll may equal the chance.
inline bool idleRollPlays(std::int32_t roll, std::int32_t chance) {
    return roll <= chance;
}

}  // namespace towners
