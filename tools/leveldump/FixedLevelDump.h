// The fixed levels built from the data kit's layouts, and what only they carry in a dump.
#pragma once
#include <cstdint>
#include <string>

#include "leveldump/LevelDump.h"

namespace leveldump {

// The level events with their pieces, the town people's routes, the animated-tile entries
// and the empty-cell flag.
std::string eventsDump(const LevelMap& map);
// Seeds the game's generator and builds a fixed level from the data kit's layouts with the
// builder the level cache runs; no map for a number that is not a fixed level.
BuiltLevel buildFixedFromSeed(std::uint32_t seed, int level, int difficulty);
// The dump and the events dump of a built fixed level.
std::string fixedDump(const BuiltLevel& built);
// The SHA-256 of that dump ("none" without a map).
std::string fixedLevelHash(std::uint32_t seed, int level, int difficulty);

}  // namespace leveldump
