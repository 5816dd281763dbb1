// The compiled-in rules of level numbers: which builder makes each level, the speech line on
// entering it, and the hero's first step after arriving.
#pragma once
#include <cstdint>

namespace levelrules {

constexpr std::int32_t kHighestLevel = 33;

struct Builder {
    enum Kind { None, Random, Fixed } kind = None;
    std::int32_t randomIndex = 0;  // 1..4 for the random generator
};

Builder builderFor(std::int32_t level);

// The speech line spoken on entering the level; -1 for none.
std::int32_t entrySpeech(std::int32_t level);

struct FirstStep {
    enum Kind { None, Walk, Portal } kind = None;
    std::int32_t direction = 0;  // the stepPoint direction (0 for a portal arrival)
};

// The first step by level group and arrival kind (the transition id arrived at).
FirstStep firstStep(std::int32_t level, std::int32_t arrivalKind);

}  // namespace levelrules
