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
inline constexpr int kCrimson = 66;
inline constexpr int kCraftedPrefix = 130;
inline constexpr int kFollowers = 110, kDisciples = 111;  // levels of a spell of their group

// Suffixes.
inline constexpr int kStrength = 2;
inline constexpr int kMaiming = 46;
inline constexpr int kTheAges = 104;
inline constexpr int kFlame = 58;    // fire damage 2..6, stored as it is
inline constexpr int kBurning = 60;  // fire damage 10..32, stored as it is

}  // namespace affixid
