// The class rows of the hero's formulas.
#include "hero/HeroClassTables.h"

namespace heroclass {
namespace {

constexpr std::int32_t kMax = 999;
// The barbarian has no magic to raise.
constexpr std::array<std::int32_t, 4> kAllRaisable = {kMax, kMax, kMax, kMax};
constexpr std::array<std::int32_t, 4> kNoMagic = {kMax, 0, kMax, kMax};

constexpr ClassTable kClasses[kClassCount] = {
    // start, maxima, regeneration, critical, caps, reduction factor, to-hit, spell-hit, block
    {{30, 10, 20, 25}, kAllRaisable, 0, 0, 5, 75, 75, 75, 15, 20, 0, 10},    // WARRIOR
    {{20, 15, 30, 20}, kAllRaisable, 0, 0, 10, 50, 75, 75, 20, 0, 0, 5},     // ROGUE
    {{15, 35, 15, 20}, kAllRaisable, 0, 0, 5, 50, 75, 75, 30, 0, 20, -15},   // SORCEROR
    {{40, 0, 20, 25}, kNoMagic, 0, 0, 5, 100, 75, 75, 15, 15, 0, -10},       // BARBARIAN
    {{15, 30, 20, 20}, kAllRaisable, 0, 0, 5, 50, 75, 75, 25, 10, 10, 0},    // NECROMANCER
    {{20, 15, 35, 15}, kAllRaisable, 0, 0, 10, 100, 75, 75, 20, 25, 10, 0},  // ASSASSIN
};

constexpr ClassTable kNoClass = {{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 0, 75, 75, 0, 0, 0, 0};

}  // namespace

const ClassTable& classTable(std::int32_t heroClass) {
    if (heroClass < 0 || heroClass >= kClassCount) return kNoClass;
    return kClasses[heroClass];
}

}  // namespace heroclass
