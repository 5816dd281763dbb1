// Level builders, entry speech and first steps.
#include "app/LevelRules.h"

#include <initializer_list>

namespace levelrules {
namespace {

// Answers questions about level numbers from fixed tests, with no state between calls. The helpers
// check ranges, both ends included, and short lists of values; the public functions turn the
// matches into small result values. A number that no rule covers gets an empty result or -1
// instead of an error. For the first step the level group is chosen first and the arrival kind is
// looked up inside that group, so one arrival kind can mean different steps on different levels.
bool within(std::int32_t v, std::int32_t low, std::int32_t high) {
    return v >= low && v <= high;
}

bool oneOf(std::int32_t v, std::initializer_list<std::int32_t> values) {
    for (std::int32_t x : values) {
        if (x == v) return true;
    }
    return false;
}

FirstStep walk(std::int32_t direction) {
    return {FirstStep::Walk, direction};
}
FirstStep portal() {
    return {FirstStep::Portal, 0};
}
FirstStep none() {
    return {};
}

// Every level group but level 0 treats these four arrival kinds as portals.
bool portalArrival(std::int32_t arrival) {
    return within(arrival, 9, 12);
}

}  // namespace

Builder builderFor(std::int32_t level) {
    if (within(level, 1, 4)) return {Builder::Random, 1};
    if (within(level, 5, 8)) return {Builder::Random, 2};
    if (within(level, 9, 12)) return {Builder::Random, 3};
    // Level 30 sits among the fixed levels but is generated with index 4, which is why the fixed
    // ranges below leave it out.
    if (within(level, 13, 16) || level == 30) return {Builder::Random, 4};
    if (level == 0 || within(level, 17, 29) || within(level, 31, kHighestLevel)) {
        return {Builder::Fixed, 0};
    }
    // Reached for negative numbers and for those above kHighestLevel, such as 34.
    return {};
}

std::int32_t entrySpeech(std::int32_t level) {
    switch (level) {
        case 1:
            return 97;
        case 5:
            return 96;
        case 9:
            return 98;
        case 13:
            return 99;
        case 19:
            return 92;
        case 26:
            return 90;
        // Level 28 shares its line with level 9.
        case 28:
            return 98;
        default:
            return -1;
    }
}

// Each group's block ends in a return, so a level never falls through to a later group. Arrival
// kind 1, for example, walks in direction 1 on level 2, direction 3 on level 6 and direction 7 on
// level 10.
FirstStep firstStep(std::int32_t level, std::int32_t a) {
    if (level == 0) {
        // Kinds 9 to 12 are ordinary walks here, so level 0 never gives a portal step.
        if (oneOf(a, {3, 4, 7, 9, 10, 11, 12})) return walk(1);
        if (oneOf(a, {5, 6, 25})) return walk(7);
        if (a == 8) return walk(6);
        return none();
    }
    if (within(level, 1, 4) || oneOf(level, {17, 18, 21})) {
        if (oneOf(a, {0, 3, 26, 27})) return walk(0);
        if (a == 1) return walk(1);
        if (portalArrival(a)) return portal();
        if (a == 15) return walk(7);
        if (oneOf(a, {16, 31})) return walk(1);
        return none();
    }
    if (within(level, 5, 8) || oneOf(level, {22, 23})) {
        if (oneOf(a, {0, 4})) return walk(7);
        if (a == 1) return walk(3);
        if (portalArrival(a)) return portal();
        if (a == 18) return walk(1);
        if (oneOf(a, {26, 27})) return walk(0);
        return none();
    }
    if (within(level, 9, 16) || within(level, 24, 30)) {
        if (oneOf(a, {0, 5, 8, 23, 24, 25, 28, 29, 30})) return walk(1);
        if (oneOf(a, {1, 6, 16, 31})) return walk(7);
        if (portalArrival(a)) return portal();
        if (a == 22) return walk(7);
        return none();
    }
    if (oneOf(level, {19, 20})) {
        if (portalArrival(a)) return portal();
        if (a == 18) return walk(7);
        if (oneOf(a, {19, 20})) return walk(1);
        return none();
    }
    if (level == 31) {
        if (oneOf(a, {0, 1, 7})) return walk(7);
        if (portalArrival(a)) return portal();
        return none();
    }
    // Levels 32 and 33 end here with no first step, although builderFor knows them, as do numbers
    // outside the range.
    return none();
}

}  // namespace levelrules
