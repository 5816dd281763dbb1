// SHA-256 of the canonical dump of random levels built from fixed seeds. Every build of the
// game (any compiler, any optimisation) must make exactly these levels.
#pragma once
#include <cstdint>

namespace goldenlevels {

struct Golden {
    std::uint32_t seed;
    int level;
    int difficulty;
    const char* sha256;
};

inline const Golden kLevels[] = {
#include "GoldenLevelHashes.inc"
};

}  // namespace goldenlevels
