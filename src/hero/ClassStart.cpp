// The classes' starting attributes.
#include "hero/ClassStart.h"

namespace heroclass {

std::array<std::int32_t, 4> startingAttributes(std::int32_t heroClass) {
    // The row is the class and the columns are strength, magic, dexterity and vitality, so class 3
    // starts with 40, 0, 20 and 25.
    static constexpr std::array<std::int32_t, 4> kAttributes[kClassCount] = {
        {30, 10, 20, 25}, {20, 15, 30, 20}, {15, 35, 15, 20},
        {40, 0, 20, 25},  {25, 20, 20, 20}, {20, 15, 35, 15}};
    if (heroClass < 0 || heroClass >= kClassCount) return {};
    return kAttributes[heroClass];
}

}  // namespace heroclass
