// SHA-256 of the canonical dump (with the level events and routes) of the fixed levels built
// from the data kit's layouts with fixed seeds. Every build must make exactly these levels.
#pragma once
#include <cstdint>

namespace goldenlevels {

struct GoldenFixed {
    std::uint32_t seed;
    int level;
    int difficulty;
    const char* sha256;
};

inline const GoldenFixed kFixedLevels[] = {
#include "GoldenFixedLevelHashes.inc"
};

}  // namespace goldenlevels
