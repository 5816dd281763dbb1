// Indexes into the base item table of the items the item, inventory and shop tests make.
#pragma once
#include <cstdint>

namespace baseitem {

// These numbers are positions, so inserting or moving a row in the base item table means changing
// them here too.
inline constexpr std::int32_t kDemonsBrain = 23;
// Also the base of the shared placeholders in the unique item table, which must never be picked
// for a ring.
inline constexpr std::int32_t kRing = 38;
inline constexpr std::int32_t kAmulet = 43;
inline constexpr std::int32_t kSash = 46;
inline constexpr std::int32_t kHeavyBelt = 49;
inline constexpr std::int32_t kCap = 51;
inline constexpr std::int32_t kCrown = 55;
inline constexpr std::int32_t kBuckler = 58;
inline constexpr std::int32_t kRagsBase = 64;
inline constexpr std::int32_t kQuilted = 68;
inline constexpr std::int32_t kRingMail = 72;
inline constexpr std::int32_t kPlateMail = 77;
inline constexpr std::int32_t kShortBow = 81;
inline constexpr std::int32_t kShortStaff = 92;
inline constexpr std::int32_t kClub = 97;
// The unique item tests use this base for uniques 95 and 96.
inline constexpr std::int32_t kSmallAxe = 106;
inline constexpr std::int32_t kDagger = 113;
inline constexpr std::int32_t kShortSword = 114;
inline constexpr std::int32_t kGreatSword = 124;
inline constexpr std::int32_t kExecutioner = 132;
inline constexpr std::int32_t kShadowfang = 142;

}  // namespace baseitem
