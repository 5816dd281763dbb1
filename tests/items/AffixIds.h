// Indexes into the prefix and suffix tables of the affixes the magic and rare item tests roll.
#pragma once

namespace affixid {

// Prefixes.
inline constexpr int kSpiders = 2;
inline constexpr int kFine = 12;
inline constexpr int kSharp = 36;
inline constexpr int kWeak = 47;
inline constexpr int kPlentiful = 89;
inline constexpr int kScribes = 97;

// Suffixes.
inline constexpr int kStrength = 2;
inline constexpr int kMaiming = 46;
inline constexpr int kTheAges = 104;

}  // namespace affixid
